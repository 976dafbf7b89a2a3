// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the module that paints PDF reports offers the command line, which loads it only when a
// PDF is asked for and so starts with Qt Core alone. The module holds the painting code and Qt
// Gui, nothing of the core: it is handed the report's plain values.

#include "floor/calculationbook.h"
#include "report/pdfreport.h"

class QIODevice;

extern "C" {

// Runs `body(context)` inside the graphical application that fonts and painting need, drawing
// offscreen unless a platform is named; returns what `body` returns.
using PlanoxRunWithPainter = int (*)(int argc, char** argv, int (*body)(void* context), void* context);
// Paints the report's pages as a PDF document into `out`.
using PlanoxPaintPdfReport = bool (*)(const PdfReport* report, QIODevice* out);
// Paints a floor's calculation book as a PDF document into `out`.
using PlanoxPaintCalculationBook = bool (*)(const CalculationBook* book, QIODevice* out);

} // extern "C"

// The names under which the module exports them.
inline constexpr char kRunWithPainterSymbol[] = "planoxRunWithPainter";
inline constexpr char kPaintPdfReportSymbol[] = "planoxPaintPdfReport";
inline constexpr char kPaintCalculationBookSymbol[] = "planoxPaintCalculationBook";
