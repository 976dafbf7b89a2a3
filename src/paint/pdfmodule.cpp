// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfmodule.h"

#include "calculationbookpdf.h"
#include "pdfdocument.h"

#include <QGuiApplication>

extern "C" {

// Gives the module's painters C names that can be looked up at run time. The paint entries need
// the application object that the first function keeps alive while its body runs, and they
// dereference their pointers unchecked.
Q_DECL_EXPORT int planoxRunWithPainter(int argc, char** argv, int (*body)(void*), void* context) {
    // Set before the application is constructed, because its constructor picks the platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return body(context);
}

Q_DECL_EXPORT bool planoxPaintPdfReport(const PdfReport* report, QIODevice* out) {
    return paintPdfReport(*report, *out);
}

Q_DECL_EXPORT bool planoxPaintCalculationBook(const CalculationBook* book, QIODevice* out) {
    return paintCalculationBook(*book, *out);
}

} // extern "C"

// The exported functions have the types the command line looks them up by.
static_assert(std::is_same_v<decltype(&planoxRunWithPainter), PlanoxRunWithPainter>);
static_assert(std::is_same_v<decltype(&planoxPaintPdfReport), PlanoxPaintPdfReport>);
static_assert(std::is_same_v<decltype(&planoxPaintCalculationBook), PlanoxPaintCalculationBook>);
