#pragma once

#include "design/designstate.h"

#include "model/joistinput.h"

#include <QList>
#include <QString>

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
};

// One check as demand over capacity, in the check's own unit (kg/cm² for stresses, none for
// slenderness, kg for shear, cm for deflections, kg·cm for moments). `label` is the text of the
// check's report line without its closing colon; `passes` is the check's own verdict, which at a
// ratio of exactly 1 differs from check to check.
struct UtilisationItem {
    UtilisationCheck check = UtilisationCheck::BottomChordTension;
    QString label;
    double demand = 0;
    double capacity = 0;
    double ratio = 0;
    bool passes = false;
};

// Every check the report of a run holds, as demand over capacity, from the values the run left in
// `state` for `input`. A run that stopped at the node-spacing limit reports only the bottom-chord
// tension; a run that ended before its report (refused inputs, values that cannot be computed)
// holds no checks of its own, and the caller shows no summary for it.
QList<UtilisationItem> utilisationSummary(const JoistInput& input, const DesignState& state);

// How far a check is used: its ratio, except that a failing check whose capacity is zero or less
// (its ratio then negative or not finite) counts as used beyond every other.
double severity(const UtilisationItem& item);

// True when `a` governs before `b`: a failing check ranks above every passing one, whatever the
// sign of its capacity; among checks that fail or pass alike the higher severity ranks above.
bool ranksAbove(const UtilisationItem& a, const UtilisationItem& b);

// The item that governs: the highest by ranksAbove, the earliest in report order among equals;
// -1 for none.
qsizetype governingItem(const QList<UtilisationItem>& items);
