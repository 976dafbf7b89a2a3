// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablecommand.h"

#include "commands.h"
#include "options.h"
#include "stderrprompter.h"

#include "files/standardstreams.h"
#include "model/application.h"
#include "tables/spanreach.h"
#include "tables/spantable.h"
#include "tables/spantableexport.h"
#include "tables/tableaxes.h"
#include "text/boundednumber.h"
#include "text/visibletext.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The request the options describe; none, with the problem in `problem`, for a bad range.
std::optional<SpanTableRequest> requestOf(const Options& options, QString* problem) {
    auto refuse = [problem](const QString& text) -> std::optional<SpanTableRequest> {
        *problem = text;
        return std::nullopt;
    };
    SpanTableRequest request;
    QString why;
    const std::optional<QList<double>> spans = tableaxes::spansOf(options.value(u"--spans"_s), &why);
    if (!spans)
        return refuse(u"--spans "_s + why);
    request.spans = *spans;
    const std::optional<QList<double>> live = tableaxes::valuesOf(options.value(u"--live"_s), Field::LiveLoad, &why);
    if (!live)
        return refuse(u"--live "_s + why);
    request.liveLoads = *live;
    if (options.values.contains(u"--heights"_s)) {
        const std::optional<QList<double>> heights =
            tableaxes::valuesOf(options.value(u"--heights"_s), Field::JoistHeight, &why);
        if (!heights)
            return refuse(u"--heights "_s + why);
        request.heights = *heights;
    }
    request.pricePerKg = options.number(u"--price"_s);
    request.vibration = options.has(u"--vibration"_s);
    const qsizetype searches =
        request.spans.size() * request.liveLoads.size() * std::max<qsizetype>(request.heights.size(), 1);
    if (searches > tableaxes::kMaxSearches)
        return refuse(u"--spans, --live and --heights ask for "_s + QString::number(searches) +
                      u" sizing searches; a table holds at most " + QString::number(tableaxes::kMaxSearches));
    return request;
}

// One of the plain table's grids: a row a span, a column a live load, each cell's text from `text`
// ("—" without a section), every column as wide as its widest entry.
template <typename Text> QString grid(const SpanTable& table, const QString& title, Text text) {
    QList<QStringList> rows;
    rows << (QStringList{u"span m"_s});
    for (double live : table.liveLoads)
        rows.first() << tableaxes::shownNumber(live);
    for (qsizetype s = 0; s < table.spans.size(); ++s) {
        QStringList row{tableaxes::shownNumber(table.spans[s])};
        for (qsizetype l = 0; l < table.liveLoads.size(); ++l) {
            const SpanTableCell& cell = table.cell(s, l);
            row << (cell.section ? text(cell) : u"—"_s);
        }
        rows << row;
    }
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    QString out = title + u"\n";
    for (const QStringList& row : rows) {
        QString line = row[0].leftJustified(widths[0]);
        for (qsizetype c = 1; c < row.size(); ++c)
            line += u"  " + row[c].rightJustified(widths[c]);
        out += line + u"\n";
    }
    return out;
}

// The aligned table of steel per m² of floor, with the height of each section where several
// heights were searched; with a price, a second one of the cost per m² of floor.
QString plainText(const SpanTable& table) {
    const bool heights = table.heights.size() > 1;
    auto weight = [heights](const SpanTableCell& cell) {
        QString text = boundedNumber(cell.weightPerArea, 2);
        if (heights)
            text += u" (" + tableaxes::shownNumber(cell.height) + u")";
        return text;
    };
    QString title = u"steel, kg/m² of floor, for each span (m) and live load (kg/m²)"_s;
    if (heights)
        title += u"; in brackets the joist height in cm"_s;
    if (table.vibration)
        title += u"; every section also passes the floor-vibration estimate"_s;
    QString out = grid(table, title, weight);
    if (table.pricePerKg) {
        out +=
            u"\n"_s +
            grid(table, u"cost per m² of floor at "_s + tableaxes::shownNumber(*table.pricePerKg) + u" per kg of steel",
                 [](const SpanTableCell& cell) { return boundedNumber(*cell.costPerArea, 2); });
    }
    return out;
}

} // namespace

int tableCommand(const Options& options) {
    QString problem;
    const std::optional<SpanTableRequest> asked = requestOf(options, &problem);
    if (!asked)
        return usageError(problem);
    const QString output = options.value(u"--output"_s, u"-"_s);

    StderrPrompter prompter;
    std::optional<FormState> project = projectWriting(options, output, prompter);
    if (!project)
        return kExitUsage;
    SpanTableRequest request = *asked;
    request.project = *project;
    // A span the design itself cannot serve is a bad range, not a cell without a section.
    if (const std::optional<UncomputableSpan> beyond = firstUncomputableSpan(request))
        return usageError(u"--spans "_s + withVisibleControls(options.value(u"--spans"_s)) +
                          u": the design cannot be computed at a span of " + tableaxes::shownNumber(beyond->span) +
                          u" m: " + beyond->reason);
    const SpanTable table = computeSpanTable(request);
    // Each message once: a field of the project refused, or a rule that leaves cells empty.
    for (const QString& message : table.messages)
        prompter.showMessage(message, kAppTitle);
    if (table.status == SizingStatus::InputInvalid)
        return kExitInputInvalid;

    const QByteArray bytes = options.has(u"--csv"_s)    ? spantableexport::csv(table)
                             : options.has(u"--json"_s) ? spantableexport::json(table)
                                                        : plainText(table).toUtf8();
    QString message;
    if (!spantableexport::write(output, bytes, &message)) {
        prompter.showMessage(message, kAppTitle);
        return kExitUsage;
    }
    if (!table.anySection()) {
        // Where a rule left cells empty, its message above says why; only a table whose cells were
        // all searched can say that no section passes.
        // Sections that passed every code check but had no floor-vibration estimate are not the
        // member lists' fault either.
        if (table.vibrationNotMade)
            standardstreams::writeErr("planox-cli: no cell of the table has a section: for sections that pass every "
                                      "code check, " +
                                      estimateNotMadeLine(*table.vibrationNotMade).toUtf8() + "\n");
        else
            standardstreams::writeErr(
                table.messages.isEmpty()
                    ? "planox-cli: no section of the member lists passes in any cell of the table\n"
                    : "planox-cli: no cell of the table has a section\n");
        return kExitNotAcceptable;
    }
    return kExitAcceptable;
}

static const HandlerEntry kTable("table", tableCommand);
