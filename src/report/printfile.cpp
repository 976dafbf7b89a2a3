/*
 * Writes the chosen sections to a print file through the session's report stream. The rule and the
 * input data come first, then at most one rerun adds its design sections. The file counts as
 * written only once the stream has closed without error.
 */
#include "printfile.h"

#include "inputsection.h"

#include "../design/design.h"
#include "../design/reruns.h"
#include "../design/rundesign.h"

PrintOutcome writePrintFile(Design& d, FormState& form, const QString& path, PrintSections sections) {
    if (!sections.any())
        return PrintOutcome::NothingChosen;
    if (!openReportStream(d, path)) {
        d.prompter.showMessage(fileNotWrittenMessage(path, d.report.errorText()), kAppTitle);
        return PrintOutcome::NotWritten;
    }
    writeReportLine(d, printRule());
    if (sections.inputData)
        writeInputSection(d, form);
    // Both designs together take one full rerun, not an elastic one followed by an ultimate one.
    if (sections.elastic && sections.ultimate)
        fullRerun(d, form);
    else if (sections.elastic)
        elasticRerun(d, form);
    else if (sections.ultimate)
        ultimateRerun(d, form);

    if (d.state.notComputable) {
        d.report.discard();
        // Cleared once handled, so the flag does not outlast this printout in the session.
        d.state.notComputable = false;
        d.prompter.showMessage(notComputableMessage(), kAppTitle);
        return PrintOutcome::NotComputable;
    }
    if (!d.report.close()) {
        d.prompter.showMessage(fileNotWrittenMessage(path, d.report.errorText()), kAppTitle);
        return PrintOutcome::NotWritten;
    }
    return PrintOutcome::Written;
}
