// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"
#include "model/joistinput.h"

// The steel weight of a joist, for steel of 7850 kg/m³: 0.785 kg/m for each cm² of steel that
// runs along the joist. Areas in cm², lengths in cm, weights in kg/m.
namespace sectionweight {

// Plate, angle, top bar and bottom bar, summed in this order.
inline double chordArea(double plateWidth, double plateThickness, double angleArea, double topBarArea,
                        double bottomBarArea) {
    return plateThickness * plateWidth + angleArea + topBarArea + bottomBarArea;
}

inline double chordArea(const JoistInput& in) {
    return chordArea(in.plateWidth, in.plateThickness, in.angle.area, in.topBarArea, in.bottomBarArea);
}

// Two web bars of the diagonal length for every node spacing, as steel area per length of joist.
inline double webArea(const JoistInput& in, const BareJoist& bare) {
    return 2 * in.diagonalBarArea * bare.diagonalLength / bare.nodeSpacing;
}

inline double weightPerMetre(double chordArea, double webArea) { return 0.785 * (chordArea + webArea); }

inline double weightPerMetre(const JoistInput& in, const BareJoist& bare) {
    return weightPerMetre(chordArea(in), webArea(in, bare));
}

} // namespace sectionweight
