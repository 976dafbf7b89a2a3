// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/joistinput.h"
#include "model/vibrationsettings.h"

// A quick test that rules out sections that cannot pass the floor-vibration estimate, for joists
// that share everything but their members: the span, spacing, loads, floor, slab, height, angle
// and concrete. The acceleration and the frequency of the estimate depend on the section only
// through the deflection Δ = Δb + Δw, the bending deflection falling with the composite inertia
// Iv and the web's with the web bar's area; from 1.43 Hz up the acceleration grows with Δ and the
// frequency falls, so a floor passes both only below one deflection, found once here. A section
// is ruled out when even an upper bound on its Iv leaves Δ clearly above it. The bound needs no
// trial of the neutral axis: the trial stops within one step of a root that a quadratic gives,
// and Iv, convex in the axis height, is largest at an end of the range the axis can then take.
// Inertias in cm⁴, areas in cm², deflections in cm. Where any reference value is not a finite
// number, or the section is beyond what the bound covers, nothing is ruled out.
class WalkingScreen {
public:
    WalkingScreen(const JoistInput& in, const VibrationSettings& settings);

    // An upper bound on Iv of the chords of `in` (its web bar is not read); infinity when none
    // can be given.
    double inertiaBound(const JoistInput& in) const;
    // False only when no section with chords of at most `inertiaBound` and a web bar of
    // `webBarArea` can pass the estimate.
    bool mayPass(double inertiaBound, double webBarArea) const;
    // The same as an inertia: a section with a web bar of `webBarArea` may pass only with chords
    // whose bound reaches it; 0 when no section is ruled out, infinity when every one is.
    double inertiaNeeded(double webBarArea) const;

    // The deflection above which no section passes; infinity when the screen rules nothing out.
    double deflectionLimit() const { return deflectionLimit_; }

private:
    double modularRatio_ = 0;
    double bendingFactor_ = 0; // Δb × Iv
    double webFactor_ = 0;     // Δw × the web bar's area
    double deflectionLimit_ = 0;
};
