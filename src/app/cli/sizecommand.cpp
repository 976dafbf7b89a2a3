/*
 * Parses the command's words, reads the project, asks sizeJoist for the wanted number of sections
 * and prints them as a table or as JSON. Results go to standard output and messages to standard
 * error, so the output can be piped on its own. The exit code tells a usage or read failure,
 * invalid input and an empty result apart from success.
 */
#include "sizecommand.h"

#include "commands.h"
#include "options.h"
#include "stderrprompter.h"

#include "model/formstate.h"
#include "project/projectfile.h"
#include "sizing/sizing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <optional>

namespace {

constexpr int kDefaultCount = 10;

const char kSizeUsage[] = "usage:\n"
                          "  planox-cli size PROJECT.plx [--top N] [--json]\n";

struct SizeOptions {
    QString project;
    int count = kDefaultCount;
    bool json = false;
};

// The arguments come by value because takeFlag removes words from them. --json has to go before
// parseOptions runs, which would refuse it as an unknown option.
std::optional<SizeOptions> parseSizeOptions(QStringList arguments, QString* problem) {
    SizeOptions size;
    size.json = takeFlag(arguments, u"--json"_qs);
    const std::optional<Options> options = parseOptions(arguments, {u"--top"_qs}, problem);
    if (!options)
        return std::nullopt;
    size.project = options->project;
    if (options->values.contains(u"--top"_qs)) {
        bool ok = false;
        size.count = options->values.value(u"--top"_qs).toInt(&ok);
        // toInt clears ok for text that is no integer or does not fit an int, so "abc" and "2.5"
        // fail there, while "0" converts and fails the lower bound.
        if (!ok || size.count < 1) {
            *problem = u"--top needs a whole number of at least 1"_qs;
            return std::nullopt;
        }
    }
    return size;
}

void writeOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The choice's fields are written as they are stored, whereas tableOf turns them into the texts of
// the member lists. No sections give an empty array.
QString jsonOf(const QList<SizedSection>& sections) {
    QJsonArray array;
    for (const SizedSection& section : sections) {
        const SectionChoice& c = section.choice;
        array.append(QJsonObject{{u"plateWidth"_qs, c.plateWidth},
                                 {u"plateThickness"_qs, c.plateThickness},
                                 {u"angle"_qs, c.angle},
                                 {u"topBar"_qs, c.topBar},
                                 {u"diagonalBar"_qs, c.diagonalBar},
                                 {u"bottomBar"_qs, c.bottomBar},
                                 {u"weight"_qs, section.weight},
                                 {u"governing"_qs, section.governing}});
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// The members as their lists show them: plate width in cm, thickness and bars in mm.
QString tableOf(const QList<SizedSection>& sections) {
    // leftJustified pads but does not cut, so a text longer than its column pushes the rest of
    // that row to the right.
    auto column = [](const QString& text, int width) { return text.leftJustified(width); };
    QString table = column(u"rank"_qs, 6) + column(u"kg/m"_qs, 10) + column(u"plate"_qs, 7) + column(u"thick"_qs, 7) +
                    column(u"angle"_qs, 12) + column(u"top"_qs, 7) + column(u"web"_qs, 5) + column(u"bottom"_qs, 8) +
                    u"ratio  governing\n";
    int rank = 0;
    for (const SizedSection& section : sections) {
        // The form serves only to look up texts: applying the choice selects its entries, and
        // selectedText reads them back. A new one for each section keeps rows independent.
        FormState form;
        section.choice.applyTo(form);
        table += column(QString::number(++rank), 6) + column(QString::number(section.weight, 'f', 3), 10) +
                 column(form.selectedText(List::PlateWidth), 7) + column(form.selectedText(List::PlateThickness), 7) +
                 column(form.selectedText(List::Angle), 12) + column(form.selectedText(List::TopBar), 7) +
                 column(form.selectedText(List::DiagonalBar), 5) + column(form.selectedText(List::BottomBar), 8) +
                 column(QString::number(section.governingRatio, 'f', 3), 7) + section.governing + u"\n";
    }
    return table;
}

} // namespace

int sizeCommand(const QStringList& arguments) {
    QString problem;
    const std::optional<SizeOptions> options = parseSizeOptions(arguments, &problem);
    if (!options)
        return usageError(problem, kSizeUsage);

    StderrPrompter prompter;
    QString message;
    const std::optional<FormState> form = readProjectFile(options->project, &message);
    if (!form) {
        prompter.showMessage(message, kAppTitle);
        return kExitUsage;
    }

    SizingOptions sizing;
    sizing.count = options->count;
    const SizingResult result = sizeJoist(*form, sizing);
    if (result.status == SizingStatus::InputInvalid) {
        for (const QString& text : result.messages)
            prompter.showMessage(text, kAppTitle);
        return kExitInputInvalid;
    }

    // JSON is written even without sections, so a reading program still gets a valid document; the
    // table is left out then, header included.
    if (options->json)
        writeOut(jsonOf(result.sections));
    else if (!result.sections.isEmpty())
        writeOut(tableOf(result.sections));
    if (result.sections.isEmpty()) {
        std::fputs("planox-cli: no section of the member lists passes validation and every check\n", stderr);
        return kExitNotAcceptable;
    }
    return kExitAcceptable;
}
