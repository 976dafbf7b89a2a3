// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/compositesection.h"

// Mid-span deflections in cm and their limits.
struct Deflection {
    double deflectionBefore = 0;
    double deflectionAfter = 0;
    double deflectionTotal = 0;
    double deflectionLive = 0;
    double liveLimit = 0;  // span/360
    double totalLimit = 0; // span/150
    bool livePasses = false;
    bool totalPasses = false;
};

Deflection computeDeflection(const JoistInput& input, const BareJoist& bare, const CompositeSection& composite);
bool isWritable(const Deflection& result);
// The two deflection checks, under the live load and under the whole load.
QList<UtilisationItem> checksOf(const JoistInput& input, const Deflection& result);
void writeDeflection(Design& design, const Deflection& result);
