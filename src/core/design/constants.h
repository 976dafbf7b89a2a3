// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Constants every design step shares.
namespace design {

// Modulus of elasticity of steel, kg/cm².
inline constexpr double steelModulus = 2050000;
// π as the design tables take it.
inline constexpr double kPi = 3.14;

inline double toRadians(double degrees) { return degrees * kPi / 180; }
inline double fourthPower(double x) { return x * x * x * x; }
inline double square(double x) { return x * x; }

} // namespace design
