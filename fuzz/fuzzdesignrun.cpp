// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "design/validateall.h"
#include "model/readoperations.h"
#include "report/inputsection.h"
#include "report/printfile.h"
#include "support/recordingprompter.h"
#include "text/codepage.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// What an earlier run left on disk; a run or printout that writes nothing must leave it so.
const QByteArray kEarlierFile = "a file of an earlier run\r\n";

// The bytes as a main window: a first byte choosing the print sections, one byte per list, then
// the field texts as UTF-8 lines. Fields the input does not reach keep their start-up texts, so
// that the fuzzer works near the joists engineers design.
FormState formOf(const std::uint8_t* data, std::size_t size, PrintSections* sections) {
    FormState form = FormState::startup();
    std::size_t at = 0;
    const std::uint8_t choice = size > at ? data[at++] : 0;
    *sections = {(choice & 1) != 0, (choice & 2) != 0, (choice & 4) != 0};
    for (int i = 0; i < kListCount && at < size; ++i, ++at) {
        const int count = int(listEntries(static_cast<List>(i)).size());
        // Mostly a position the list shows (or none), sometimes any small number.
        form.selections[i] = data[at] < 0x80 ? data[at] % (count + 1) - 1 : int(std::int8_t(data[at]));
    }
    if (at < size) {
        const QList<QByteArray> texts =
            QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(size - at)).split('\n');
        for (int i = 0; i < kFieldCount && i < texts.size(); ++i)
            form.texts[i] = QString::fromUtf8(texts[i]);
    }
    return form;
}

void plantEarlierFile(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(kEarlierFile) > 0, path);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a written file: CR LF after each, none holding a line break of its own, and no
// number text that is not a number.
QStringList checkedLines(const QByteArray& bytes) {
    FUZZ_CHECK(bytes.endsWith("\r\n"), QString::fromLatin1(bytes.right(80)));
    QStringList lines = codepage::decode(bytes).split(u"\r\n"_s);
    lines.removeLast();
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), line);
        const QString lower = line.toLower();
        FUZZ_CHECK(!lower.contains(u"nan"_s) && !lower.contains(u"inf"_s), line);
    }
    FUZZ_CHECK(!lines.isEmpty(), QString());
    return lines;
}

// The messages the typed fields of `form` are refused with, in field order, as validation shows
// them before anything else.
QStringList refusalsOf(const FormState& form, QList<Field>* fields) {
    RecordingPrompter prompter;
    Design scratch(prompter);
    FormState copy = form;
    for (int i = 0; i < kFieldCount; ++i) {
        const qsizetype before = prompter.messages.size();
        if (!readField(scratch.input, scratch.prompter, copy, static_cast<Field>(i))) {
            // Every refused field says so.
            FUZZ_CHECK(prompter.messages.size() == before + 1, form.texts[i].left(200));
            fields->append(static_cast<Field>(i));
        }
    }
    return prompter.texts();
}

QString formText(const FormState& form) {
    QStringList parts;
    for (const QString& text : form.texts)
        parts << text.left(100);
    for (int selection : form.selections)
        parts << QString::number(selection);
    return parts.join(u'|');
}

void checkRun(const FormState& original, RunOutcome outcome, const RecordingPrompter& prompter,
              const QByteArray& report) {
    const QString shown = formText(original);
    QList<Field> refusedFields;
    const QStringList refusals = refusalsOf(original, &refusedFields);
    // Validation speaks first, field by field, and gives the focus back to each refused field.
    FUZZ_CHECK(prompter.texts().mid(0, refusals.size()) == refusals, shown);
    FUZZ_CHECK(prompter.focused.mid(0, refusedFields.size()) == refusedFields, shown);
    // A refused field ends the run before any report.
    FUZZ_CHECK(refusals.isEmpty() || outcome == RunOutcome::InputInvalid, shown);
    // The folder is writable.
    FUZZ_CHECK(outcome != RunOutcome::ReportNotWritten, shown);

    if (!hasReport(outcome)) {
        // A run that ends without a report says why, and the earlier report stays as it was.
        FUZZ_CHECK(!prompter.messages.isEmpty(), shown);
        FUZZ_CHECK(report == kEarlierFile, shown);
        return;
    }
    const QStringList lines = checkedLines(report);
    auto endsWithVerdict = [&](const QString& verdict) {
        return lines.last() == verdict && prompter.texts().endsWith(verdict);
    };
    switch (outcome) {
    case RunOutcome::SectionInadequate:
        FUZZ_CHECK(endsWithVerdict(sectionVerdictText()), shown);
        break;
    case RunOutcome::ElasticInadequate:
        FUZZ_CHECK(endsWithVerdict(elasticVerdictText()), shown);
        break;
    case RunOutcome::UltimateInadequate:
        FUZZ_CHECK(endsWithVerdict(ultimateVerdictText()), shown);
        break;
    case RunOutcome::Acceptable:
        FUZZ_CHECK(prompter.messages.isEmpty(), shown);
        break;
    case RunOutcome::OutOfScope:
        FUZZ_CHECK(!prompter.messages.isEmpty(), shown);
        break;
    default:
        break;
    }
}

void checkPrint(Design& design, FormState& form, PrintSections sections, const QString& path,
                RecordingPrompter& prompter) {
    plantEarlierFile(path);
    prompter.clear();
    // As PRINT TABLES does, the dialog opens only for inputs that pass validation.
    if (!validateAll(design, form)) {
        design.state.inputInvalid = false;
        return;
    }
    const PrintOutcome outcome = writePrintFile(design, form, path, sections);
    const QByteArray bytes = contentsOf(path);
    const QString shown = formText(form);
    switch (outcome) {
    case PrintOutcome::Written:
        FUZZ_CHECK(checkedLines(bytes).first() == printRule(), shown);
        break;
    case PrintOutcome::NotComputable:
        FUZZ_CHECK(!prompter.messages.isEmpty() && bytes == kEarlierFile, shown);
        break;
    case PrintOutcome::NothingChosen:
    case PrintOutcome::InputRefused: // only when the printout is to be dropped on a refusal
    case PrintOutcome::NotWritten:
        FUZZ_CHECK(false, shown);
    }
}

} // namespace

// A whole run from any field texts and list positions: it ends, says why when it writes no
// report, leaves the earlier report alone then, and never writes "nan" or "inf"; the same for the
// printout of the chosen sections.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid(), folder.errorString());
    const QString reportPath = folder.filePath(kReportFileName);
    const QString printPath = folder.filePath(kPrintFileName);

    PrintSections sections;
    const FormState original = formOf(data, size, &sections);
    FormState form = original;
    plantEarlierFile(reportPath);

    RecordingPrompter prompter;
    Design design(prompter);
    const RunOutcome outcome = runDesign(design, form, reportPath);
    checkRun(original, outcome, prompter, contentsOf(reportPath));
    if (sections.any())
        checkPrint(design, form, sections, printPath, prompter);
    return 0;
}
