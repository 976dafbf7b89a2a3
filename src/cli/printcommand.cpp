// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "options.h"
#include "pdfpainter.h"
#include "stderrprompter.h"

#include "design/design.h"
#include "design/validateall.h"
#include "files/standardstreams.h"
#include "report/printfile.h"
#include "text/visibletext.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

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

// planox-cli print: the sections chosen (or ticked in the project) printed into a file as PRINT
// TABLES prints them, or with --pdf as a PDF report.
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

static const HandlerEntry kPrint("print", printCommand);
