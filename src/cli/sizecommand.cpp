// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizecommand.h"

#include "commands.h"
#include "options.h"
#include "stderrprompter.h"

#include "exports/recordwriter.h"
#include "files/standardstreams.h"
#include "model/application.h"
#include "model/formstate.h"
#include "project/projectfile.h"
#include "sizing/floorcost.h"
#include "sizing/sectionrecord.h"
#include "sizing/sizing.h"
#include "tables/tableaxes.h"
#include "text/boundednumber.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDefaultCount = 10;

// Steel and cost per m² of floor of a section, for the project's joist spacing (cm) and an
// optional price per kg of steel.
struct FloorShare {
    double spacing = 0;
    std::optional<double> price;

    double weightPerArea(const SizedSection& section) const {
        return floorcost::weightPerArea(section.weight, spacing);
    }
    std::optional<double> costPerArea(const SizedSection& section) const {
        if (!price)
            return std::nullopt;
        return floorcost::costPerArea(weightPerArea(section), *price);
    }
};

// The keys of an element of the JSON array: the section's block, then its share of the floor.
QByteArrayList jsonColumns() { return sectionrecord::keys() + QByteArrayList{"weightPerArea", "costPerArea"}; }

void writeRecord(RecordWriter& writer, const SizedSection& section, const FloorShare& share) {
    writer.beginRecord();
    sectionrecord::write(writer, &section);
    writer.number(share.weightPerArea(section));
    writer.number(share.costPerArea(section));
    writer.endRecord();
}

QString column(const QString& text, int width) { return text.leftJustified(width); }

// A cost per m² of floor takes the digits of any currency's prices.
constexpr int kCostWidth = 14;

// The members as their lists show them: plate width in cm, thickness and bars in mm; the cost per
// m² of floor only with a price.
QString tableHeader(const FloorShare& share) {
    return column(u"rank"_s, 6) + column(u"kg/m"_s, 10) + column(u"kg/m²"_s, 10) +
           (share.price ? column(u"cost/m²"_s, kCostWidth) : QString()) + column(u"plate"_s, 7) +
           column(u"thick"_s, 7) + column(u"angle"_s, 12) + column(u"top"_s, 7) + column(u"web"_s, 5) +
           column(u"bottom"_s, 8) + u"ratio  governing\n";
}

QString tableRow(int rank, const SizedSection& section, const FloorShare& share) {
    FormState form;
    section.choice.applyTo(form);
    const std::optional<double> cost = share.costPerArea(section);
    return column(QString::number(rank), 6) + column(boundedNumber(section.weight, 3, 9), 10) +
           column(boundedNumber(share.weightPerArea(section), 2, 9), 10) +
           (cost ? column(boundedNumber(*cost, 2, kCostWidth - 2), kCostWidth) : QString()) +
           column(form.selectedText(List::PlateWidth), 7) + column(form.selectedText(List::PlateThickness), 7) +
           column(form.selectedText(List::Angle), 12) + column(form.selectedText(List::TopBar), 7) +
           column(form.selectedText(List::DiagonalBar), 5) + column(form.selectedText(List::BottomBar), 8) +
           column(boundedNumber(section.governingRatio, 3, 6), 7) + section.governing + u"\n";
}

} // namespace

int sizeCommand(const Options& options) {
    // The table has read and bounded the numbers.
    const int count = int(options.number(u"--top"_s).value_or(kDefaultCount));
    const bool json = options.has(u"--json"_s);
    FloorShare share;
    share.price = options.number(u"--price"_s);

    StderrPrompter prompter;
    QString message;
    const std::optional<FormState> form = readProjectFile(options.project, &message);
    if (!form) {
        prompter.showMessage(message, kAppTitle);
        return kExitUsage;
    }
    share.spacing = tableaxes::fieldValue(*form, Field::Spacing);

    // Both forms stream through one buffer as the sections are found, lightest first.
    ExportSink sink([](QByteArrayView bytes) { return standardstreams::writeOut(bytes.toByteArray()); });
    std::optional<RecordWriter> writer;
    if (json)
        writer.emplace(sink, RecordWriter::Format::Json, jsonColumns());
    SizingOptions sizing;
    sizing.count = count;
    int written = 0;
    sizing.sectionFound = [&](const SizedSection& section) {
        if (writer)
            writeRecord(*writer, section, share);
        else
            sink.append(
                ((written == 0 ? tableHeader(share) : QString()) + tableRow(written + 1, section, share)).toUtf8());
        ++written;
    };
    const SizingResult result = sizeJoist(*form, sizing);
    if (result.status == SizingStatus::InputInvalid) {
        for (const QString& text : result.messages)
            prompter.showMessage(text, kAppTitle);
        return kExitInputInvalid;
    }
    if (writer)
        writer->finish();
    sink.flush();
    if (written == 0) {
        standardstreams::writeErr("planox-cli: no section of the member lists passes validation and every check\n");
        return kExitNotAcceptable;
    }
    return kExitAcceptable;
}

static const HandlerEntry kSize("size", sizeCommand);
