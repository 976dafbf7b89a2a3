// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/calculationbook.h"
#include "report/pdfreport.h"

#include <QString>

class QIODevice;

// The PDF painter of the command line: a module that lives beside the program and is loaded only
// when a PDF is asked for, so that every other command starts with Qt Core alone.
namespace pdfpainter {

// Loads the module; false, with the reason, when it cannot be found or loaded.
bool load(QString* error);

// Runs `body(context)` in the graphical application that the module starts for painting.
int runWithPainter(int argc, char* argv[], int (*body)(void* context), void* context);

// Paints a report's pages into `out` through the loaded module: a PdfPainter.
bool paint(const PdfReport& report, QIODevice& out);
// Paints a floor's calculation book into `out` through the loaded module: a BookPainter.
bool paintBook(const CalculationBook& book, QIODevice& out);

} // namespace pdfpainter
