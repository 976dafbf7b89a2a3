// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "cutlistcommand.h"
#include "options.h"
#include "ordercommand.h"
#include "pdfpainter.h"
#include "sizecommand.h"
#include "stderrprompter.h"
#include "summarytable.h"
#include "tablecommand.h"
#include "vibrationcommand.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "design/validateall.h"
#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "files/standardstreams.h"
#include "model/application.h"
#include "project/projectfile.h"
#include "report/printfile.h"
#include "text/visibletext.h"
#include "vibration/floorvibration.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<FormState> loadProject(const QString& path, Prompter& prompter) {
    QString message;
    std::optional<FormState> form = readProjectFile(path, &message);
    if (!form)
        prompter.showMessage(message, kAppTitle);
    return form;
}

// An output that would overwrite the project it is made from is refused before anything is read.
bool refusesProjectAsOutput(const QString& output, const QString& project) {
    if (OutputFile::namesStandardOutput(output) || !isSameFile(output, project))
        return false;
    standardstreams::writeErr("planox-cli: " + filemessage::shownPath(output).toUtf8() +
                              " is the project file itself; it is kept as it is and nothing is written\n");
    return true;
}

int exitCodeOf(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Acceptable:
        return kExitAcceptable;
    case RunOutcome::SectionInadequate:
    case RunOutcome::ElasticInadequate:
    case RunOutcome::UltimateInadequate:
        return kExitNotAcceptable;
    case RunOutcome::OutOfScope:
        return kExitOutOfScope;
    case RunOutcome::InputInvalid:
    case RunOutcome::NotComputable:
        return kExitInputInvalid;
    case RunOutcome::ReportNotWritten:
        return kExitUsage;
    }
    return kExitUsage;
}

int designCommand(const Options& options) {
    const QString report = options.value(u"--report"_s, kReportFileName);
    StderrPrompter prompter;
    std::optional<FormState> form = projectWriting(options, report, prompter);
    if (!form)
        return kExitUsage;
    Design design(prompter);
    const RunOutcome outcome = runDesign(design, *form, report);
    // --summary also prints the utilisation of every check on standard output, and after them the
    // floor-vibration estimate, which leaves the verdict as it is.
    if (options.has(u"--summary"_s) && hasReport(outcome))
        standardstreams::writeOut(
            utilisationTable(utilisationWithEstimates(design.input, design.state, form->vibration)).toUtf8());
    return exitCodeOf(outcome);
}

std::optional<PrintSections> parseSections(const QString& list, QString* problem) {
    PrintSections sections;
    for (const QString& name : list.split(u',', Qt::SkipEmptyParts)) {
        if (name == u"input")
            sections.inputData = true;
        else if (name == u"elastic")
            sections.elastic = true;
        else if (name == u"ultimate")
            sections.ultimate = true;
        else {
            *problem = u"unknown section "_s + withVisibleControls(name) + u" (input, elastic, ultimate)";
            return std::nullopt;
        }
    }
    return sections;
}

int printCommand(const Options& options) {
    // --pdf: the output is a PDF report instead of the text print file.
    const bool pdf = options.has(u"--pdf"_s);
    const QString output = options.value(u"--output"_s);
    if (output.isEmpty())
        return usageError(u"print needs --output FILE"_s);
    std::optional<PrintSections> chosen;
    if (options.values.contains(u"--sections"_s)) {
        QString problem;
        chosen = parseSections(options.value(u"--sections"_s), &problem);
        if (!chosen)
            return usageError(problem);
    }
    StderrPrompter prompter;
    std::optional<FormState> form = projectWriting(options, output, prompter);
    if (!form)
        return kExitUsage;
    // As PRINT TABLES does, the inputs are validated before anything is printed; a rerun that
    // refuses them after all leaves no printout behind.
    Design design(prompter);
    if (!validateInputs(design, *form))
        return kExitInputInvalid;
    const PrintSections sections = chosen ? *chosen : PrintSections::ticked(form->print);
    if (!sections.any()) {
        standardstreams::writeErr("planox-cli: no section chosen to print (none ticked in the project, and no "
                                  "--sections): nothing written\n");
        return kExitUsage;
    }
    RunOutcome verdict = RunOutcome::Acceptable;
    PrintOutcome outcome = PrintOutcome::NothingChosen;
    if (pdf)
        outcome = writePdfFile(design, *form, output, sections, QFileInfo(options.project).fileName(),
                               pdfpainter::paint, RefusedPrintout::WriteNothing, &verdict);
    else
        outcome = writePrintFile(design, *form, output, sections, RefusedPrintout::WriteNothing, &verdict);
    switch (outcome) {
    case PrintOutcome::Written:
        return exitCodeOf(verdict);
    case PrintOutcome::InputRefused:
    case PrintOutcome::NotComputable:
        return kExitInputInvalid;
    case PrintOutcome::NothingChosen:
    case PrintOutcome::NotWritten:
        return kExitUsage;
    }
    return kExitUsage;
}

} // namespace

std::optional<FormState> projectWriting(const Options& options, const QString& output, Prompter& prompter) {
    if (refusesProjectAsOutput(output, options.project))
        return std::nullopt;
    return loadProject(options.project, prompter);
}

int finished(int code) {
    standardstreams::closeOut();
    const QString failure = standardstreams::outputError();
    if (failure.isEmpty())
        return code;
    // A command that already ended on a file error has said so; a reader that went away ends the
    // program quietly, as its signal would have.
    if (!standardstreams::outputPipeClosed() && code != kExitUsage)
        standardstreams::writeErr("planox-cli: standard output could not be written: " + failure.toUtf8() + '\n');
    return kExitUsage;
}

int printUsage() {
    standardstreams::writeOut(kUsage);
    return finished(kExitAcceptable);
}

int runCommand(const Options& options) {
    if (options.command == u"design")
        return finished(designCommand(options));
    if (options.command == u"print")
        return finished(printCommand(options));
    if (options.command == u"size")
        return finished(sizeCommand(options));
    if (options.command == u"vibration")
        return finished(vibrationCommand(options));
    if (options.command == u"table")
        return finished(tableCommand(options));
    if (options.command == u"cutlist")
        return finished(cutListCommand(options));
    if (options.command == u"order")
        return finished(orderCommand(options));
    return kExitUsage;
}
