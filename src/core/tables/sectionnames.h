// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizing/sectionchoice.h"

#include <QString>

// A section's members as an engineer names them on a drawing, in millimetres: the plate as
// width × thickness ("PL100×4"), the angle by its legs and thickness ("L30×30×3"), each bar by its
// diameter ("Φ10"), and "—" for a bar the section has not.
struct SectionNames {
    QString plate;
    QString angle;
    QString topBar;
    QString diagonalBar;
    QString bottomBar;

    static SectionNames of(const SectionChoice& choice);
};
