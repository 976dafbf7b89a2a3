// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/printfile.h"

#include "design/design.h"
#include "design/reruns.h"
#include "design/rundesign.h"
#include "files/filemessage.h"
#include "model/application.h"
#include "report/inputsection.h"

namespace {

// Turns the ticked sections into a printout and decides whether it is kept. Control runs from
// writePrintFile, which opens and closes the stream, through writePrintout, which judges the
// rerun's outcome, to writeSections, which writes the lines. Another caller of writePrintout has
// to open and close the stream itself.
RunOutcome writeSections(Design& d, FormState& form, PrintSections sections) {
    writeReportLine(d, printRule());
    if (sections.inputData)
        writeInputSection(d, form);
    if (sections.elastic && sections.ultimate)
        return fullRerun(d, form);
    if (sections.elastic)
        return elasticRerun(d, form);
    if (sections.ultimate)
        return ultimateRerun(d, form);
    return RunOutcome::Acceptable;
}

} // namespace

PrintOutcome writePrintout(Design& d, FormState& form, PrintSections sections, RefusedPrintout refused,
                           RunOutcome* verdict) {
    const RunOutcome outcome = writeSections(d, form, sections);
    // Set before the outcome is judged, so the caller learns it for a discarded printout too.
    if (verdict)
        *verdict = outcome;
    if (outcome == RunOutcome::NotComputable) {
        d.report.discard();
        // Cleared so that the session's state does not carry this printout's failure onward.
        d.state.notComputable = false;
        d.prompter.showMessage(notComputableMessage(), kAppTitle);
        return PrintOutcome::NotComputable;
    }
    // With KeepWritten, invalid inputs fall through and count as Written; only the verdict then
    // tells them apart.
    if (outcome == RunOutcome::InputInvalid && refused == RefusedPrintout::WriteNothing) {
        d.report.discard();
        return PrintOutcome::InputRefused;
    }
    return PrintOutcome::Written;
}

PrintOutcome writePrintFile(Design& d, FormState& form, const QString& path, PrintSections sections,
                            RefusedPrintout refused, RunOutcome* verdict) {
    // Gives the verdict a value for the returns that come before any rerun.
    if (verdict)
        *verdict = RunOutcome::Acceptable;
    if (!sections.any())
        return PrintOutcome::NothingChosen;
    if (!openReportStream(d, path)) {
        d.prompter.showMessage(filemessage::notWritten(path, d.report.errorText()), kAppTitle);
        return PrintOutcome::NotWritten;
    }
    const PrintOutcome outcome = writePrintout(d, form, sections, refused, verdict);
    // writePrintout has already discarded the stream here, so it is not closed as a finished file.
    if (outcome != PrintOutcome::Written)
        return outcome;
    if (!d.report.close()) {
        d.prompter.showMessage(filemessage::notWritten(path, d.report.errorText()), kAppTitle);
        return PrintOutcome::NotWritten;
    }
    return PrintOutcome::Written;
}
