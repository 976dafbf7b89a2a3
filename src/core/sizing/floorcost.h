// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the steel of a floor weighs and costs per square metre of floor, as every view shows it:
// one joist's weight per metre spread over the joist spacing. Weights in kg/m and kg/m², spacing
// in cm, prices per kg of steel, costs per m².
namespace floorcost {

inline double weightPerArea(double weightPerMetre, double spacingCm) { return weightPerMetre / (spacingCm / 100); }

inline double costPerArea(double weightPerArea, double pricePerKg) { return weightPerArea * pricePerKg; }

} // namespace floorcost
