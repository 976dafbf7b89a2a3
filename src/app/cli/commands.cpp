/*
 * Dispatches the first command word to the design, size or print command and turns what happened
 * into a process exit code. Design and print follow one path: parse the options, load the project,
 * set up a Design on a prompter that carries the messages, then compute and write the file. A
 * failed step returns at once with its own exit code, so later steps can rely on a parsed command
 * line and a loaded project.
 */
#include "commands.h"

#include "options.h"
#include "sizecommand.h"
#include "stderrprompter.h"
#include "summarytable.h"
#ifdef PLANOX_WITH_PDF
#include "report/pdfreport.h"
#endif

#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "model/validation.h"
#include "project/projectfile.h"
#include "report/printfile.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

const char kUsage[] =
    "usage:\n"
    "  planox-cli design PROJECT.plx [--report FILE] [--summary]\n"
    "  planox-cli print  PROJECT.plx --output FILE [--sections input,elastic,ultimate] [--pdf]\n"
    "  planox-cli size   PROJECT.plx [--top N] [--json]\n";

int usageError(const QString& problem) { return usageError(problem, kUsage); }

// Shows the reader's message itself, so a caller that gets nothing back only has to return its
// exit code.
std::optional<FormState> loadProject(const QString& path, Prompter& prompter) {
    QString message;
    std::optional<FormState> form = readProjectFile(path, &message);
    if (!form)
        prompter.showMessage(message, kAppTitle);
    return form;
}

// There is no default case, so a compiler that warns about unhandled enumerators points at an
// outcome added later.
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

int designCommand(QStringList arguments) {
    // --summary takes no value: it also prints the utilisation of every check on standard output.
    const bool summary = takeFlag(arguments, u"--summary"_qs);
    QString problem;
    const std::optional<Options> options = parseOptions(arguments, {u"--report"_qs}, &problem);
    if (!options)
        return usageError(problem);
    StderrPrompter prompter;
    std::optional<FormState> form = loadProject(options->project, prompter);
    if (!form)
        return kExitUsage;
    Design design(prompter);
    // The fallback name applies only when --report is absent.
    const RunOutcome outcome = runDesign(design, *form, options->values.value(u"--report"_qs, kReportFileName));
    // The table reads the input and state that runDesign left in the design, so it comes after the
    // run and only for outcomes with a report.
    if (summary && hasReport(outcome))
        printUtilisationTable(utilisationSummary(design.input, design.state));
    return exitCodeOf(outcome);
}

// Names must match exactly and blanks are not trimmed: "input,,ultimate" selects two sections,
// while "input, elastic" is refused for " elastic". A list of commas alone selects nothing and is
// no error.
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
            *problem = u"unknown section "_qs + name + u" (input, elastic, ultimate)";
            return std::nullopt;
        }
    }
    return sections;
}

int printCommand(QStringList arguments) {
    // --pdf takes no value: the output is then a PDF report instead of the text print file.
    const bool pdf = takeFlag(arguments, u"--pdf"_qs);
#ifndef PLANOX_WITH_PDF
    if (pdf)
        return usageError(u"this build has no PDF output"_qs);
#endif
    QString problem;
    const std::optional<Options> options =
        parseOptions(arguments, {u"--output"_qs, u"--sections"_qs}, &problem);
    if (!options)
        return usageError(problem);
    const QString output = options->values.value(u"--output"_qs);
    // A missing option yields an empty string too, so this one test covers both cases.
    if (output.isEmpty())
        return usageError(u"print needs --output FILE"_qs);

    StderrPrompter prompter;
    std::optional<FormState> form = loadProject(options->project, prompter);
    if (!form)
        return kExitUsage;
    // The project's own ticks are the default. --sections replaces them rather than adding to
    // them: with elastic ticked, "--sections input" prints the input section alone.
    PrintSections sections = PrintSections::ticked(form->print);
    if (options->values.contains(u"--sections"_qs)) {
        const std::optional<PrintSections> chosen = parseSections(options->values.value(u"--sections"_qs), &problem);
        if (!chosen)
            return usageError(problem);
        sections = *chosen;
    }

    // As PRINT TABLES does, the inputs are validated before anything is printed.
    Design design(prompter);
    if (!validateInputs(design, *form))
        return kExitInputInvalid;
    PrintOutcome outcome = PrintOutcome::NothingChosen;
#ifdef PLANOX_WITH_PDF
    // The else before the #endif takes the writePrintFile call as its branch; without PDF support
    // that call stands alone and always runs.
    if (pdf) {
        outcome = sections.any() ? writePdfFile(design, *form, output, sections, QFileInfo(options->project).fileName())
                                 : PrintOutcome::NothingChosen;
    } else
#endif
        outcome = writePrintFile(design, *form, output, sections);
    switch (outcome) {
    case PrintOutcome::NothingChosen:
        prompter.showMessage(u"no section chosen: nothing printed"_qs, kAppTitle);
        return kExitAcceptable;
    case PrintOutcome::Written:
        // The file has been written in either case; the exit code still tells a script that the
        // design is out of scope.
        return design.state.outOfScope ? kExitOutOfScope : kExitAcceptable;
    case PrintOutcome::NotComputable:
        return kExitInputInvalid;
    case PrintOutcome::NotWritten:
        return kExitUsage;
    }
    return kExitUsage;
}

} // namespace

int runCommand(const QStringList& arguments) {
    if (arguments.isEmpty())
        return usageError(u"no command given"_qs);
    // The list is passed on whole, so each command receives its own name as the first argument.
    const QString& command = arguments.first();
    if (command == u"design")
        return designCommand(arguments);
    if (command == u"size")
        return sizeCommand(arguments);
    if (command == u"print")
        return printCommand(arguments);
    // Help that was asked for goes to standard output and counts as success, unlike a usage error.
    if (command == u"--help" || command == u"-h") {
        std::fputs(kUsage, stdout);
        return kExitAcceptable;
    }
    return usageError(u"unknown command "_qs + command);
}
