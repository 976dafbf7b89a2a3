// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "model/joistinput.h"

#include <QStringList>

// Whether a mark's joist passes its design, as `design` would end: passes, fails a check, refused
// (its inputs refused by validation or beyond the arithmetic), or out of scope (node spacing of 60
// cm or more).
enum class MarkVerdict { Passes, Fails, Refused, OutOfScope };

// A mark's joist read and checked as a run reads it: the inputs in calculation units, the verdict,
// and the messages validation gave (a refused mark's reason).
struct MarkJoist {
    JoistInput input;
    MarkVerdict verdict = MarkVerdict::Refused;
    QStringList messages;
};

MarkJoist readMarkJoist(const FormState& form);
