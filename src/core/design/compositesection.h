// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"

// The transformed composite section after hardening, for D+L: moduli in kg/cm², widths and heights
// in cm, Itr in cm⁴, Str in cm³.
struct CompositeSection {
    double concreteModulus = 0;
    double effectiveWidth = 0;
    double modularRatio = 0;
    double transformedWidth = 0;
    double compositeCentroid = 0;
    double compositeInertia = 0;
    double unlimitedSectionModulus = 0; // Str before the limit rule
    double sectionModulusLimit = 0;
    double compositeSectionModulus = 0; // Str after the limit rule
    bool limitHolds = false;
    bool axisInSlab = false; // part of the slab is in tension
};

// Modulus of elasticity of concrete of strength `strength`, both in kg/cm².
double concreteModulus(double strength);
// Width of the slab that acts with one joist, cm: a quarter of the span, at most the spacing.
double effectiveSlabWidth(const JoistInput& input);

// The joist and its slab strip turned into steel at the modular ratio `modularRatio`: the slab's
// transformed width in cm, the height of the neutral axis above the underside in cm, the moment of
// inertia about it in cm⁴, and whether part of the slab is in tension.
struct TransformedSection {
    double transformedWidth = 0;
    double centroid = 0;
    double inertia = 0;
    bool axisInSlab = false;
};
TransformedSection transformedSection(const JoistInput& input, double modularRatio);

CompositeSection computeCompositeSection(const JoistInput& input, const BareJoist& bare);
// Every value the step writes is finite.
bool isWritable(const CompositeSection& result);
void writeCompositeSection(Design& design, const CompositeSection& result);
