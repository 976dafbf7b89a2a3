// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exports/exportsink.h"

#include <QByteArrayList>
#include <QStringList>
#include <QStringView>

#include <optional>

// Records written as JSON or CSV, their keys in the order the command declares them once: the
// same columns in both formats. A record's values are given in that order, one call a column.
// Numbers are written in their shortest form that reads back as the same double ("." as the
// point whatever the locale, whole numbers without a point); a number that is not finite is
// `null` in JSON and an empty cell in CSV, never "inf" or "nan". Texts are UTF-8.
// - JSON: an array of objects, indented by four spaces a level ("[\n]\n" when there are none),
//   or with Shape::Object a single object; a column skipped in a record is left out of its object.
// - CSV: a byte-order mark, so that spreadsheets read Persian, a header of the keys, a row a
//   record, CR LF line ends, fields quoted where they hold a comma, a quote or a line end; null and
//   skipped columns are empty cells.
class RecordWriter {
public:
    enum class Format { Json, Csv };
    enum class Shape { Array, Object };

    RecordWriter(ExportSink& sink, Format format, QByteArrayList columns, Shape shape = Shape::Array);

    void beginRecord();
    void number(double value);
    void number(std::optional<double> value);
    void integer(qint64 value);
    void text(QStringView value);
    // A list of texts: a JSON array on one line, one CSV cell of the texts with a space between.
    void texts(const QStringList& values);
    void boolean(bool value);
    void null();
    // Leaves the column out of this record's object (JSON); an empty cell in CSV.
    void skip();
    void endRecord();
    // Closes the array; false when the sink could not take every byte.
    bool finish();

    // A number as both formats write it.
    static QByteArray numberText(double value);

private:
    void key();
    void nextColumn();

    ExportSink& sink_;
    Format format_;
    QByteArrayList columns_;
    Shape shape_;
    qsizetype column_ = 0;
    qsizetype written_ = 0; // records so far
    bool anyInRecord_ = false;
};
