// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/compositesection.h"

// Ultimate-strength check after hardening: moments in kg·cm, depths in cm.
struct Ultimate {
    double moment1 = 0; // 1.4D
    double moment2 = 0; // 1.2D+1.6L
    double maxMoment = 0;
    double stressBlockDepth = 0;
    double ultimateMoment = 0;
    bool topChordTakesPart = false;
    bool passes = false;
};

Ultimate computeUltimate(const JoistInput& input, const BareJoist& bare, const CompositeSection& composite);
bool isWritable(const Ultimate& result);
QList<UtilisationItem> checksOf(const JoistInput& input, const Ultimate& result);
void writeUltimate(Design& design, const Ultimate& result);
