// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

#include <compare>

// One joist section as the positions selected in the six member lists of the main window (the
// values of lines 11 to 16 of a project file). The members are declared in the order in which
// sections of equal weight are ranked, so the default comparison ranks them.
struct SectionChoice {
    int plateWidth = 0;
    int plateThickness = 0;
    int angle = 0;
    int topBar = 0;
    int diagonalBar = 0;
    int bottomBar = 0;

    auto operator<=>(const SectionChoice&) const = default;

    // Selects this section in the member lists of `form`; the typed fields and grades stay.
    void applyTo(FormState& form) const;
    static SectionChoice of(const FormState& form);
};
