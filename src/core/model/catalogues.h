#pragma once

#include "model/anglesection.h"

#include <QStringList>

#include <array>

// The fixed lists behind the main window's drop-down lists, in list order.
namespace catalogues {

inline constexpr int kAngleCount = 9;

struct AngleEntry {
    const char* text;
    AngleSection section;
};

const std::array<AngleEntry, kAngleCount>& angles();

// Plate thicknesses: entries in millimetres, values in centimetres.
inline constexpr std::array<double, 10> kPlateThicknesses{0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.4, 1.5, 2};

// Plate width in cm is the list index plus this.
inline constexpr int kPlateWidthOffset = 8;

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
