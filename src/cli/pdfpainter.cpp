// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfpainter.h"

#include "pdfmodule.h"

#include "files/modulefiles.h"

using namespace Qt::StringLiterals;

namespace pdfpainter {

namespace {

// Null until load succeeds. The functions below call through these pointers unchecked, so load
// must have returned true first.
PlanoxRunWithPainter runWithPainterFunction = nullptr;
PlanoxPaintPdfReport paintFunction = nullptr;
PlanoxPaintCalculationBook paintBookFunction = nullptr;

} // namespace

bool load(QString* error) {
    // The three pointers are set together, so this one answers for all and a repeated call loads
    // nothing.
    if (paintFunction)
        return true;
    const QList<QFunctionPointer> found = loadModuleSymbols(
        QStringLiteral(PLANOX_PDF_MODULE), QStringLiteral(PLANOX_PDF_MODULE_FROM_PROGRAM), u"the PDF module"_s,
        {kRunWithPainterSymbol, kPaintPdfReportSymbol, kPaintCalculationBookSymbol}, error);
    if (found.isEmpty())
        return false;
    // The indexes follow the order of the symbol names passed above; the casts cannot notice a
    // mismatch, so change both together.
    runWithPainterFunction = reinterpret_cast<PlanoxRunWithPainter>(found[0]);
    paintFunction = reinterpret_cast<PlanoxPaintPdfReport>(found[1]);
    paintBookFunction = reinterpret_cast<PlanoxPaintCalculationBook>(found[2]);
    return true;
}

int runWithPainter(int argc, char* argv[], int (*body)(void*), void* context) {
    return runWithPainterFunction(argc, argv, body, context);
}

bool paint(const PdfReport& report, QIODevice& out) { return paintFunction(&report, &out); }

bool paintBook(const CalculationBook& book, QIODevice& out) { return paintBookFunction(&book, &out); }

} // namespace pdfpainter
