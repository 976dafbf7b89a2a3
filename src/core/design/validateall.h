// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

class Design;

// Rereads every field and list, builds the slab reinforcement note and applies the cross-field
// rules; the first failing rule shows its message and sets inputInvalid. True when the inputs may
// be designed: no rule failed and no typed field was refused, so that a run never designs with a
// value the user does not see.
bool validateAll(Design& design, FormState& form);

// validateAll for a use that is not a run (printing, sizing): the same reads and messages, with
// inputInvalid left clear so that nothing of it carries over to a later run.
bool validateInputs(Design& design, FormState& form);
