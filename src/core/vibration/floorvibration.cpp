// SPDX-License-Identifier: GPL-3.0-or-later
#include "vibration/floorvibration.h"

#include "design/compositesection.h"
#include "design/constants.h"
#include "design/summary.h"

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

using namespace design;

namespace {

// The concrete is stiffer under the small, quick strains of walking than under lasting load.
constexpr double kDynamicModulusFactor = 1.35;
constexpr double kGravity = 981; // cm/s²
// 9.81 m/s² over 1000, turning the panel's load in kg into kN.
constexpr double kKilonewtonsPerKilogram = 0.00981;

const QString kAccelerationLabel = u"برآورد ارتعاش کف: شتاب حداکثر ناشي از راه رفتن (ap/g)"_s;
const QString kFrequencyLabel = u"برآورد ارتعاش کف: فرکانس طبيعي کف، حداقل 3 هرتز (fn)"_s;
const QString kStiffnessLabel = u"برآورد ارتعاش کف: تغيير مکان زير بار متمرکز 454 کيلوگرم، حداکثر 0.1 سانتيمتر"_s;

} // namespace

double walkingForce(Occupancy occupancy) { return occupancy == Occupancy::Outdoor ? 0.41 : 0.29; }

double accelerationLimit(Occupancy occupancy) {
    switch (occupancy) {
    case Occupancy::Office:
    case Occupancy::Residence:
        return 0.005;
    case Occupancy::Shopping:
        return 0.015;
    case Occupancy::Outdoor:
        return 0.05;
    }
    Q_UNREACHABLE();
}

// Works through the estimate in dependency order: section, deflections, frequency, panel,
// acceleration, verdicts. Each step reads fields of the result set before it, so the assignments
// cannot be reordered freely. Nothing is checked for division by zero or overflow here; such
// values stay in the result and firstValueNotFinite() finds them.
FloorVibration computeFloorVibration(const JoistInput& in, const VibrationSettings& settings) {
    FloorVibration r;
    const double L = in.span, s = in.spacing, slab = in.slabThickness;
    const double theta = toRadians(in.diagonalAngle);
    const double areaLoad = in.deadLoad + settings.liveLoad;

    // The faster-loading modulus is larger, so this ratio is smaller than one taken with the
    // static modulus, and the transformed section counts more concrete.
    r.modularRatio = steelModulus / (kDynamicModulusFactor * concreteModulus(in.concreteStrength));
    r.inertia = transformedSection(in, r.modularRatio).inertia;
    // kg/m² over 10000 is kg/cm², times the spacing in cm: 500 kg/m² at 75 cm gives 3.75 kg/cm.
    r.weightPerLength = areaLoad / 10000 * s;

    // The diagonals carry the shear as V / sin θ; their stretching adds to the chords' bending.
    const double webStiffness = steelModulus * in.diagonalBarArea * square(std::sin(theta)) * std::cos(theta);
    // Midspan deflection of a simply supported beam under a uniform load, 5wL⁴/(384EI).
    r.bendingDeflection = 5 * r.weightPerLength * fourthPower(L) / (384 * steelModulus * r.inertia);
    // The shear summed from a support to midspan is wL²/8; dividing it by the web's shear
    // stiffness gives the added deflection.
    r.webDeflection = r.weightPerLength * square(L) / (8 * webStiffness);
    r.deflection = r.bendingDeflection + r.webDeflection;
    // Gravity and deflection are both in cm, so a deflection of 1 cm gives about 5.6 Hz.
    // Stretching of the web lowers the frequency because the total deflection is used.
    r.frequency = 0.18 * std::sqrt(kGravity / r.deflection);

    // The panel that moves with one joist widens as the slab grows stiffer beside the joists.
    r.effectiveInertia = r.inertia * r.bendingDeflection / r.deflection;
    // Inertia of a slab strip of unit width, divided by the modular ratio to express it in steel
    // like the joists' inertia.
    r.slabStiffness = slab * slab * slab / (12 * r.modularRatio);
    r.joistStiffness = r.effectiveInertia / s;
    // The fourth root damps the effect of the ratio: a slab 16 times stiffer relative to the
    // joists only doubles the width.
    r.panelWidth = 2.0 * std::pow(r.slabStiffness / r.joistStiffness, 0.25) * L;
    if (settings.floorWidth) {
        // The floor's width is in m and the panel's in cm: a 6 m floor allows at most 400 cm. The
        // cut must come before the weight, since a narrower panel is lighter and its acceleration
        // higher.
        const double widest = 2.0 / 3 * *settings.floorWidth * 100;
        if (r.panelWidth > widest) {
            r.panelWidth = widest;
            r.panelWidthLimited = true;
        }
    }
    // Load in kg/m² times the panel's sides in m: 500 kg/m² on 4 m by 6 m gives about 118 kN.
    r.panelWeight = areaLoad * (r.panelWidth / 100) * (L / 100) * kKilonewtonsPerKilogram;
    // A higher frequency, more damping or a heavier panel lowers the peak. With a force of 0.29, 5
    // Hz, damping 0.03 and 118 kN it is about 0.014, above the 0.005 of an office.
    r.acceleration =
        walkingForce(settings.occupancy) * std::exp(-0.35 * r.frequency) / (settings.damping * r.panelWeight);
    r.limit = accelerationLimit(settings.occupancy);

    // One joist alone carries the point load, on the safe side.
    r.pointDeflection =
        kStiffnessLoad * L * L * L / (48 * steelModulus * r.inertia) + kStiffnessLoad * L / (4 * webStiffness);

    // Strictly above: at exactly 9 Hz the point deflection is not checked.
    r.stiffnessGoverns = r.frequency > kStiffnessFrequency;
    r.accelerationPasses = r.acceleration <= r.limit;
    r.frequencyPasses = r.frequency >= kLeastFrequency;
    r.stiffnessPasses = !r.stiffnessGoverns || r.pointDeflection <= kStiffnessDeflection;
    // A NaN frequency leaves the stiffness rule unapplied and so passed, but it fails the
    // frequency comparison, so the whole is still not acceptable.
    r.acceptable = r.accelerationPasses && r.frequencyPasses && r.stiffnessPasses;
    return r;
}

std::optional<VibrationValue> firstValueNotFinite(const FloorVibration& r) {
    // The order must match VibrationValue, because the index found is cast to it. The values also
    // stand in order of computation, so the first bad one is nearest the cause: with no load at
    // all the deflection is 0 and the frequency, infinite, is reported rather than the NaN inertia
    // that follows.
    const double values[] = {r.modularRatio, r.inertia,     r.weightPerLength,  r.bendingDeflection, r.webDeflection,
                             r.deflection,   r.frequency,   r.effectiveInertia, r.slabStiffness,     r.joistStiffness,
                             r.panelWidth,   r.panelWeight, r.acceleration,     r.pointDeflection};
    for (std::size_t i = 0; i < std::size(values); ++i)
        if (!std::isfinite(values[i]))
            return static_cast<VibrationValue>(i);
    return std::nullopt;
}

bool isWritable(const FloorVibration& r) { return !firstValueNotFinite(r); }

namespace {

// Each value by the name and symbol its row carries in the estimate's window and in the command
// line's estimate.
struct ValueName {
    QString persian;
    const char* english;
};

// Looks the name up by the enumerator's position, so a value added to or moved within
// VibrationValue needs the same change in this table and in firstValueNotFinite().
const ValueName& nameOf(VibrationValue value) {
    static const ValueName names[] = {
        {u"نسبت مدول الاستيسيته فولاد به مدول ديناميکي بتن (nd)"_s, "modular ratio nd"},
        {u"ممان اينرسي مقطع مرکب با مدول ديناميکي بتن (Iv)"_s, "moment of inertia Iv"},
        {u"بار مرده و زنده موجود بر هر تيرچه (w)"_s, "weight per length w"},
        {u"تغيير مکان ناشي از خمش (Δb)"_s, "bending deflection"},
        {u"تغيير مکان ناشي از تغيير طول ميلگردهاي قطري (Δw)"_s, "web deflection"},
        {u"تغيير مکان کل (Δ)"_s, "deflection"},
        {u"فرکانس طبيعي کف (fn)"_s, "natural frequency fn"},
        {u"ممان اينرسي موثر (Ie)"_s, "effective moment of inertia Ie"},
        {u"سختي دال در واحد عرض (Ds)"_s, "slab stiffness Ds"},
        {u"سختي تيرچه ها در واحد عرض (Dj)"_s, "joist stiffness Dj"},
        {u"عرض موثر پانل (Bj)"_s, "panel width Bj"},
        {u"وزن موثر پانل (W)"_s, "panel weight W"},
        {u"شتاب حداکثر ناشي از راه رفتن (ap/g)"_s, "peak acceleration ap/g"},
        {u"تغيير مکان زير بار متمرکز 454 کيلوگرم (δ1)"_s, "point deflection under 454 kg"},
    };
    return names[static_cast<int>(value)];
}

} // namespace

QString estimateNotMadeMessage(VibrationValue value) {
    return u"برآورد ارتعاش کف ممکن نيست: مقدار "_s + nameOf(value).persian + u" عددي بي نهايت يا نامعين است";
}

QString estimateNotMadeLine(VibrationValue value) {
    return u"the floor-vibration estimate could not be made: the "_s + QString::fromLatin1(nameOf(value).english) +
           u" is not a finite number";
}

QList<UtilisationItem> checksOf(const JoistInput&, const FloorVibration& r) {
    // Builds the row as for any other check, then marks it as an estimate.
    auto estimate = [](UtilisationCheck check, const QString& label, double demand, double capacity, bool passes) {
        UtilisationItem item = checkOf(check, label, demand, capacity, passes);
        item.estimate = true;
        return item;
    };
    // For the frequency the roles are swapped: the 3 Hz minimum is the demand and fn the capacity,
    // since a higher fn is better.
    QList<UtilisationItem> items{
        estimate(UtilisationCheck::FloorAcceleration, kAccelerationLabel, r.acceleration, r.limit,
                 r.accelerationPasses),
        estimate(UtilisationCheck::FloorFrequency, kFrequencyLabel, kLeastFrequency, r.frequency, r.frequencyPasses)};
    // At 9 Hz or below the row is left out, although the point deflection has been computed.
    if (r.stiffnessGoverns)
        items << estimate(UtilisationCheck::FloorStiffness, kStiffnessLabel, r.pointDeflection, kStiffnessDeflection,
                          r.stiffnessPasses);
    return items;
}

QList<UtilisationItem> utilisationWithEstimates(const JoistInput& in, const DesignState& state,
                                                const VibrationSettings& settings) {
    QList<UtilisationItem> items = utilisationSummary(in, state);
    // A run that stopped early reports only part of its checks; the estimate waits for a whole one.
    if (state.outOfScope || state.notComputable)
        return items;
    const FloorVibration vibration = computeFloorVibration(in, settings);
    // With a value that is not finite no estimate row is added; estimateNotMade() tells the caller
    // which value it was.
    if (isWritable(vibration))
        items << checksOf(in, vibration);
    return items;
}

std::optional<VibrationValue> estimateNotMade(const JoistInput& in, const DesignState& state,
                                              const VibrationSettings& settings) {
    // The same condition as in utilisationWithEstimates(), and the two must stay alike: a run that
    // stopped early has no estimate, but no bad value is to blame for it.
    if (state.outOfScope || state.notComputable)
        return std::nullopt;
    return firstValueNotFinite(computeFloorVibration(in, settings));
}
