// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/rundesign.h"
#include "design/summary.h"
#include "model/formstate.h"
#include "model/joistinput.h"
#include "report/printfile.h"
#include "text/reportline.h"
#include "vibration/floorvibration.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Design;
class QIODevice;

// A report as a PDF file: a first page with the joist drawn to scale, the utilisation of every
// check and the floor-vibration estimate, then the print file's lines laid out exactly as the
// printer lays them out. Plain values only, so that whatever paints the pages needs nothing of the
// design code.
struct PdfReport {
    ReportLines lines;
    JoistInput input;
    double nodeSpacing = 0;             // as the bare joist step computes it, for the drawing
    QList<UtilisationItem> utilisation; // empty when the inputs give no complete design run
    QString heading;                    // the project's name, or empty
    QDate date;                         // of the export, in every page's footer
    // The estimate of the inputs under the project's settings; none unless the run is whole.
    std::optional<FloorVibration> vibration;
    // Of a whole run whose estimate could not be made: the message that names the first of its
    // values that is not finite; empty otherwise.
    QString vibrationNotMade;
    VibrationSettings vibrationSettings;
};

// Paints a report's pages as a PDF document into `out`; false when a page could not be made.
using PdfPainter = bool (*)(const PdfReport& report, QIODevice& out);

// The report's parts for `form`: the printout of `sections` through the session's reruns, as
// PRINT TABLES writes it, and the drawing and utilisation of a silent design run. Empty, with the
// printout's outcome in `outcome`, when no printout came of it; `verdict` receives the rerun's.
std::optional<PdfReport> preparePdfReport(Design& design, FormState& form, PrintSections sections,
                                          RefusedPrintout refused, PrintOutcome* outcome,
                                          RunOutcome* verdict = nullptr);

// The PDF report of `sections` for `form` at `path`, painted by `painter`, its first page headed
// by `heading`; written whole or not at all. A file that cannot be written is named in a message
// through the session's prompter.
PrintOutcome writePdfFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                          const QString& heading, PdfPainter painter,
                          RefusedPrintout refused = RefusedPrintout::KeepWritten, RunOutcome* verdict = nullptr);
