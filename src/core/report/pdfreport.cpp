// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pdfreport.h"

#include "design/design.h"
#include "design/pipeline.h"
#include "files/filemessage.h"
#include "files/outputfile.h"
#include "model/application.h"
#include "model/silentprompter.h"

// Builds a PDF report in memory and hands it to a painter that writes it to a file. The session's
// design yields the printed lines, while a second, silent design supplies the input, the
// utilisation and the vibration estimate. The file is opened only once the report is complete, so
// a refused printout ends before it.
std::optional<PdfReport> preparePdfReport(Design& design, FormState& form, PrintSections sections,
                                          RefusedPrintout refused, PrintOutcome* outcome, RunOutcome* verdict) {
    // The print file's lines, written as PRINT TABLES writes them but kept in memory.
    design.report.openInMemory();
    *outcome = writePrintout(design, form, sections, refused, verdict);
    // Written also covers inputs the rerun refused under KeepWritten, so the silent run below can
    // still fail validation.
    if (*outcome != PrintOutcome::Written)
        return std::nullopt;
    design.report.close();

    PdfReport report;
    report.lines = design.report.lines();
    report.date = QDate::currentDate();
    // The drawing and the bars come from a silent run of its own, its report kept in memory.
    SilentPrompter silent;
    Design run(silent);
    // The silent run works on a copy, which keeps the caller's form as the printout left it.
    FormState copy = form;
    run.report.openInMemory();
    const bool validated = prepareRun(run, copy);
    if (validated)
        runAllSteps(run);
    const bool written = run.report.close();
    report.input = run.input;
    // Computed apart from the run's steps, so the drawing has a spacing even when validation
    // failed and none of them ran.
    report.nodeSpacing = computeDesign(run.input, DesignStepId::BareJoist).bare.nodeSpacing;
    if (validated && written && !run.state.notComputable)
        report.utilisation = utilisationSummary(run.input, run.state);
    // Beside the checks, as on the results window: only for a run that went to its end.
    report.vibrationSettings = form.vibration;
    // Stricter than the utilisation's condition: a run that ends out of scope keeps its
    // utilisation but gets no estimate.
    if (validated && written && !run.state.notComputable && !run.state.outOfScope) {
        const FloorVibration vibration = computeFloorVibration(run.input, form.vibration);
        if (const std::optional<VibrationValue> missing = firstValueNotFinite(vibration))
            report.vibrationNotMade = estimateNotMadeMessage(*missing);
        else
            report.vibration = vibration;
    }
    return report;
}

PrintOutcome writePdfFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                          const QString& heading, PdfPainter painter, RefusedPrintout refused, RunOutcome* verdict) {
    PrintOutcome outcome = PrintOutcome::NothingChosen;
    std::optional<PdfReport> report = preparePdfReport(design, form, sections, refused, &outcome, verdict);
    if (!report)
        return outcome;
    report->heading = heading;
    OutputFile file(path);
    QString message;
    // The chain stops at the first failure, so commit is reached only after the painter succeeded.
    // The painter reports no reason, hence the empty error text.
    if (!file.open())
        message = filemessage::notWritten(path, file.errorText());
    else if (!painter(*report, file.device()))
        message = filemessage::notWritten(path, QString());
    else if (!file.commit())
        message = filemessage::notWritten(path, file.errorText());
    // An empty message doubles as the sign that all three steps succeeded.
    if (!message.isEmpty()) {
        file.discard();
        design.prompter.showMessage(message, kAppTitle);
        return PrintOutcome::NotWritten;
    }
    return PrintOutcome::Written;
}
