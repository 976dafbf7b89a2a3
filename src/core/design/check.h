// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cmath>
#include <initializer_list>
#include <limits>

// The checks of a design run that compare a demand with a capacity, in the order of the report.
enum class UtilisationCheck {
    BottomChordTension,
    TopChordCompression,
    DiagonalCompression,
    BottomStressBefore,
    TopStressBefore,
    BottomStressTotal,
    ConcreteStress,
    TopChordSlenderness,
    WebBarSlenderness,
    BottomChordSlenderness,
    Shear,
    LiveDeflection,
    TotalDeflection,
    UltimateMoment,
    // Serviceability estimates beyond the code checks: the floor's vibration under walking.
    FloorAcceleration,
    FloorFrequency,
    FloorStiffness,
};

// One check as demand over capacity, in the check's own unit (kg/cm² for stresses, none for
// slenderness, kg for shear, cm for deflections, kg·cm for moments). `label` is the text of the
// check's report line without its closing colon; `passes` is the check's own verdict, which at a
// ratio of exactly 1 differs from check to check. An `estimate` is no check of the code but a
// serviceability estimate shown beside them: it never governs and decides no verdict.
struct UtilisationItem {
    UtilisationCheck check = UtilisationCheck::BottomChordTension;
    QString label;
    double demand = 0;
    double capacity = 0;
    double ratio = 0;
    bool passes = false;
    bool estimate = false;
};

// How far a check is used: its ratio, except that a failing check whose capacity is zero or less
// (its ratio then negative or not finite) counts as used beyond every other.
inline double severity(const UtilisationItem& item) {
    if (!item.passes && !(item.ratio >= 1 && std::isfinite(item.ratio)))
        return std::numeric_limits<double>::infinity();
    return item.ratio;
}

// A check as the steps declare it: its ratio is demand over capacity.
inline UtilisationItem checkOf(UtilisationCheck check, const QString& label, double demand, double capacity,
                               bool passes) {
    return {check, label, demand, capacity, demand / capacity, passes};
}

// True when every value is finite: a step writes its lines only then, so that no report line ever
// shows "nan" or "inf".
inline bool allFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}
