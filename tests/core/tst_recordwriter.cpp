// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of JSON and CSV: the declared key order in both formats, numbers in their
// shortest round-trip form, no number that is not finite, quoting and escaping, and one buffer
// that hands on large pieces and stops at the first failure.
#include "exports/exportsink.h"
#include "exports/recordwriter.h"
#include "sizing/sectionrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Two records of every kind of value, in one format.
QByteArray twoRecords(RecordWriter::Format format) {
    QByteArray bytes;
    ExportSink sink(bytes);
    // Six keys in the order of the columns. The calls after beginRecord() name no key; each one
    // fills the next column, so a value left out needs skip() to keep its place.
    RecordWriter writer(sink, format, {"span", "count", "name", "ok", "cost", "extra"});
    writer.beginRecord();
    writer.number(3.25);
    writer.integer(7);
    writer.text(u"PL100×4, \"خمشي\""_s);
    writer.boolean(true);
    // JSON has no number for infinity, so it becomes null there and an empty cell in CSV. The
    // empty optional and the NaN of the second record come out the same way.
    writer.number(kInfinity);
    // Unlike a null, a skipped value drops its key from the JSON object; in CSV the cell stays,
    // empty, so the row keeps its width.
    writer.skip();
    writer.endRecord();
    writer.beginRecord();
    writer.number(0.1);
    writer.integer(-2);
    writer.text(u"a\nb\\c"_s);
    writer.boolean(false);
    writer.number(std::optional<double>());
    writer.number(std::numeric_limits<double>::quiet_NaN());
    writer.endRecord();
    writer.finish();
    return bytes;
}

} // namespace

class TestRecordWriter : public QObject {
    Q_OBJECT
private slots:
    void json();
    void csv();
    void emptyArray();
    void singleObject();
    void textList();
    void numbers_data();
    void numbers();
    void sectionBlock();
    void sinkHandsOnLargePieces();
    void sinkStopsAtTheFirstFailure();
};

void TestRecordWriter::json() {
    const QByteArray bytes = twoRecords(RecordWriter::Format::Json);
    // No comma may follow the last member: the first object ends at cost because extra is skipped,
    // while in the second cost has a comma and extra: null comes after it.
    QCOMPARE(bytes, QByteArray("[\n"
                               "    {\n"
                               "        \"span\": 3.25,\n"
                               "        \"count\": 7,\n"
                               "        \"name\": \"PL100×4, \\\"خمشي\\\"\",\n"
                               "        \"ok\": true,\n"
                               "        \"cost\": null\n"
                               "    },\n"
                               "    {\n"
                               "        \"span\": 0.1,\n"
                               "        \"count\": -2,\n"
                               "        \"name\": \"a\\nb\\\\c\",\n"
                               "        \"ok\": false,\n"
                               "        \"cost\": null,\n"
                               "        \"extra\": null\n"
                               "    }\n"
                               "]\n"));
    // As Qt's own reader takes it.
    QJsonParseError error{};
    const QJsonArray array = QJsonDocument::fromJson(bytes, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(array[0].toObject()[u"name"].toString(), u"PL100×4, \"خمشي\""_s);
    QVERIFY(!array[0].toObject().contains(u"extra"));
}

void TestRecordWriter::csv() {
    // Infinity and the skipped value both leave an empty cell, so each row has its six columns. A
    // comma, a quote or a line break puts a text in quotes and inner quotes are doubled, but the
    // backslash stays single. The line break inside the second name stays LF although rows end in
    // CRLF.
    QCOMPARE(twoRecords(RecordWriter::Format::Csv), QByteArray("\xEF\xBB\xBF"
                                                               "span,count,name,ok,cost,extra\r\n"
                                                               "3.25,7,\"PL100×4, \"\"خمشي\"\"\",true,,\r\n"
                                                               "0.1,-2,\"a\nb\\c\",false,,\r\n"));
}

void TestRecordWriter::emptyArray() {
    QByteArray bytes;
    ExportSink sink(bytes);
    RecordWriter writer(sink, RecordWriter::Format::Json, {"a"});
    QVERIFY(writer.finish());
    QCOMPARE(bytes, QByteArray("[\n]\n"));
}

void TestRecordWriter::singleObject() {
    QByteArray bytes;
    ExportSink sink(bytes);
    RecordWriter writer(sink, RecordWriter::Format::Json, {"frequency", "acceptable", "pointDeflection"},
                        RecordWriter::Shape::Object);
    writer.beginRecord();
    writer.number(7.8131);
    writer.boolean(false);
    writer.skip();
    writer.endRecord();
    writer.finish();
    QCOMPARE(bytes, QByteArray("{\n    \"frequency\": 7.8131,\n    \"acceptable\": false\n}\n"));
}

void TestRecordWriter::textList() {
    for (const auto format : {RecordWriter::Format::Json, RecordWriter::Format::Csv}) {
        QByteArray bytes;
        ExportSink sink(bytes);
        RecordWriter writer(sink, format, {"section", "none"});
        writer.beginRecord();
        writer.texts({u"PL100×4"_s, u"\"Φ8\""_s});
        // An empty list is a value, not a missing one: JSON keeps the key with []. CSV joins a
        // list with spaces into one cell, so here the cell is empty.
        writer.texts({});
        writer.endRecord();
        writer.finish();
        QCOMPARE(bytes, format == RecordWriter::Format::Json
                            ? QByteArray("[\n    {\n        \"section\": [\"PL100×4\", \"\\\"Φ8\\\"\"],\n"
                                         "        \"none\": []\n    }\n]\n")
                            : QByteArray("\xEF\xBB\xBFsection,none\r\n\"PL100×4 \"\"Φ8\"\"\",\r\n"));
    }
}

void TestRecordWriter::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("whole") << 3.0 << QByteArray("3");
    QTest::newRow("negative whole") << -40.0 << QByteArray("-40");
    QTest::newRow("tenth") << 0.1 << QByteArray("0.1");
    // The sum is not the double nearest to 0.3 but the next one up, so the text 0.3 would read
    // back as another value and all 17 digits are needed.
    QTest::newRow("shortest of a sum") << 0.1 + 0.2 << QByteArray("0.30000000000000004");
    QTest::newRow("tiny") << 1e-300 << QByteArray("1e-300");
    QTest::newRow("huge") << 4.0111429e299 << QByteArray("4.0111429e+299");
    QTest::newRow("largest exact whole") << 9007199254740992.0 << QByteArray("9007199254740992");
    QTest::newRow("infinity") << kInfinity << QByteArray();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray();
}

void TestRecordWriter::numbers() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(RecordWriter::numberText(value), text);
    if (!text.isEmpty())
        QCOMPARE(text.toDouble(), value);
}

void TestRecordWriter::sectionBlock() {
    QCOMPARE(sectionrecord::keys(), (QByteArrayList{"plateWidth", "plateThickness", "angle", "topBar", "diagonalBar",
                                                    "bottomBar", "weight", "governing", "ratio"}));
    QByteArray bytes;
    ExportSink sink(bytes);
    RecordWriter writer(sink, RecordWriter::Format::Csv, sectionrecord::keys());
    const SizedSection section{{1, 2, 3, 4, 5, 6}, 7.5, u"لاغري"_s, 0.875};
    writer.beginRecord();
    sectionrecord::write(writer, &section);
    writer.endRecord();
    writer.beginRecord();
    // A missing section still has to fill its nine columns: nine empty cells, which makes eight
    // commas.
    sectionrecord::write(writer, nullptr);
    writer.endRecord();
    writer.finish();
    // Piece 0 is the header, so mid(1, 2) takes the two rows; splitting at LF leaves the CR of
    // each line end on them.
    QCOMPARE(bytes.split('\n').mid(1, 2), (QByteArrayList{"1,2,3,4,5,6,7.5,لاغري,0.875\r", ",,,,,,,,\r"}));
}

void TestRecordWriter::sinkHandsOnLargePieces() {
    QByteArrayList pieces;
    ExportSink sink(
        [&](QByteArrayView bytes) {
            pieces << bytes.toByteArray();
            return true;
        },
        1000);
    for (int i = 0; i < 1000; ++i)
        sink.append("0123456789");
    QVERIFY(sink.flush());
    QCOMPARE(pieces.join().size(), 10000);
    // 1000 appends of 10 bytes make 10000 bytes. With a limit of 1000 they arrive in 10 pieces
    // instead of 1000 small ones, and joined they have lost nothing.
    QCOMPARE(pieces.size(), 10);
}

void TestRecordWriter::sinkStopsAtTheFirstFailure() {
    int calls = 0;
    {
        // The inner block destroys the sink before calls is compared, so a further hand-on from
        // its destructor would be counted too.
        ExportSink sink(
            [&](QByteArrayView) {
                ++calls;
                return false;
            },
            10);
        // The limit is 10 bytes, so the loop offers enough for many pieces. After the first
        // refusal nothing more may be handed on, and both ok() and flush() have to go on reporting
        // the failure.
        for (int i = 0; i < 100; ++i)
            sink.append("0123456789");
        QVERIFY(!sink.ok());
        QVERIFY(!sink.flush());
    }
    QCOMPARE(calls, 1);
}

QTEST_GUILESS_MAIN(TestRecordWriter)
#include "tst_recordwriter.moc"
