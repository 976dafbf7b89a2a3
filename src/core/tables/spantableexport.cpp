// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/spantableexport.h"

#include "exports/recordwriter.h"
#include "files/filemessage.h"
#include "files/outputfile.h"
#include "sizing/sectionrecord.h"
#include "tables/sectionnames.h"

using namespace Qt::StringLiterals;

namespace spantableexport {

namespace {

// Turns each cell of a span table into one JSON or CSV record, and puts finished bytes into a
// file. The key list built here and the calls in writeCell are matched by position, so a key added
// here needs its value at the same place there. json() and csv() collect into memory through the
// same write() that a caller's own sink uses; the overload taking a path knows nothing of tables
// and stores the bytes it is given.
QByteArrayList columns(RecordWriter::Format format) {
    QByteArrayList list{"span", "liveLoad"};
    list += sectionrecord::keys();
    list += QByteArrayList{"height", "floorThickness", "minHeight", "weightPerArea", "costPerArea"};
    // These stay at the end of the list: nameColumns() finds them by cutting off as many entries
    // as the JSON list has.
    if (format == RecordWriter::Format::Csv)
        list += QByteArrayList{"plateName", "angleName", "topBarName", "diagonalBarName", "bottomBarName"};
    return list;
}

QStringList asStrings(const QByteArrayList& list) {
    QStringList strings;
    for (const QByteArray& name : list)
        strings << QString::fromLatin1(name);
    return strings;
}

void writeCell(RecordWriter& writer, const SpanTableCell& cell, RecordWriter::Format format) {
    writer.beginRecord();
    writer.number(cell.span);
    writer.number(cell.liveLoad);
    const SizedSection* section = cell.section ? &*cell.section : nullptr;
    sectionrecord::write(writer, section);
    // An empty cell holds 0 in these fields; passing no value instead keeps that 0 from being read
    // as a real height or weight.
    auto ifFound = [&](double value) { return section ? std::optional<double>(value) : std::nullopt; };
    writer.number(ifFound(cell.height));
    writer.number(ifFound(cell.floorThickness));
    writer.number(ifFound(cell.minHeight));
    writer.number(ifFound(cell.weightPerArea));
    writer.number(section ? cell.costPerArea : std::nullopt);
    if (format == RecordWriter::Format::Csv) {
        // An empty cell still gets its five texts, so that its row is as long as the header.
        const SectionNames names = section ? SectionNames::of(section->choice) : SectionNames{};
        for (const QString& name : {names.plate, names.angle, names.topBar, names.diagonalBar, names.bottomBar})
            writer.text(name);
    }
    writer.endRecord();
}

QByteArray exported(const SpanTable& table, RecordWriter::Format format) {
    QByteArray bytes;
    {
        // The inner block ends the sink's life before the bytes it was given are returned.
        ExportSink sink(bytes);
        write(table, sink, format);
    }
    return bytes;
}

} // namespace

const QStringList& keys() {
    static const QStringList list = asStrings(columns(RecordWriter::Format::Json));
    return list;
}

const QStringList& nameColumns() {
    static const QStringList list =
        asStrings(columns(RecordWriter::Format::Csv).mid(columns(RecordWriter::Format::Json).size()));
    return list;
}

bool write(const SpanTable& table, ExportSink& sink, RecordWriter::Format format) {
    RecordWriter writer(sink, format, columns(format));
    for (const SpanTableCell& cell : table.cells)
        writeCell(writer, cell, format);
    // No result is looked at between the cells; finish() answers for the whole export.
    return writer.finish();
}

QByteArray json(const SpanTable& table) { return exported(table, RecordWriter::Format::Json); }

QByteArray csv(const SpanTable& table) { return exported(table, RecordWriter::Format::Csv); }

bool write(const QString& path, const QByteArray& bytes, QString* message) {
    OutputFile file(path);
    // Each step runs after the one before it succeeded, so nothing is committed after a failed
    // write. On failure the error text is read before discard(), and `message` must not be null.
    if (file.open() && file.write(bytes) && file.commit())
        return true;
    *message = filemessage::notWritten(path, file.errorText());
    file.discard();
    return false;
}

} // namespace spantableexport
