// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exports/exportsink.h"
#include "exports/recordwriter.h"
#include "tables/spantable.h"

#include <QByteArray>
#include <QStringList>

// A span table as machine-readable text, every field of every cell, numbers with "." as the point
// whatever the locale. Weights in kg/m and kg/m² of floor, lengths in m (span) and cm, costs per m².
namespace spantableexport {

// The keys of a cell, in the order of the JSON objects and the CSV columns: the cell's span and
// live load, the section's block (sectionrecord: the members as list positions, the weight, the
// governing check and its ratio), then the height and floor thickness of its section, the minimum
// height and the steel and cost per m² of floor.
const QStringList& keys();
// The CSV's further columns: the members as an engineer names them (SectionNames).
const QStringList& nameColumns();

// A JSON array of the cells, span by span, live loads in order; in a cell without a section every
// key but the span and the live load is null, and the cost is null without a price.
QByteArray json(const SpanTable& table);
// The same as CSV: a header of keys() and nameColumns(), a row a cell, empty fields for nulls; UTF-8
// with a byte-order mark, so that spreadsheets read the Persian check names, and CR LF line ends.
QByteArray csv(const SpanTable& table);

// The cells as JSON or CSV into `sink`; false when the sink could not take them.
bool write(const SpanTable& table, ExportSink& sink, RecordWriter::Format format);

// Writes an export whole or not at all ("-" for standard output); false, with the message that
// names the file in `message`, when it cannot be written.
bool write(const QString& path, const QByteArray& bytes, QString* message);

} // namespace spantableexport
