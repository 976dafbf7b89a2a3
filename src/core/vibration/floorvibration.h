// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/check.h"
#include "design/designstate.h"
#include "model/joistinput.h"
#include "model/vibrationsettings.h"

#include <QList>
#include <QString>

#include <optional>

// The floor's response to walking, a serviceability estimate beside the code checks, for simply
// supported joists on rigid supports (walls or stiff beams) and the panel of joists that moves
// with one of them. Lengths and deflections in cm, moments of inertia in cm⁴, stiffnesses per
// width in cm⁴/cm, the line load in kg/cm, the frequency in Hz, the panel's weight in kN, the
// peak acceleration and its limit as fractions of g.
struct FloorVibration {
    double modularRatio = 0;        // nd: Es over the dynamic modulus of the concrete
    double inertia = 0;             // Iv: the composite section at nd
    double weightPerLength = 0;     // w: dead load and the live load present, on one joist
    double bendingDeflection = 0;   // Δb: the chords' bending under w
    double webDeflection = 0;       // Δw: the web bars' stretching under w
    double deflection = 0;          // Δ = Δb + Δw
    double frequency = 0;           // fn
    double effectiveInertia = 0;    // Ie: the inertia that gives Δ by bending alone
    double slabStiffness = 0;       // Ds, per width of slab
    double joistStiffness = 0;      // Dj, per width of floor
    double panelWidth = 0;          // Bj, within two thirds of the floor's width when it is given
    bool panelWidthLimited = false; // the floor's width cut Bj down
    double panelWeight = 0;         // W
    double acceleration = 0;        // ap/g
    double limit = 0;               // the occupancy's limit on ap/g
    double pointDeflection = 0;     // δ1: one joist alone under 454 kg at midspan

    bool stiffnessGoverns = false; // fn above 9 Hz: then δ1 is checked as well
    bool accelerationPasses = false;
    bool frequencyPasses = false;
    bool stiffnessPasses = false; // also true where the stiffness is not checked
    bool acceptable = false;
};

// The peak force of a walker's step on the floor's first mode, kN, and the acceleration that
// people of an occupancy accept, as a fraction of g.
double walkingForce(Occupancy occupancy);
double accelerationLimit(Occupancy occupancy);

// Above this frequency walking no longer excites the first mode, Hz; below the least one the
// floor is too lively whatever its acceleration.
inline constexpr double kStiffnessFrequency = 9;
inline constexpr double kLeastFrequency = 3;
// The point load of the stiffness rule, kg, and the deflection it may cause, cm: 1 kip over
// 0.04 inch.
inline constexpr double kStiffnessLoad = 454;
inline constexpr double kStiffnessDeflection = 0.1;

FloorVibration computeFloorVibration(const JoistInput& input, const VibrationSettings& settings);

// The estimate's values in the order it finds them.
enum class VibrationValue {
    ModularRatio,
    Inertia,
    WeightPerLength,
    BendingDeflection,
    WebDeflection,
    Deflection,
    Frequency,
    EffectiveInertia,
    SlabStiffness,
    JoistStiffness,
    PanelWidth,
    PanelWeight,
    Acceleration,
    PointDeflection,
};
// The first value of the estimate that is not a finite number; none when every value is finite.
std::optional<VibrationValue> firstValueNotFinite(const FloorVibration& result);
// Every value the estimate shows is finite.
bool isWritable(const FloorVibration& result);
// That the estimate could not be made because `value` is not a finite number: in Persian for a
// message, and in English for a line of the command line's output.
QString estimateNotMadeMessage(VibrationValue value);
QString estimateNotMadeLine(VibrationValue value);

// The estimate as rows beside the checks: the acceleration against its limit, the least frequency
// against fn, and above 9 Hz the point deflection against 0.1 cm; each marked as an estimate.
QList<UtilisationItem> checksOf(const JoistInput& input, const FloorVibration& result);

// The checks a run's report holds, followed by the floor-vibration estimate of its inputs when the
// run reached its end and the estimate can be computed.
QList<UtilisationItem> utilisationWithEstimates(const JoistInput& input, const DesignState& state,
                                                const VibrationSettings& settings);
// Why the estimate is missing beside the checks of a run that reached its end: the first of its
// values that is not finite; none when it was made or the run stopped early.
std::optional<VibrationValue> estimateNotMade(const JoistInput& input, const DesignState& state,
                                              const VibrationSettings& settings);
