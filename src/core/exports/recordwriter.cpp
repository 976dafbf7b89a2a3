// SPDX-License-Identifier: GPL-3.0-or-later
#include "exports/recordwriter.h"

#include <QLocale>

#include <cmath>

namespace {

// The largest whole number every double below it holds exactly: written as an integer, as JSON
// readers expect of a whole count.
constexpr double kMostExactInteger = 9007199254740992.0; // 2^53

// Works on UTF-8 bytes: those of a multi-byte character are all 0x80 or above, so they match no
// case and pass through unchanged.
void appendJsonString(ExportSink& sink, QStringView text) {
    sink.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        // Where plain char is signed, bytes from 0x80 up are negative; without the cast they would
        // pass the u < 0x20 test and index hex out of range.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            sink.append("\\\"");
            break;
        case '\\':
            sink.append("\\\\");
            break;
        case '\n':
            sink.append("\\n");
            break;
        case '\r':
            sink.append("\\r");
            break;
        case '\t':
            sink.append("\\t");
            break;
        case '\b':
            sink.append("\\b");
            break;
        case '\f':
            sink.append("\\f");
            break;
        default:
            if (u < 0x20) {
                static const char hex[] = "0123456789abcdef";
                const char escape[] = {'\\', 'u', '0', '0', hex[u >> 4], hex[u & 15]};
                sink.append(QByteArrayView(escape, 6));
            } else {
                sink.append(c);
            }
        }
    }
    sink.append('"');
}

void appendCsvField(ExportSink& sink, QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r')) {
        sink.append(utf8);
        return;
    }
    // Quotes inside a quoted field are doubled: the text 5" pipe is written as "5"" pipe".
    QByteArray quoted = utf8;
    quoted.replace("\"", "\"\"");
    sink.append('"');
    sink.append(quoted);
    sink.append('"');
}

} // namespace

RecordWriter::RecordWriter(ExportSink& sink, Format format, QByteArrayList columns, Shape shape)
    : sink_(sink), format_(format), columns_(std::move(columns)), shape_(shape) {
    if (format_ == Format::Csv) {
        sink_.append("\xEF\xBB\xBF");
        // The names are written without quoting or escaping, here and in key(), so they must hold
        // no comma, quote or control character.
        sink_.append(columns_.join(','));
        sink_.append("\r\n");
    } else if (shape_ == Shape::Array) {
        sink_.append('[');
    }
}

QByteArray RecordWriter::numberText(double value) {
    if (!std::isfinite(value))
        return {};
    // 3.0 gives 3, while 0.5 goes on to the shortest form below. The bound also keeps the cast
    // within the range of qint64.
    if (value == std::floor(value) && std::abs(value) <= kMostExactInteger)
        return QByteArray::number(static_cast<qint64>(value));
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

void RecordWriter::beginRecord() {
    column_ = 0;
    anyInRecord_ = false;
    // The comma between records is written ahead of each one but the first, so that the array
    // never ends in a trailing comma.
    if (format_ == Format::Json)
        sink_.append(shape_ == Shape::Object ? "{" : (written_ == 0 ? "\n    {" : ",\n    {"));
}

void RecordWriter::key() {
    const char* indent = shape_ == Shape::Object ? "\n    \"" : "\n        \"";
    // Tests anyInRecord_ and not column_, because skip() advances column_ without writing a key:
    // with the first column skipped, the second must still start without a comma.
    if (anyInRecord_)
        sink_.append(',');
    sink_.append(indent);
    sink_.append(columns_[column_]);
    sink_.append("\": ");
    anyInRecord_ = true;
}

// Writes what comes before a value and leaves column_ alone; each caller advances it once its
// value is out, since key() looks up the name by column_.
void RecordWriter::nextColumn() {
    Q_ASSERT(column_ < columns_.size());
    if (format_ == Format::Json)
        key();
    else if (column_ > 0)
        sink_.append(',');
}

void RecordWriter::number(double value) {
    nextColumn();
    // In CSV a value that is not finite writes nothing after its separator, which makes the empty
    // cell.
    if (std::isfinite(value))
        sink_.append(numberText(value));
    else if (format_ == Format::Json)
        sink_.append("null");
    ++column_;
}

void RecordWriter::number(std::optional<double> value) {
    if (value)
        number(*value);
    else
        null();
}

void RecordWriter::integer(qint64 value) {
    nextColumn();
    sink_.append(QByteArray::number(value));
    ++column_;
}

void RecordWriter::text(QStringView value) {
    nextColumn();
    if (format_ == Format::Json)
        appendJsonString(sink_, value);
    else
        appendCsvField(sink_, value);
    ++column_;
}

void RecordWriter::texts(const QStringList& values) {
    nextColumn();
    if (format_ == Format::Json) {
        sink_.append('[');
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i > 0)
                sink_.append(", ");
            appendJsonString(sink_, values[i]);
        }
        sink_.append(']');
    } else {
        appendCsvField(sink_, values.join(u' '));
    }
    ++column_;
}

void RecordWriter::boolean(bool value) {
    nextColumn();
    sink_.append(value ? "true" : "false");
    ++column_;
}

void RecordWriter::null() {
    nextColumn();
    if (format_ == Format::Json)
        sink_.append("null");
    ++column_;
}

// The column is counted in both formats so that later values still meet their own keys. In CSV, 1,
// a skip and 3 give "1,,3".
void RecordWriter::skip() {
    if (format_ == Format::Csv && column_ > 0)
        sink_.append(',');
    ++column_;
}

void RecordWriter::endRecord() {
    // Every column needs its call, with null() and skip() counting as one; a missed call would
    // shift the values after it under wrong keys.
    Q_ASSERT(column_ == columns_.size());
    if (format_ == Format::Csv)
        sink_.append("\r\n");
    else
        sink_.append(shape_ == Shape::Object ? "\n}\n" : "\n    }");
    ++written_;
}

// To be called once after the last endRecord(): the sink drops what is not flushed, so without
// this call the tail of the export is lost.
bool RecordWriter::finish() {
    if (format_ == Format::Json && shape_ == Shape::Array)
        sink_.append("\n]\n");
    return sink_.flush();
}
