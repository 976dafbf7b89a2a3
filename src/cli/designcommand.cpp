// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "options.h"
#include "stderrprompter.h"
#include "summarytable.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "files/standardstreams.h"
#include "vibration/floorvibration.h"

using namespace Qt::StringLiterals;

namespace {

// planox-cli design: what RUN does with the project's inputs, the report in "natayej" unless
// --report names another file; --summary also prints the utilisation of every check.
int designCommand(const Options& options) {
    const QString report = options.value(u"--report"_s, kReportFileName);
    StderrPrompter prompter;
    std::optional<FormState> form = projectWriting(options, report, prompter);
    if (!form)
        return kExitUsage;
    Design design(prompter);
    const RunOutcome outcome = runDesign(design, *form, report);
    // --summary also prints the utilisation of every check on standard output, and after them the
    // floor-vibration estimate, which leaves the verdict as it is, or why it could not be made.
    if (options.has(u"--summary"_s) && hasReport(outcome)) {
        const std::optional<VibrationValue> missing = estimateNotMade(design.input, design.state, form->vibration);
        standardstreams::writeOut(
            utilisationTable(utilisationWithEstimates(design.input, design.state, form->vibration),
                             missing ? estimateNotMadeLine(*missing) : QString())
                .toUtf8());
    }
    return exitCodeOf(outcome);
}

} // namespace

static const HandlerEntry kDesign("design", designCommand);
