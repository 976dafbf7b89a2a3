// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/validateall.h"

#include "design/design.h"
#include "model/application.h"
#include "model/validation.h"

// Reads the form into the design's input first, because the note and the rules both work on
// d.input. A broken rule returns false at once, even when every field was accepted.
bool validateAll(Design& d, FormState& form) {
    const bool everyFieldAccepted = readAllInputs(d.input, d.prompter, form);
    d.state.slabRebarNote = slabRebarNote(d.input.spacing, d.input.plateWidth);
    const QString broken = firstBrokenRule(d.input);
    if (!broken.isEmpty()) {
        d.state.inputInvalid = true;
        d.prompter.showMessage(broken, kAppTitle);
        return false;
    }
    // A refused field alone makes the result false without setting inputInvalid here.
    return everyFieldAccepted;
}

bool validateInputs(Design& design, FormState& form) {
    const bool valid = validateAll(design, form);
    design.state.inputInvalid = false;
    return valid;
}
