// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/sectionchoice.h"

// Copies the six list positions between a SectionChoice and a form's selections: applyTo writes
// them and of reads them back, so the two must pair the same lists and fields.
void SectionChoice::applyTo(FormState& form) const {
    form.selection(List::PlateWidth) = plateWidth;
    form.selection(List::PlateThickness) = plateThickness;
    form.selection(List::Angle) = angle;
    form.selection(List::TopBar) = topBar;
    form.selection(List::DiagonalBar) = diagonalBar;
    form.selection(List::BottomBar) = bottomBar;
}

SectionChoice SectionChoice::of(const FormState& form) {
    // Filled by position, and all six are int, so a swapped pair would still compile.
    return {form.selection(List::PlateWidth), form.selection(List::PlateThickness), form.selection(List::Angle),
            form.selection(List::TopBar),     form.selection(List::DiagonalBar),    form.selection(List::BottomBar)};
}
