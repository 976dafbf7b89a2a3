// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"

// Shear at the support against the concrete rib and the diagonal bar, in kg.
struct Shear {
    double supportShear = 0;  // V
    double concreteShear = 0; // Vc
    double diagonalShear = 0; // Vj
    bool passes = false;

    double capacity() const { return diagonalShear + concreteShear; }
};

Shear computeShear(const JoistInput& input, const BareJoist& bare);
bool isWritable(const Shear& result);
QList<UtilisationItem> checksOf(const JoistInput& input, const Shear& result);
void writeShear(Design& design, const Shear& result);
