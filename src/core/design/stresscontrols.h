// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/compositesection.h"

// The four elastic bending-stress checks after hardening; stresses in kg/cm², moduli in cm³.
struct StressControls {
    double allowableBefore = 0;   // steel before hardening
    double allowableAfter = 0;    // steel after hardening
    double allowableConcrete = 0; // concrete of the slab
    double steelTopSectionModulus = 0;
    double concreteSectionModulus = 0;
    double bottomStressBefore = 0;
    double topStressBefore = 0;
    double bottomStressTotal = 0;
    double concreteStress = 0;
    bool bottomBeforePasses = false;
    bool topBeforePasses = false;
    bool bottomTotalPasses = false;
    bool concretePasses = false;

    bool allPass() const { return bottomBeforePasses && topBeforePasses && bottomTotalPasses && concretePasses; }
};

StressControls computeStressControls(const JoistInput& input, const BareJoist& bare, const CompositeSection& composite);
bool isWritable(const StressControls& result);
// The four stress checks in report order.
QList<UtilisationItem> checksOf(const JoistInput& input, const StressControls& result);
// The lines that follow the composite section's.
void writeStressControls(Design& design, const StressControls& result);
