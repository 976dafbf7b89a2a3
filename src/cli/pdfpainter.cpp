// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfpainter.h"

#include "pdfmodule.h"

#include "files/modulefiles.h"

#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace pdfpainter {

namespace {

PlanoxRunWithPainter runWithPainterFunction = nullptr;
PlanoxPaintPdfReport paintFunction = nullptr;
PlanoxPaintCalculationBook paintBookFunction = nullptr;

} // namespace

bool load(QString* error) {
    if (paintFunction)
        return true;
    QString reasons;
    const QStringList candidates =
        moduleCandidates(QStringLiteral(PLANOX_PDF_MODULE), QStringLiteral(PLANOX_PDF_MODULE_FROM_PROGRAM));
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary module(candidate);
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        runWithPainterFunction = reinterpret_cast<PlanoxRunWithPainter>(module.resolve(kRunWithPainterSymbol));
        paintFunction = reinterpret_cast<PlanoxPaintPdfReport>(module.resolve(kPaintPdfReportSymbol));
        paintBookFunction = reinterpret_cast<PlanoxPaintCalculationBook>(module.resolve(kPaintCalculationBookSymbol));
        if (runWithPainterFunction && paintFunction && paintBookFunction)
            return true;
        reasons += module.errorString();
        runWithPainterFunction = nullptr;
        paintFunction = nullptr;
        paintBookFunction = nullptr;
    }
    *error =
        reasons.isEmpty() ? u"the PDF module "_s + QStringLiteral(PLANOX_PDF_MODULE) + u" is not installed" : reasons;
    return false;
}

int runWithPainter(int argc, char* argv[], int (*body)(void*), void* context) {
    return runWithPainterFunction(argc, argv, body, context);
}

bool paint(const PdfReport& report, QIODevice& out) { return paintFunction(&report, &out); }

bool paintBook(const CalculationBook& book, QIODevice& out) { return paintBookFunction(&book, &out); }

} // namespace pdfpainter
