// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "options.h"
#include "pdfpainter.h"
#include "stderrprompter.h"

#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "files/standardstreams.h"
#include "floor/calculationbook.h"
#include "floor/floorfile.h"
#include "floor/floorlock.h"
#include "floor/floorschedule.h"
#include "floor/floorsizing.h"
#include "floor/markname.h"
#include "floor/scheduleexport.h"
#include "model/application.h"
#include "model/numberreader.h"
#include "project/projectfile.h"
#include "tables/sectionnames.h"
#include "tables/tableaxes.h"
#include "text/visibletext.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Returns the exit code so that a caller can report and leave in one statement; callers that
// return something else ignore it.
int fail(const QString& message) {
    StderrPrompter prompter;
    prompter.showMessage(message, kAppTitle);
    return kExitUsage;
}

// The output must not be the input it is made from.
bool namesInput(const QString& output, const QString& input) {
    if (OutputFile::namesStandardOutput(output) || !isSameFile(output, input))
        return false;
    standardstreams::writeErr("planox-cli: " + filemessage::shownPath(output).toUtf8() +
                              " is an input of the command; it is kept as it is and nothing is written\n");
    return true;
}

// The reason has already been shown when this returns nothing, so callers just return kExitUsage
// without a message of their own.
std::optional<FloorDocument> readFloor(const QString& path) {
    QString message;
    std::optional<FloorDocument> floor = readFloorFile(path, &message);
    if (!floor)
        fail(message);
    return floor;
}

// The mark's place in the floor; -1, said on standard error, when the floor has no such mark.
qsizetype markIndex(const FloorDocument& floor, const QString& name) {
    const qsizetype index = floor.indexOf(name);
    // The name comes straight from the command line, so its control characters are made visible
    // before it is printed.
    if (index < 0)
        standardstreams::writeErr("planox-cli: the floor has no mark " + withVisibleControls(name).toUtf8() + '\n');
    return index;
}

int saveFloor(const QString& path, const FloorDocument& floor) {
    QString message;
    if (!saveFloorFile(path, floor, &message))
        return fail(message);
    return kExitAcceptable;
}

// A whole number read as every numeric option is, with the fields' syntax.
std::optional<int> wholeOf(const QString& text, int least, int most) {
    // The range is tested before the cast, so int() only sees values between two ints. The negated
    // form also refuses NaN, for which both comparisons are false. With limits 1 and 1000, 2.5
    // fails the floor test and 1001 the range.
    const std::optional<double> value = readWholeNumber(text);
    if (!value || !(*value >= least && *value <= most) || *value != std::floor(*value))
        return std::nullopt;
    return int(*value);
}

std::optional<int> countOf(const QString& text) { return wholeOf(text, 1, kLargestMarkCount); }

// Expects the floor and project paths as the first two arguments. Everything that can be judged
// without the floor is checked first, then the floor is read, changed and saved under its lock, so
// a refused command leaves the floor file as it was.
int addMark(const QStringList& arguments, const QHash<QString, QString>& values, const QSet<QString>& flags) {
    const QString& floorPath = arguments[0];
    const QString& projectPath = arguments[1];
    const QString name = values.value(u"--mark"_s);
    if (!values.contains(u"--mark"_s))
        return usageError(u"floor add needs --mark NAME"_s);
    QString problem;
    if (!markname::isValid(name, &problem))
        return usageError(u"--mark: a mark name is 1 to 16 letters, digits, - or _"_s);
    int count = 1;
    if (values.contains(u"--count"_s)) {
        const std::optional<int> given = countOf(values.value(u"--count"_s));
        if (!given)
            return usageError(u"--count needs a whole number from 1 to 100000"_s);
        count = *given;
    }
    // The floor is the output here and the project the input, so the floor path goes first.
    if (namesInput(floorPath, projectPath))
        return kExitUsage;
    QString message;
    const std::optional<FormState> form = readProjectFile(projectPath, &message);
    if (!form)
        return fail(message);

    // The lock is taken before the floor is read and lives until the function returns. Locking
    // only around the save would let two runs start from the same old floor, and the later save
    // would drop the mark added by the other.
    FloorLock lock(floorPath);
    if (!lock.acquire(&message))
        return fail(message);
    FloorDocument floor;
    // A floor that does not exist yet starts empty, so the first mark creates it. One that exists
    // but cannot be read ends the command; going on would overwrite it with a floor holding only
    // the new mark.
    if (QFileInfo::exists(floorPath)) {
        const std::optional<FloorDocument> read = readFloor(floorPath);
        if (!read)
            return kExitUsage;
        floor = *read;
    }
    const qsizetype index = floor.indexOf(name);
    const FloorMark mark{name, count, *form};
    if (index >= 0) {
        if (!flags.contains(u"--replace"_s)) {
            standardstreams::writeErr("planox-cli: the floor already has a mark " + floor.marks[index].name.toUtf8() +
                                      "; --replace puts the new one in its place\n");
            return kExitUsage;
        }
        // The mark keeps its place in the list, but nothing of the old one is carried over:
        // replacing a mark of count 12 without --count leaves a count of 1.
        floor.marks[index] = mark;
    } else {
        // Only an added mark makes the floor longer, so the limit is not tested for a replacement,
        // which still works in a full floor.
        if (floor.marks.size() >= kMostMarks)
            return fail(u"تير ريزي بيش از 1000 تير نميتواند داشته باشد"_s);
        floor.marks << mark;
    }
    return saveFloor(floorPath, floor);
}

// The lock spans reading and saving for the same reason as in addMark. Unlike there, a missing
// floor file is not taken as an empty floor but goes to readFloor. The unnamed parameters keep the
// signature that the floor commands share.
int removeMark(const QStringList& arguments, const QHash<QString, QString>&, const QSet<QString>&) {
    const QString& floorPath = arguments[0];
    QString message;
    FloorLock lock(floorPath);
    if (!lock.acquire(&message))
        return fail(message);
    std::optional<FloorDocument> floor = readFloor(floorPath);
    if (!floor)
        return kExitUsage;
    const qsizetype index = markIndex(*floor, arguments[1]);
    if (index < 0)
        return kExitUsage;
    floor->marks.removeAt(index);
    return saveFloor(floorPath, *floor);
}

// Takes no lock, since the floor is only read and the result goes to another file.
int extractMark(const QStringList& arguments, const QHash<QString, QString>& values, const QSet<QString>&) {
    const QString& floorPath = arguments[0];
    const QString output = values.value(u"--output"_s);
    // An empty value is refused together with a missing option, as both give an empty string here.
    if (output.isEmpty())
        return usageError(u"floor extract needs --output PROJECT.plx"_s);
    if (namesInput(output, floorPath))
        return kExitUsage;
    const std::optional<FloorDocument> floor = readFloor(floorPath);
    if (!floor)
        return kExitUsage;
    const qsizetype index = markIndex(*floor, arguments[1]);
    if (index < 0)
        return kExitUsage;
    QString message;
    // Only the mark's form goes into the project; its name and count stay behind in the floor.
    if (!saveProjectFile(output, floor->marks[index].form, &message))
        return fail(message);
    return kExitAcceptable;
}

// The chain stops at the first step that fails. The error text is fetched before discard(), while
// it still describes that step, and the caller turns false into its exit code.
bool writeOutput(const QString& path, const QByteArray& bytes) {
    OutputFile file(path);
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    fail(filemessage::notWritten(path, file.errorText()));
    file.discard();
    return false;
}

int scheduleFloor(const QStringList& arguments, const QHash<QString, QString>& values, const QSet<QString>& flags) {
    const QString& floorPath = arguments[0];
    // Refused here because the choice of format further down tests --json first and would silently
    // ignore --csv.
    if (flags.contains(u"--csv"_s) && flags.contains(u"--json"_s))
        return usageError(u"--csv and --json cannot both be given"_s);
    std::optional<double> price;
    if (values.contains(u"--price"_s)) {
        QString problem;
        price = tableaxes::priceOf(values.value(u"--price"_s), &problem);
        if (!price)
            return usageError(u"--price "_s + problem);
    }
    const QString output = values.value(u"--output"_s, u"-"_s);
    if (namesInput(output, floorPath))
        return kExitUsage;
    const std::optional<FloorDocument> floor = readFloor(floorPath);
    if (!floor)
        return kExitUsage;
    // A price on the command line wins; the floor's own setting is used only when --price was not
    // given.
    if (!price)
        price = floor->settings.price();

    const FloorSchedule schedule = computeSchedule(*floor, price);
    // A refusal's message can have several lines, and each gets the mark's name in front, so a
    // line still tells which mark it belongs to when picked out alone. These lines go to standard
    // error and stay out of the exported bytes.
    for (const ScheduleRow& row : schedule.rows)
        if (row.verdict == MarkVerdict::Refused)
            for (const QString& line : row.message.split(u'\n'))
                standardstreams::writeErr("planox-cli: mark " + row.mark.toUtf8() + ": " + line.toUtf8() + '\n');
    QByteArray bytes;
    if (flags.contains(u"--json"_s))
        bytes = scheduleexport::json(schedule, floor->settings);
    else if (flags.contains(u"--csv"_s))
        bytes = scheduleexport::csv(schedule);
    else
        bytes = scheduleexport::text(schedule, floor->settings);
    if (!writeOutput(output, bytes))
        return kExitUsage;
    // The schedule has been written by now even if marks do not pass; only the exit code tells the
    // two cases apart.
    return schedule.allPass() ? kExitAcceptable : kExitNotAcceptable;
}

// The widths 18, 6, 8 and 34 match the heading in sizeFloorCommand and have to change with it. A
// mark name of the longest accepted length, 16, still leaves two spaces before the type. Types are
// counted from 0 inside and shown from 1, so type 0 prints as 1.
QString sizingLine(const SizedMark& mark) {
    const SectionNames names = SectionNames::of(mark.section.choice);
    return mark.name.leftJustified(18) + QString::number(mark.type + 1).leftJustified(6) +
           tableaxes::shownNumber(mark.height).leftJustified(8) +
           QStringList{names.plate, names.angle, names.topBar, names.diagonalBar, names.bottomBar}
               .join(u' ')
               .leftJustified(34) +
           QString::number(mark.section.weight, 'f', 3) + u'\n';
}

// Works on a copy: sizeFloor returns a new floor, which is saved to the output, while the input
// floor stays unchanged. Options are checked before the floor is read, so a mistyped value costs
// no search.
int sizeFloorCommand(const QStringList& arguments, const QHash<QString, QString>& values, const QSet<QString>&) {
    const QString& floorPath = arguments[0];
    const QString output = values.value(u"--output"_s);
    if (output.isEmpty())
        return usageError(u"floor size needs --output NEW.plxf"_s);
    FloorSizingRequest request;
    if (values.contains(u"--types"_s)) {
        const std::optional<int> types = wholeOf(values.value(u"--types"_s), 1, kMostMarks);
        if (!types)
            return usageError(u"--types needs a whole number from 1 to "_s + QString::number(kMostMarks));
        request.types = *types;
    }
    if (values.contains(u"--heights"_s)) {
        QString problem;
        const std::optional<QList<double>> heights =
            tableaxes::valuesOf(values.value(u"--heights"_s), Field::JoistHeight, &problem);
        if (!heights)
            return usageError(u"--heights "_s + problem);
        request.heights = *heights;
    }
    if (namesInput(output, floorPath))
        return kExitUsage;
    const std::optional<FloorDocument> floor = readFloor(floorPath);
    if (!floor)
        return kExitUsage;

    const FloorSizing sizing = sizeFloor(*floor, request);
    // Nothing is saved in this case. A proven result means that no such set of types exists, while
    // an unproven one only means that the search reached its work bound, so the two messages must
    // not be merged.
    if (!sizing.feasible) {
        const QByteArray types = QByteArray::number(request.types);
        if (sizing.proven)
            standardstreams::writeErr("planox-cli: no " + types +
                                      " types pass every mark that some section passes; nothing written\n");
        else
            standardstreams::writeErr("planox-cli: no way to give every mark one of " + types +
                                      " types was found within the search's work bound; nothing written\n");
        return kExitNotAcceptable;
    }
    // A mark that no section passes does not stop the command: the floor is still saved with that
    // mark's old section, the reasons go to standard error, and the exit code becomes 1.
    bool everyMarkSized = true;
    QString table = u"mark              type  height  section                           kg/m\n"_s;
    for (const SizedMark& mark : sizing.marks) {
        if (mark.sized) {
            table += sizingLine(mark);
            continue;
        }
        everyMarkSized = false;
        standardstreams::writeErr("planox-cli: no section passes mark " + mark.name.toUtf8() +
                                  "; it keeps its section\n");
        for (const QString& line : mark.messages)
            standardstreams::writeErr("planox-cli: mark " + mark.name.toUtf8() + ": " + line.toUtf8() + '\n');
    }
    table += u"types: "_s + QString::number(sizing.typeCount) + u", steel: " + QString::number(sizing.steel, 'f', 1) +
             u" kg\n";
    // The claim of being the lightest is made only for a proven result; otherwise the text gives
    // the bounds that the search worked within. Without a positive limit on types neither line
    // appears.
    if (request.types > 0) {
        if (sizing.proven)
            table += u"the lightest with at most "_s + QString::number(request.types) +
                     (request.types == 1 ? u" type"_s : u" types"_s) + u" (proven: " + QString::number(sizing.sizings) +
                     u" sizing searches of at most " + QString::number(request.mostSizings) + u")\n";
        else
            table += u"the best found within the work bound of "_s + QString::number(request.mostSizings) +
                     u" sizing searches and " + QString::number(request.mostBranches) +
                     u" branches; not proven the lightest\n";
    }

    QString message;
    // The lock guards the output, not the floor that was read, and is acquired only after the
    // search, so a long search does not hold it. For standard output the first test is false and
    // acquire() is not called.
    FloorLock lock(output);
    if (!OutputFile::namesStandardOutput(output) && !lock.acquire(&message))
        return fail(message);
    // Saving comes before the summary, so a failed save never prints a table that describes a
    // floor which was not written.
    const int saved = saveFloor(output, sizing.floor);
    if (saved != kExitAcceptable)
        return saved;
    // A new floor written to standard output keeps it to itself: the summary goes beside it.
    if (OutputFile::namesStandardOutput(output))
        standardstreams::writeErr(table.toUtf8());
    else
        standardstreams::writeOut(table.toUtf8());
    return everyMarkSized ? kExitAcceptable : kExitNotAcceptable;
}

// Follows scheduleFloor's order: options first, then the check that the output is not the floor
// itself, then reading. A price from the command line again goes before the floor's own.
int bookFloor(const QStringList& arguments, const QHash<QString, QString>& values, const QSet<QString>&) {
    const QString& floorPath = arguments[0];
    const QString output = values.value(u"--output"_s);
    if (output.isEmpty())
        return usageError(u"floor book needs --output BOOK.pdf"_s);
    std::optional<double> price;
    if (values.contains(u"--price"_s)) {
        QString problem;
        price = tableaxes::priceOf(values.value(u"--price"_s), &problem);
        if (!price)
            return usageError(u"--price "_s + problem);
    }
    if (namesInput(output, floorPath))
        return kExitUsage;
    const std::optional<FloorDocument> floor = readFloor(floorPath);
    if (!floor)
        return kExitUsage;
    if (!price)
        price = floor->settings.price();
    // Every footer names the floor: by its own name, else by its file's.
    const QString heading = floor->settings.value(u"name").value_or(QFileInfo(floorPath).fileName());
    StderrPrompter prompter;
    // The painter is passed in as a function, so writeCalculationBook receives the PDF drawing
    // from this command.
    const BookOutcome outcome = writeCalculationBook(*floor, heading, price, output, pdfpainter::paintBook, prompter);
    if (!outcome.written)
        return kExitUsage;
    // The book is already written at this point; marks that do not pass are named with their
    // verdict and messages, and the command then ends with 1 instead of 0.
    for (const BookMark& mark : outcome.notPassing) {
        standardstreams::writeErr("planox-cli: mark " + mark.name.toUtf8() + " does not pass (" +
                                  scheduleexport::verdictName(mark.verdict).toUtf8() + ")\n");
        for (const QString& line : mark.messages)
            standardstreams::writeErr("planox-cli: mark " + mark.name.toUtf8() + ": " + line.toUtf8() + '\n');
    }
    return outcome.allPass() ? kExitAcceptable : kExitNotAcceptable;
}

// The floor's commands as the command table declares them: a floor of joist marks in one file.
int floorAdd(const Options& options) { return addMark(options.arguments, options.values, options.flags); }
// These wrappers give each command the CommandHandler signature by handing on the three parts of
// Options that the functions above work with.
int floorRemove(const Options& options) { return removeMark(options.arguments, options.values, options.flags); }
int floorExtract(const Options& options) { return extractMark(options.arguments, options.values, options.flags); }
int floorSchedule(const Options& options) { return scheduleFloor(options.arguments, options.values, options.flags); }
int floorSize(const Options& options) { return sizeFloorCommand(options.arguments, options.values, options.flags); }
int floorBook(const Options& options) { return bookFloor(options.arguments, options.values, options.flags); }

} // namespace

// The two words with one space form the whole key: handlerOf looks up options.command as one
// string, so a name that differs here would leave runCommand without a handler.
static const HandlerEntry kFloorAdd("floor add", floorAdd);
static const HandlerEntry kFloorRemove("floor remove", floorRemove);
static const HandlerEntry kFloorExtract("floor extract", floorExtract);
static const HandlerEntry kFloorSchedule("floor schedule", floorSchedule);
static const HandlerEntry kFloorSize("floor size", floorSize);
static const HandlerEntry kFloorBook("floor book", floorBook);
