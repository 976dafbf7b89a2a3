// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1256 code page of every file the system writes.
#include "text/codepage.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that decoding and encoding undo each other for all 256 byte values, and that encode
// refuses a whole text when one character has no place in the code page. The refusal is an empty
// optional, which stays distinct from an empty byte array.
class TestCodepage : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips();
    void persianTextsEncode();
    void foreignCharactersRefused_data();
    void foreignCharactersRefused();
};

void TestCodepage::everyByteRoundTrips() {
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    const QString text = codepage::decode(bytes);
    // One character per byte: a byte decoded to nothing or to two characters would shift the rest.
    QCOMPARE(text.size(), 256);
    QCOMPARE(codepage::encode(text), std::optional<QByteArray>(bytes));
}

void TestCodepage::persianTextsEncode() {
    // Arabic yeh and keheh, as the report writes them.
    const std::optional<QByteArray> bytes = codepage::encode(u"کيلوگرم"_s);
    QVERIFY(bytes);
    QCOMPARE(bytes->toHex(), QByteArray("98ede1e690d1e3"));
}

void TestCodepage::foreignCharactersRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Persian yeh") << u"\u06CC"_s;
    QTest::newRow("Persian digit") << u"\u06F4"_s;
    QTest::newRow("Greek") << u"\u03C0"_s;
    QTest::newRow("emoji") << u"\U0001F600"_s;
}

void TestCodepage::foreignCharactersRefused() {
    QFETCH(QString, text);
    // The letters around it encode on their own, so only the foreign character can cause the
    // refusal.
    QVERIFY(!codepage::encode(u"a"_s + text + u"b"));
}

QTEST_GUILESS_MAIN(TestCodepage)
#include "tst_codepage.moc"
