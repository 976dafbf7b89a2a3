// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anglesection.h"

#include <QStringList>

#include <array>
#include <string_view>

// The fixed lists behind the main window's drop-down lists, in list order.
namespace catalogues {

inline constexpr int kAngleCount = 9;

struct AngleEntry {
    const char* text;
    AngleSection section;
};

const std::array<AngleEntry, kAngleCount>& angles();

// Plate widths: entries "8" to "20" in cm; the width is the list index plus the offset.
inline constexpr int kPlateWidthOffset = 8;
inline constexpr int kPlateWidthCount = 13;

// Plate thicknesses: entries in millimetres, values in centimetres.
inline constexpr std::array<std::u16string_view, 10> kPlateThicknessEntries{u"3",  u"4",  u"5",  u"6",  u"8",
                                                                            u"10", u"12", u"14", u"15", u"20"};
inline constexpr std::array<double, 10> kPlateThicknesses{0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.4, 1.5, 2};
inline constexpr int kPlateThicknessCount = int(kPlateThicknesses.size());
static_assert(kPlateThicknessEntries.size() == kPlateThicknesses.size());

// Bar diameters in mm. The top and bottom bar lists end in the entry that means no bar; the
// diagonal bar is always present.
inline constexpr std::array<std::u16string_view, 10> kTopBarEntries{u"5",  u"6",  u"8",  u"10", u"12",
                                                                    u"14", u"16", u"18", u"20", u"ندارد"};
inline constexpr int kBarCount = int(kTopBarEntries.size());
inline constexpr int kNoBarIndex = kBarCount - 1;
inline constexpr std::array<std::u16string_view, 9> kDiagonalBarEntries{u"5",  u"6",  u"8",  u"10", u"12",
                                                                        u"14", u"16", u"18", u"20"};
inline constexpr int kDiagonalBarCount = int(kDiagonalBarEntries.size());
static_assert(kTopBarEntries[kNoBarIndex] == u"ندارد");

inline constexpr double kBarGradeYield[2] = {2400, 3000};   // AI, AII
inline constexpr double kPlateGradeYield[2] = {2400, 3600}; // ST37, ST52

// The texts of each list, as the user sees them.
const QStringList& plateWidthTexts();
const QStringList& plateThicknessTexts();
const QStringList& angleTexts();
const QStringList& topBarTexts(); // also the bottom-bar list
const QStringList& diagonalBarTexts();
const QStringList& barGradeTexts();
const QStringList& plateGradeTexts();

// "No bar" entry of the top and bottom bar lists.
QString noBarText();

} // namespace catalogues
