// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"
#include "design/constants.h"
#include "model/joistinput.h"

#include <cmath>
#include <limits>

// The steel weight of a joist, for steel of 7850 kg/m³: 0.785 kg/m for each cm² of steel that
// runs along the joist. Areas in cm², lengths in cm, weights in kg/m.
namespace sectionweight {

// An area as a count of 1e-5 cm², the finest step of the member lists' areas (a bar of n mm has
// 0.00785 n² cm²): a whole number for every member of the lists, other areas as they are.
inline double areaUnits(double area) {
    const double units = area * 1e5;
    const double whole = std::nearbyint(units);
    return std::fabs(units - whole) <= 1e-12 * std::fmax(1.0, std::fabs(whole)) ? whole : units;
}

// Plate, angle, top bar and bottom bar. Summed as whole counts of 1e-5 cm², which add up exactly,
// so that chords whose areas are equal (a 6 mm and an 8 mm bar against one of 10 mm, plates of
// equal section) weigh exactly alike and rank by their list positions, as the rule of lighter
// first, then list positions, wants.
inline double chordArea(double plateWidth, double plateThickness, double angleArea, double topBarArea,
                        double bottomBarArea) {
    return (areaUnits(plateThickness * plateWidth) + areaUnits(angleArea) + areaUnits(topBarArea) +
            areaUnits(bottomBarArea)) /
           1e5;
}

inline double chordArea(const JoistInput& in) {
    return chordArea(in.plateWidth, in.plateThickness, in.angle.area, in.topBarArea, in.bottomBarArea);
}

// Two web bars of the diagonal length for every node spacing, as steel area per length of joist:
// 2 A (c / sin θ) / (2 c / tan θ) for a clear height c between the chords, which is A / cos θ at
// any height. Taken in that form, with θ converted as the design steps convert it, a section
// weighs the same to the last bit at every joist height, so that equal sections tie exactly. A
// joist without clear height has no web to weigh: its weight is not a number, as the bar's
// length over the node spacing gives it.
inline double webArea(const JoistInput& in, const BareJoist& bare) {
    if (std::isnan(bare.diagonalLength / bare.nodeSpacing))
        return std::numeric_limits<double>::quiet_NaN();
    return in.diagonalBarArea / std::cos(design::toRadians(in.diagonalAngle));
}

inline double weightPerMetre(double chordArea, double webArea) { return 0.785 * (chordArea + webArea); }

inline double weightPerMetre(const JoistInput& in, const BareJoist& bare) {
    return weightPerMetre(chordArea(in), webArea(in, bare));
}

} // namespace sectionweight
