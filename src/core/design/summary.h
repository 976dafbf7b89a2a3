// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/check.h"
#include "design/designstate.h"
#include "model/joistinput.h"

#include <QList>

// Every check the report of a run holds, as demand over capacity, from the values the run left in
// `state` for `input`. A run that stopped at the node-spacing limit reports only the bottom-chord
// tension; a run that ended before its report (refused inputs, values that cannot be computed)
// holds no checks of its own, and the caller shows no summary for it.
QList<UtilisationItem> utilisationSummary(const JoistInput& input, const DesignState& state);

// True when `a` governs before `b`: a check of the code ranks above every estimate; a failing
// check ranks above every passing one, whatever the sign of its capacity; among checks that fail
// or pass alike the higher severity ranks above.
bool ranksAbove(const UtilisationItem& a, const UtilisationItem& b);

// The check that governs: the highest by ranksAbove, the earliest in report order among equals;
// -1 for none. Estimates never govern.
qsizetype governingItem(const QList<UtilisationItem>& items);
