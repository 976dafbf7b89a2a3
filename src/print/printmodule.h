// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the module that prints offers the desktop program, which loads it only when a printout is
// asked for and so starts without Qt Print Support. The module holds the printer and its dialog,
// nothing of the program's own: what a page shows comes with the job.

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// One printout: its paper, how its printer is chosen and what its pages show.
struct PrintJob {
    QWidget* parent = nullptr; // of the printer dialog
    bool landscape = false;
    // Letter paper whatever paper the printer dialog chose (otherwise Letter is only proposed).
    bool alwaysLetter = false;
    // Chooses the printer and may set it up; false when the engineer cancels. The system's printer
    // dialog when empty; a test sets it to print into a PDF file.
    std::function<bool(QPrinter&, QWidget*)> choosePrinter;
    // Paints the pages; false when the job failed.
    std::function<bool(QPagedPaintDevice&)> paint;
};

struct PrintResult {
    enum class Outcome { Printed, Cancelled, Failed, NoModule };
    Outcome outcome = Outcome::Failed;
    // The printer's name or its output file for a job that failed; the reason without a module.
    QString detail;
};

extern "C" {

// Prints `job`: the paper set, the fonts embedded (a PDF then shows the Persian glyphs on any
// machine), the printer chosen, the pages painted.
using PlanoxPrint = void (*)(const PrintJob* job, PrintResult* result);

} // extern "C"

// The name under which the module exports it.
inline constexpr char kPrintSymbol[] = "planoxPrint";
