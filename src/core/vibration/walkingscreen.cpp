// SPDX-License-Identifier: GPL-3.0-or-later
#include "vibration/walkingscreen.h"

#include "design/compositesection.h"
#include "design/constants.h"
#include "vibration/floorvibration.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace design;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The margins that keep rounding on the safe side: the computed bounds are widened far beyond
// any rounding error of the estimate's own arithmetic.
constexpr double kDeflectionMargin = 1e-6;
constexpr double kInertiaMargin = 1e-9;

// The estimate's constants, as computeFloorVibration takes them.
constexpr double kDynamicModulusFactor = 1.35;
constexpr double kGravity = 981;
constexpr double kKilonewtonsPerKilogram = 0.00981;

// The composite inertia about an axis at height y, as the transformed section sums it.
double inertiaAbout(const JoistInput& in, double bt, double y) {
    const double h = in.joistHeight, floor = in.floorThickness, slab = in.slabThickness;
    const double w = in.plateWidth, tP = in.plateThickness;
    const double A = in.angle.area, e = in.angle.centroid, tA = in.angle.thickness;
    const double AT = in.topBarArea, dT = in.topBarDiameter, AB = in.bottomBarArea, dB = in.bottomBarDiameter;
    double itr = w * (tP * tP * tP) / 12 + tP * w * square(y - tP / 2);
    itr += kPi * fourthPower(dB) / 64 + AB * square(y - tP - dB / 2);
    itr += in.angle.inertia + A * square(h - e - y);
    itr += kPi * fourthPower(dT) / 64 + AT * square(h - tA - dT / 2 - y);
    if (floor - slab > y) {
        itr += bt * (slab * slab * slab) / 12 + slab * bt * square(floor - slab / 2 - y);
    } else {
        const double c = floor - y;
        itr += bt * (c * c * c) / 12 + c * bt * square(c / 2);
    }
    return itr;
}

} // namespace

WalkingScreen::WalkingScreen(const JoistInput& in, const VibrationSettings& settings) {
    deflectionLimit_ = kInfinity;
    const double L = in.span, s = in.spacing, slab = in.slabThickness;
    const double theta = toRadians(in.diagonalAngle);
    const double areaLoad = in.deadLoad + settings.liveLoad;
    modularRatio_ = steelModulus / (kDynamicModulusFactor * concreteModulus(in.concreteStrength));
    const double w = areaLoad / 10000 * s;
    bendingFactor_ = 5 * w * fourthPower(L) / (384 * steelModulus);
    webFactor_ = w * square(L) / (8 * steelModulus * square(std::sin(theta)) * std::cos(theta));
    const double slabStiffness = slab * slab * slab / (12 * modularRatio_);
    const double force = walkingForce(settings.occupancy);
    const double limit = accelerationLimit(settings.occupancy);
    const double widest = settings.floorWidth ? 2.0 / 3 * *settings.floorWidth * 100 : kInfinity;

    // The acceleration of a floor that deflects Δ, as the estimate finds it.
    auto acceleration = [&](double deflection) {
        const double frequency = 0.18 * std::sqrt(kGravity / deflection);
        const double joistStiffness = bendingFactor_ / deflection / s;
        const double panelWidth = std::min(2.0 * std::pow(slabStiffness / joistStiffness, 0.25) * L, widest);
        const double panelWeight = areaLoad * (panelWidth / 100) * (L / 100) * kKilonewtonsPerKilogram;
        return force * std::exp(-0.35 * frequency) / (settings.damping * panelWeight);
    };
    // Below 3 Hz no floor passes; up to that deflection the acceleration grows with it.
    const double leastFrequency = kGravity * square(0.18 / kLeastFrequency);
    for (double value : {modularRatio_, bendingFactor_, webFactor_, slabStiffness, leastFrequency})
        if (!std::isfinite(value) || value <= 0)
            return;
    double passing = 0, failing = leastFrequency;
    const double atLeast = acceleration(leastFrequency);
    if (!std::isfinite(atLeast))
        return;
    if (atLeast <= limit) {
        failing = leastFrequency;
    } else {
        for (int i = 0; i < 200 && passing < failing; ++i) {
            const double middle = passing + (failing - passing) / 2;
            if (middle <= passing || middle >= failing)
                break;
            const double a = acceleration(middle);
            if (!std::isfinite(a))
                return;
            (a <= limit ? passing : failing) = middle;
        }
    }
    deflectionLimit_ = failing * (1 + kDeflectionMargin);
}

double WalkingScreen::inertiaBound(const JoistInput& in) const {
    if (!std::isfinite(deflectionLimit_))
        return kInfinity;
    const double h = in.joistHeight, floor = in.floorThickness, slab = in.slabThickness;
    const double w = in.plateWidth, tP = in.plateThickness;
    const double A = in.angle.area, e = in.angle.centroid, tA = in.angle.thickness;
    const double AT = in.topBarArea, dT = in.topBarDiameter, AB = in.bottomBarArea, dB = in.bottomBarDiameter;
    const double bt = effectiveSlabWidth(in) / modularRatio_;
    const double steelMoment = (dB / 2 + tP) * AB + tP * (tP * w) / 2 + (h - e) * A + (h - tA - dT / 2) * AT;
    const double steelArea = tP * w + AB + A + AT;
    if (!(bt > 0 && steelArea > 0 && std::isfinite(bt) && std::isfinite(steelMoment) && slab >= 1 && slab < 1e4))
        return kInfinity;
    const double steelCentroid = steelMoment / steelArea;
    if (!(steelCentroid < floor - slab))
        return kInfinity;
    auto centroid = [&](double depth) {
        return (steelMoment + bt * depth * (floor - depth / 2)) / (steelArea + bt * depth);
    };
    // The trial shrinks the depth of slab in compression from the whole slab while the axis lies
    // more than 0.05 cm below it; that gap grows with the depth, so the trial stops at the first
    // depth at or below the root of bt d²/2 + d (As − 0.05 bt) + Ms − (floor + 0.05) As = 0.
    const double b = steelArea - 0.05 * bt;
    const double c = steelMoment - (floor + 0.05) * steelArea;
    const double discriminant = b * b - 2 * bt * c;
    if (!(discriminant >= 0))
        return kInfinity;
    const double root = (-b + std::sqrt(discriminant)) / bt;
    double low = 0, high = 0;
    if (root >= slab + 1e-6) {
        // The whole slab already holds the axis within 0.05 cm.
        low = high = centroid(slab);
    } else {
        // The depth ends within a step below the root, where the axis moves by at most
        // (floor − steel centroid) / (4 × depth) per cm of depth.
        const double least = root - 0.0101;
        if (!(least >= 0.05))
            return kInfinity;
        const double step = 0.0101 * std::max(1.0, (floor - steelCentroid) / (4 * least));
        const double middle = centroid(std::min(root, slab));
        low = middle - step;
        high = middle + step;
    }
    low -= 1e-9;
    high += 1e-9;
    if (!(high < floor))
        return kInfinity;
    const double bound = std::max(inertiaAbout(in, bt, low), inertiaAbout(in, bt, high));
    return std::isfinite(bound) && bound > 0 ? bound * (1 + kInertiaMargin) : kInfinity;
}

double WalkingScreen::inertiaNeeded(double webBarArea) const {
    if (!std::isfinite(deflectionLimit_) || !(webBarArea > 0))
        return 0;
    // Δb = bendingFactor / Iv must stay within what the web's deflection leaves of the limit; the
    // inertia is taken a little lower than that, on the safe side.
    const double left = deflectionLimit_ - webFactor_ / webBarArea;
    if (!(left > 0))
        return kInfinity;
    const double needed = bendingFactor_ / left * (1 - kInertiaMargin);
    return std::isfinite(needed) ? needed : 0;
}

bool WalkingScreen::mayPass(double inertiaBound, double webBarArea) const {
    if (!std::isfinite(inertiaBound) || !std::isfinite(deflectionLimit_) || !(webBarArea > 0))
        return true;
    const double least = bendingFactor_ / inertiaBound + webFactor_ / webBarArea;
    return !(least > deflectionLimit_);
}
