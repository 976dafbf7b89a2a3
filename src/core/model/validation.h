// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "model/joistinput.h"

#include <QString>

class Prompter;

// Rereads every field and list into `input`, typed fields first: each refused field shows its
// message and keeps its last accepted value. True when every typed field was accepted.
bool readAllInputs(JoistInput& input, Prompter& prompter, FormState& form);

// The message of the first cross-field rule the inputs break, or an empty text when they keep
// every rule.
QString firstBrokenRule(const JoistInput& input);
// The number of that rule, 1 to 9 in the order the rules are applied; 0 when none is broken.
int firstBrokenRuleNumber(const JoistInput& input);
// The message of rule `rule` (1 to 9) for these inputs; an empty text for any other number.
QString ruleMessage(int rule, const JoistInput& input);

// The note on slab bars across the joists, for the clear distance between two joists.
QString slabRebarNote(double spacing, double plateWidth);
