// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/scheduleexport.h"

#include "exports/exportsink.h"
#include "exports/recordwriter.h"
#include "sizing/sectionrecord.h"

using namespace Qt::StringLiterals;

namespace scheduleexport {

namespace {

// The order plate, angle, top, diagonal, bottom bar is the order of the CSV name columns in
// markColumns, so the two must change together. A row without names gives an empty list, which
// callers take to mean that there is no section to show.
QStringList memberNames(const ScheduleRow& row) {
    if (!row.names)
        return {};
    return {row.names->plate, row.names->angle, row.names->topBar, row.names->diagonalBar, row.names->bottomBar};
}

// The keys of a mark: its own, the section's block, then the verdict and the steel. JSON gives the
// members' names as one list, CSV a column each and the totals' columns after the marks'.
QByteArrayList markColumns(RecordWriter::Format format) {
    QByteArrayList list{"mark", "count", "span", "spacing", "height"};
    list += sectionrecord::keys();
    if (format == RecordWriter::Format::Json)
        list << "section";
    else
        list << "plateName"
             << "angleName"
             << "topBarName"
             << "diagonalBarName"
             << "bottomBarName";
    list << "verdict"
         << "weightPerJoist"
         << "weightTotal"
         << "message";
    // These four columns stay last because writeRow skips exactly four values at the end of each
    // CSV mark, and only the totals row fills them.
    if (format == RecordWriter::Format::Csv)
        list << "area"
             << "weightPerArea"
             << "cost"
             << "costPerArea";
    return list;
}

// Values are handed over without their keys, so the calls here must follow the order of
// markColumns for the same format. A value with nothing to show still needs its call, or the later
// ones would land under the wrong key.
void writeRow(RecordWriter& writer, const ScheduleRow& row, RecordWriter::Format format) {
    writer.beginRecord();
    writer.text(row.mark);
    writer.integer(row.count);
    writer.number(row.span);
    writer.number(row.spacing);
    writer.number(row.height);
    // The section block needs both the section and its weight; a missing ratio alone does not drop
    // the block but goes in as NaN.
    if (row.section && row.weight) {
        const SizedSection section{*row.section, *row.weight, row.governing, row.ratio.value_or(qQNaN())};
        sectionrecord::write(writer, &section);
    } else {
        sectionrecord::write(writer, nullptr);
    }
    const QStringList names = memberNames(row);
    if (format == RecordWriter::Format::Json) {
        if (names.isEmpty())
            writer.null();
        else
            writer.texts(names);
    } else {
        // CSV has five name columns, so a row without names still writes five empty texts, where
        // JSON writes one null for its single key.
        for (int i = 0; i < 5; ++i)
            writer.text(i < names.size() ? names[i] : QString());
    }
    writer.text(verdictName(row.verdict));
    writer.number(row.weightPerJoist);
    writer.number(row.weightTotal);
    if (row.verdict == MarkVerdict::Refused)
        writer.text(row.message);
    else
        writer.skip();
    if (format == RecordWriter::Format::Csv)
        for (int i = 0; i < 4; ++i)
            writer.skip();
    writer.endRecord();
}

// A part written at the top level, set one level in: its lines after the first indented by four
// spaces, its closing line end dropped.
QByteArray nested(QByteArray part) {
    // The closing line end has to go before the replacement, or it would turn into a line of four
    // stray spaces. For example, "{\n    x\n}\n" becomes "{\n        x\n    }"; the first line is
    // left alone because it follows its key on the same line.
    if (part.endsWith('\n'))
        part.chop(1);
    part.replace("\n", "\n    ");
    return part;
}

// An absent value shows as "-", so its table cell is never blank; 7.256 with 2 decimals gives
// "7.26".
QString fixed(std::optional<double> value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : u"-"_s;
}

} // namespace

QString verdictName(MarkVerdict verdict) {
    switch (verdict) {
    case MarkVerdict::Passes:
        return u"passes"_s;
    case MarkVerdict::Fails:
        return u"fails"_s;
    case MarkVerdict::Refused:
        return u"refused"_s;
    case MarkVerdict::OutOfScope:
        return u"outOfScope"_s;
    }
    // Reached only by a value outside the four enumerators, which gives a null string.
    return {};
}

QByteArray text(const FloorSchedule& schedule, const FloorSettings& floor) {
    QString out;
    for (const auto& [key, value] : floor.entries())
        out += key + u": " + value + u'\n';
    // Padding never cuts a cell: a 16-letter mark in 18 places leaves two spaces, while a cell
    // longer than its width pushes the rest of its row to the right.
    auto column = [](const QString& cell, int width) { return cell.leftJustified(width); };
    // The widths here are repeated in the row code below and must match it for the table to line
    // up.
    out += column(u"mark"_s, 18) + column(u"count"_s, 7) + column(u"span"_s, 6) + column(u"height"_s, 8) +
           column(u"section"_s, 34) + column(u"verdict"_s, 11) + column(u"ratio"_s, 7) + column(u"kg/m"_s, 8) +
           column(u"kg/joist"_s, 10) + column(u"kg"_s, 11) + u"governing\n";
    for (const ScheduleRow& row : schedule.rows) {
        out += column(row.mark, 18) + column(QString::number(row.count), 7);
        if (row.verdict == MarkVerdict::Refused) {
            // The three dashes fill the span, height and section columns, so the verdict starts
            // after 18 + 7 + 6 + 8 + 34 = 73 places, as in the other rows. The message is copied
            // because replace() edits in place, and its line breaks become "; " to keep the mark
            // on one line.
            out += column(u"-"_s, 6) + column(u"-"_s, 8) + column(u"-"_s, 34) + verdictName(row.verdict) + u": " +
                   QString(row.message).replace(u'\n', u"; "_s) + u'\n';
            continue;
        }
        out += column(fixed(row.span, 2), 6) + column(fixed(row.height, 1), 8) +
               column(memberNames(row).join(u' '), 34) + column(verdictName(row.verdict), 11) +
               column(fixed(row.ratio, 3), 7) + column(fixed(row.weight, 3), 8) +
               column(fixed(row.weightPerJoist, 2), 10) + column(fixed(row.weightTotal, 1), 11) + row.governing + u'\n';
    }
    const ScheduleTotals& t = schedule.totals;
    out += u"joists: "_s + QString::number(t.joists) + u'\n';
    out += u"steel: "_s + QString::number(t.weightTotal, 'f', 1) + u" kg\n";
    out += u"floor area: "_s + QString::number(t.area, 'f', 2) + u" m²\n";
    out += u"steel per m²: "_s + fixed(t.weightPerArea, 2) + u" kg/m²\n";
    if (t.cost) {
        out += u"cost: "_s + QString::number(*t.cost, 'f', 0) + u'\n';
        out += u"cost per m²: "_s + fixed(t.costPerArea, 0) + u'\n';
    }
    return out.toUtf8();
}

QByteArray json(const FloorSchedule& schedule, const FloorSettings& floor) {
    // The three parts, each written by the one writer, set in one object one level in.
    QByteArray floorPart, marksPart, totalsPart;
    {
        ExportSink sink(floorPart);
        const QList<std::pair<QString, QString>> entries = floor.entries();
        // Keys and values both come from the one list of entries, in its order, which keeps each
        // value under its own key.
        QByteArrayList keys;
        for (const auto& entry : entries)
            keys << entry.first.toUtf8();
        RecordWriter writer(sink, RecordWriter::Format::Json, keys, RecordWriter::Shape::Object);
        writer.beginRecord();
        for (const auto& [key, value] : entries) {
            // The price goes out as a JSON number taken from the settings, the other entries as
            // the text they hold.
            if (key == u"price")
                writer.number(floor.price());
            else
                writer.text(value);
        }
        writer.endRecord();
        writer.finish();
    }
    {
        ExportSink sink(marksPart);
        RecordWriter writer(sink, RecordWriter::Format::Json, markColumns(RecordWriter::Format::Json));
        for (const ScheduleRow& row : schedule.rows)
            writeRow(writer, row, RecordWriter::Format::Json);
        writer.finish();
    }
    {
        ExportSink sink(totalsPart);
        const ScheduleTotals& t = schedule.totals;
        QByteArrayList keys{"joists", "weightTotal", "area", "weightPerArea"};
        // The same test on the price guards the two cost values below; keys and values would no
        // longer match if only one of them changed.
        if (schedule.price)
            keys << "cost"
                 << "costPerArea";
        RecordWriter writer(sink, RecordWriter::Format::Json, keys, RecordWriter::Shape::Object);
        writer.beginRecord();
        writer.integer(t.joists);
        writer.number(t.weightTotal);
        writer.number(t.area);
        writer.number(t.weightPerArea);
        if (schedule.price) {
            writer.number(t.cost);
            writer.number(t.costPerArea);
        }
        writer.endRecord();
        writer.finish();
    }
    return "{\n    \"floor\": " + nested(floorPart) + ",\n    \"marks\": " + nested(marksPart) +
           ",\n    \"totals\": " + nested(totalsPart) + "\n}\n";
}

QByteArray csv(const FloorSchedule& schedule) {
    QByteArray bytes;
    {
        ExportSink sink(bytes);
        RecordWriter writer(sink, RecordWriter::Format::Csv, markColumns(RecordWriter::Format::Csv));
        for (const ScheduleRow& row : schedule.rows)
            writeRow(writer, row, RecordWriter::Format::Csv);
        // The totals row: the joists in the count's column, the steel in the marks' steel column.
        const ScheduleTotals& t = schedule.totals;
        writer.beginRecord();
        writer.text(u"totals");
        writer.integer(t.joists);
        // Starts at 2 because the mark and count columns are already filled, and looks up the
        // steel column by name, so added section keys need no change here. With n section keys,
        // weightTotal has index 5 + n + 5 + 2 = 12 + n, and 10 + n values are skipped.
        for (qsizetype i = 2; i < markColumns(RecordWriter::Format::Csv).indexOf("weightTotal"); ++i)
            writer.skip();
        writer.number(t.weightTotal);
        // Passes over the message column, so that the area and the figures after it fall in the
        // four columns kept for the totals.
        writer.skip();
        writer.number(t.area);
        writer.number(t.weightPerArea);
        writer.number(t.cost);
        writer.number(t.costPerArea);
        writer.endRecord();
        writer.finish();
    }
    return bytes;
}

} // namespace scheduleexport
