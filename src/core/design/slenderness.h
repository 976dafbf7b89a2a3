// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"

// Slenderness ratios (length over radius of gyration) of the three kinds of member.
struct Slenderness {
    double topChord = 0;
    double webBar = 0;
    double bottomChord = 0;
    bool topChordPasses = false;
    bool webBarPasses = false;
    bool bottomChordPasses = false;

    bool allPass() const { return topChordPasses && webBarPasses && bottomChordPasses; }
};

inline constexpr double kTopChordSlendernessLimit = 90;
inline constexpr double kWebBarSlendernessLimit = 200;
inline constexpr double kBottomChordSlendernessLimit = 240;

Slenderness computeSlenderness(const JoistInput& input, const BareJoist& bare);
bool isWritable(const Slenderness& result);
// The three slenderness checks, top chord, web bar, bottom chord.
QList<UtilisationItem> checksOf(const JoistInput& input, const Slenderness& result);
void writeSlenderness(Design& design, const Slenderness& result);
