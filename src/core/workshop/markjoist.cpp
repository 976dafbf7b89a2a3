// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/markjoist.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "design/validateall.h"
#include "model/silentprompter.h"

// Validates a copy of the mark's form, computes the design and turns its utilisation summary into
// a verdict. The verdict starts as Refused, so the returns for invalid input and for unwritable
// chord values need not set it.
MarkJoist readMarkJoist(const FormState& form) {
    SilentPrompter prompter;
    Design design(prompter);
    FormState read = form;
    MarkJoist mark;
    const bool valid = validateInputs(design, read);
    // Taken before the validity test, so a refused mark still carries its input and messages.
    mark.input = design.input;
    mark.messages = prompter.messages();
    if (!valid)
        return mark;
    const DesignState state = computeDesign(design.input);
    if (!chordValuesWritable(state.bare)) {
        mark.messages << notComputableMessage();
        return mark;
    }
    if (state.bare.nodeSpacingBeyondLimit) {
        mark.verdict = MarkVerdict::OutOfScope;
        return mark;
    }
    mark.verdict = MarkVerdict::Passes;
    // An item marked as an estimate cannot fail the mark.
    for (const UtilisationItem& item : utilisationSummary(design.input, state))
        if (!item.estimate && !item.passes)
            mark.verdict = MarkVerdict::Fails;
    return mark;
}
