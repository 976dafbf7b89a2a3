// SPDX-License-Identifier: GPL-3.0-or-later
#include "printmodule.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

void setPaper(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFontEmbeddingEnabled(true);
}

} // namespace

extern "C" Q_DECL_EXPORT void planoxPrint(const PrintJob* job, PrintResult* result) {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the choice, so that the dialog starts from Letter paper as its proposal.
    setPaper(printer);
    if (job->landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    bool chosen = false;
    if (job->choosePrinter) {
        chosen = job->choosePrinter(printer, job->parent);
    } else {
        QPrintDialog dialog(&printer, job->parent);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (!chosen) {
        result->outcome = PrintResult::Outcome::Cancelled;
        return;
    }
    // The dialog may have changed the paper, so Letter is set again, after the choice and before
    // any page is painted.
    if (job->alwaysLetter)
        setPaper(printer);
    if (job->paint(printer)) {
        result->outcome = PrintResult::Outcome::Printed;
        return;
    }
    result->outcome = PrintResult::Outcome::Failed;
    // A job printed into a file is named by that file; without one, the printer's name identifies
    // it.
    result->detail = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}
