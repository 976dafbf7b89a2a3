// SPDX-License-Identifier: GPL-3.0-or-later
// The cut list and the order list as JSON, CSV and text.
#include "workshop/workshopexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds floors of one mark, passes them through cutListOf and, for orders, orderListOf, and
// checks what workshopexport writes. floorOf changes only the span of the startup form, so the
// expected profiles, lengths and weights also rest on the other startup values. JSON is parsed for
// its values and searched as raw bytes for its layout; CSV and text are matched as written. The
// spans are chosen to give chords that fit one stock length and chords that must be spliced.
FloorCutList floorOf(const QString& span, int count) {
    FormState form = FormState::startup();
    form.text(Field::Span) = span;
    WorkshopFloor floor;
    floor.marks << WorkshopMark{u"J1"_s, count, form};
    return cutListOf(floor);
}

// Seeks each key from where the last one was found and stops at the first one missing, so a full
// count proves both presence and order. It reads the raw bytes because QJsonObject sorts its keys:
// a parsed document no longer shows the order written.
QStringList keysInOrder(const QByteArray& json, const QByteArray& after, const QByteArrayList& keys) {
    QStringList found;
    qsizetype from = json.indexOf(after);
    for (const QByteArray& key : keys) {
        // With its quotes and colon only a whole key matches: mark does not stop at marks.
        const qsizetype at = json.indexOf(QByteArray("\"" + key + "\":"), from);
        if (at < 0)
            break;
        found << QString::fromUtf8(key);
        from = at;
    }
    return found;
}

} // namespace

class TestWorkshopExport : public QObject {
    Q_OBJECT
private slots:
    void cutListJson();
    void cutListCsv();
    void orderJson();
    void orderCsvAndText();
};

void TestWorkshopExport::cutListJson() {
    const QByteArray json = workshopexport::cutListJson(floorOf(u"4.0"_s, 12));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject mark = doc.object()[u"marks"_s].toArray()[0].toObject();
    QCOMPARE(mark[u"mark"_s].toString(), u"J1"_s);
    QCOMPARE(mark[u"count"_s].toInt(), 12);
    // Centimetres for one joist, whatever the count: the span of 400 and 20 more.
    QCOMPARE(mark[u"length"_s].toDouble(), 420.0);
    const QJsonArray pieces = mark[u"pieces"_s].toArray();
    QCOMPARE(pieces.size(), 3);
    const QJsonObject angle = pieces[0].toObject();
    QCOMPARE(angle[u"member"_s].toString(), u"angle"_s);
    QCOMPARE(angle[u"profile"_s].toString(), u"L30×30×3"_s);
    QCOMPARE(angle[u"grade"_s].toString(), u"ST37"_s);
    QCOMPARE(angle[u"weight"_s].toDouble(), 5.737);
    QCOMPARE(pieces[2].toObject()[u"length"_s].toDouble(), 804.14);
    QCOMPARE(
        keysInOrder(json, "\"marks\"", {"mark", "count", "length", "pieces", "weightPerJoist", "weightTotal"}).size(),
        6);
    QCOMPARE(keysInOrder(json, "\"pieces\"", {"member", "profile", "grade", "length", "count", "weight"}).size(), 6);
    // The raw text shows the rounding, which a comparison of parsed doubles could miss by a tiny
    // difference. The line end straight after the number shows that weight closes its object.
    QVERIFY(json.contains("\"weight\": 5.737\n"));
}

void TestWorkshopExport::cutListCsv() {
    const QByteArray csv = workshopexport::cutListCsv(floorOf(u"4.0"_s, 2));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                           "mark,count,length,member,profile,grade,pieceLength,piecesPerJoist,pieceWeight,"
                           "weightPerJoist,weightTotal\r\n"));
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines.size(), 5); // the header, three pieces and the end of the last line
    // The weight is that of one piece, so it is the same 5.737 for 2 joists as for 12.
    QVERIFY(lines[1].startsWith(QString(u"J1,2,420,angle,L30×30×3,ST37,420,1,5.737,"_s).toUtf8()));
}

void TestWorkshopExport::orderJson() {
    // 7.0 m of span: 7.2 m chords spliced from 6 m stocks.
    const OrderList order = orderListOf(floorOf(u"7.0"_s, 2), StockSettings());
    const QByteArray json = workshopexport::orderJson(order);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray profiles = doc.object()[u"profiles"_s].toArray();
    QCOMPARE(profiles.size(), 3);
    const QJsonObject angle = profiles[0].toObject();
    QCOMPARE(angle[u"member"_s].toString(), u"angle"_s);
    QCOMPARE(angle[u"count"_s].toInt(), 2);
    QCOMPARE(angle[u"totalLength"_s].toDouble(), 1440.0);
    QCOMPARE(angle[u"stock"_s].toDouble(), 600.0);
    QCOMPARE(angle[u"stockLengths"_s].toInt(), angle[u"plan"_s].toArray().size());
    // Each 720 chord is split into 600 and 120: two stock lengths are used whole and a third holds
    // both short parts. The bound is 1440 / 600 = 2.4, rounded up to 3, so no plan can do with
    // fewer.
    QCOMPARE(angle[u"stockLengths"_s].toInt(), 3);
    QCOMPARE(angle[u"lowerBound"_s].toInt(), 3);
    QVERIFY(angle[u"proven"_s].toBool());
    const QJsonObject whole = angle[u"plan"_s].toArray()[0].toObject();
    QCOMPARE(whole[u"pieces"_s].toArray(), (QJsonArray{600.0}));
    QCOMPARE(whole[u"offcut"_s].toDouble(), 0.0);
    const QJsonObject splice = angle[u"splices"_s].toArray()[0].toObject();
    QCOMPARE(splice[u"mark"_s].toString(), u"J1"_s);
    QCOMPARE(splice[u"piece"_s].toString(), u"angle"_s);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(splice[u"parts"_s].toArray(), (QJsonArray{600.0, 120.0}));
    QCOMPARE(splice[u"at"_s].toArray(), QJsonArray{600.0});
    QCOMPARE(keysInOrder(json, "\"profiles\"",
                         {"member", "profile", "grade", "count", "totalLength", "weight", "stock", "stockLengths",
                          "lowerBound", "proven", "waste", "reusable", "plan", "splices"})
                 .size(),
             14);

    StockSettings coil;
    // With a stock of 0 the plate has no lengths to buy and no plan, but its total length is still
    // given.
    coil.plate = 0;
    const QJsonObject plate =
        QJsonDocument::fromJson(workshopexport::orderJson(orderListOf(floorOf(u"4.0"_s, 1), coil)))
            .object()[u"profiles"_s]
            .toArray()[1]
            .toObject();
    QCOMPARE(plate[u"stock"_s].toDouble(), 0.0);
    QCOMPARE(plate[u"stockLengths"_s].toInt(), 0);
    QCOMPARE(plate[u"plan"_s].toArray(), QJsonArray());
    QCOMPARE(plate[u"totalLength"_s].toDouble(), 420.0);
}

void TestWorkshopExport::orderCsvAndText() {
    const OrderList order = orderListOf(floorOf(u"4.0"_s, 3), StockSettings());
    const QByteArray csv = workshopexport::orderCsv(order);
    QVERIFY(csv.startsWith("\xEF\xBB\xBFmember,profile,grade,count,totalLength,weight,stock,stockLengths,"
                           "lowerBound,proven,waste,reusable\r\n"));
    // Two chords of 420 do not fit in 600, so each takes its own stock length and leaves 600 - 420
    // - 0.3 = 179.7, or 539.1 for three. The 0.9 lost out of 1800 is the waste of 0.05 percent.
    // The line ends on both sides pin the whole row.
    QVERIFY(csv.contains(QString(u"\r\nangle,L30×30×3,ST37,3,1260,17.21,600,3,3,true,0.05,539.1\r\n"_s).toUtf8()));
    const QString text = QString::fromUtf8(workshopexport::orderText(order));
    QVERIFY2(text.contains(u"buy 3 stock lengths of 6.00 m (at least 3 needed: the fewest)"_s), qPrintable(text));
    QVERIFY(text.contains(u"420.00  | offcut 179.70"_s));
}

QTEST_GUILESS_MAIN(TestWorkshopExport)
#include "tst_workshopexport.moc"
