#include "sizecommand.h"

#include "commands.h"
#include "options.h"
#include "stderrprompter.h"

#include "files/standardstreams.h"
#include "model/application.h"
#include "model/formstate.h"
#include "project/projectfile.h"
#include "sizing/sizing.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

constexpr int kDefaultCount = 10;

std::optional<int> countOf(const Options& options, QString* problem) {
    if (!options.values.contains(u"--top"_qs))
        return kDefaultCount;
    bool ok = false;
    const int count = options.value(u"--top"_qs).toInt(&ok);
    if (!ok || count < 1) {
        *problem = u"--top needs a whole number of at least 1"_qs;
        return std::nullopt;
    }
    return count;
}

// One section as an element of the JSON array, indented as QJsonDocument indents an array.
QByteArray jsonElementOf(const SizedSection& section) {
    const SectionChoice& c = section.choice;
    const QJsonObject object{
        {u"plateWidth"_qs, c.plateWidth}, {u"plateThickness"_qs, c.plateThickness}, {u"angle"_qs, c.angle},
        {u"topBar"_qs, c.topBar},         {u"diagonalBar"_qs, c.diagonalBar},       {u"bottomBar"_qs, c.bottomBar},
        {u"weight"_qs, section.weight},   {u"governing"_qs, section.governing}};
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    text.chop(1); // the document's closing line end
    text.replace("\n", "\n    ");
    return "    " + text;
}

QString column(const QString& text, int width) { return text.leftJustified(width); }

// The members as their lists show them: plate width in cm, thickness and bars in mm.
QString tableHeader() {
    return column(u"rank"_qs, 6) + column(u"kg/m"_qs, 10) + column(u"plate"_qs, 7) + column(u"thick"_qs, 7) +
           column(u"angle"_qs, 12) + column(u"top"_qs, 7) + column(u"web"_qs, 5) + column(u"bottom"_qs, 8) +
           u"ratio  governing\n";
}

QString tableRow(int rank, const SizedSection& section) {
    FormState form;
    section.choice.applyTo(form);
    return column(QString::number(rank), 6) + column(QString::number(section.weight, 'f', 3), 10) +
           column(form.selectedText(List::PlateWidth), 7) + column(form.selectedText(List::PlateThickness), 7) +
           column(form.selectedText(List::Angle), 12) + column(form.selectedText(List::TopBar), 7) +
           column(form.selectedText(List::DiagonalBar), 5) + column(form.selectedText(List::BottomBar), 8) +
           column(QString::number(section.governingRatio, 'f', 3), 7) + section.governing + u"\n";
}

} // namespace

int sizeCommand(const Options& options) {
    QString problem;
    const std::optional<int> count = countOf(options, &problem);
    if (!count)
        return usageError(problem);
    const bool json = options.has(u"--json"_qs);

    StderrPrompter prompter;
    QString message;
    const std::optional<FormState> form = readProjectFile(options.project, &message);
    if (!form) {
        prompter.showMessage(message, kAppTitle);
        return kExitUsage;
    }

    SizingOptions sizing;
    sizing.count = *count;
    int written = 0;
    sizing.sectionFound = [&](const SizedSection& section) {
        if (json)
            standardstreams::writeOut((written == 0 ? "[\n" : ",\n") + jsonElementOf(section));
        else
            standardstreams::writeOut(
                ((written == 0 ? tableHeader() : QString()) + tableRow(written + 1, section)).toUtf8());
        ++written;
    };
    const SizingResult result = sizeJoist(*form, sizing);
    if (result.status == SizingStatus::InputInvalid) {
        for (const QString& text : result.messages)
            prompter.showMessage(text, kAppTitle);
        return kExitInputInvalid;
    }
    if (json)
        standardstreams::writeOut(written == 0 ? "[\n]\n" : "\n]\n");
    if (written == 0) {
        standardstreams::writeErr("planox-cli: no section of the member lists passes validation and every check\n");
        return kExitNotAcceptable;
    }
    return kExitAcceptable;
}
