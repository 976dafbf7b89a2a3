#pragma once

#include "design/summary.h"
#include "model/formstate.h"
#include "model/joistinput.h"
#include "printfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Design;

// A report as a PDF file: a first page with the joist drawn to scale and the utilisation of every
// check, then the print file's lines laid out exactly as the printer lays them out.
struct PdfReport {
    QStringList lines;
    JoistInput input;
    QList<UtilisationItem> utilisation; // empty when the inputs give no complete design run
    QString heading;                    // the project's name, or empty
};

// The report's parts for `form`: the printout of `sections` through the session's reruns, as
// PRINT TABLES writes it, and the drawing and utilisation of a silent design run. Empty, with the
// printout's outcome in `outcome`, when no printout came of it; `verdict` receives the rerun's.
std::optional<PdfReport> preparePdfReport(Design& design, FormState& form, PrintSections sections,
                                          RefusedPrintout refused, PrintOutcome* outcome,
                                          RunOutcome* verdict = nullptr);

// Writes the PDF whole or not at all; false with a message naming the file when it cannot.
bool writePdfReport(const QString& path, const PdfReport& report, QString* message);

// Both together: the PDF report of `sections` for `form` at `path`, its first page headed by
// `heading`. A file that cannot be written is named in a message through the session's prompter.
PrintOutcome writePdfFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                          const QString& heading, RefusedPrintout refused = RefusedPrintout::KeepWritten,
                          RunOutcome* verdict = nullptr);
