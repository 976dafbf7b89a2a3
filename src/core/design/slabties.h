// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"

// Detailing of the floor: slab bars across the joists and transverse ties, in cm.
struct SlabAndTies {
    double slabBarSpacing = 0; // 5 × slab thickness
    double topChordRadius = 0; // about the horizontal axis, with the angle's Ix
    double tieSpacing = 0;     // 145 × that radius
    int tieCount = 1;
};

SlabAndTies computeSlabAndTies(const JoistInput& input, const BareJoist& bare);
bool isWritable(const SlabAndTies& result);
void writeSlabAndTies(Design& design, const SlabAndTies& result);
