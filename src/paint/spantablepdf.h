// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/spantablepage.h"

#include <QColor>

class QIODevice;

// The span table's PDF page: A4 upright, the heading, the project's other inputs and the date
// above the grid of spans by live loads, each cell shaded by its steel per m² of floor; the text
// shrinks until the whole grid fits the page.
bool paintSpanTablePdf(const SpanTablePage& page, QIODevice& out);

// The colour of a cell of shade 0 (the lightest section of the table) to 1 (the heaviest), the
// same on the page and in the window: from the palest blue to a mid blue.
QColor spanTableShade(double shade);
