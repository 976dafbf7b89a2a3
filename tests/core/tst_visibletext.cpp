// SPDX-License-Identifier: GPL-3.0-or-later
// A text from the user in a message: control characters shown as escapes, never sent raw to a
// terminal or a message box; everything else, Persian included, as it is.
#include "files/filemessage.h"
#include "text/visibletext.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks that withVisibleControls writes each tested control character as a backslash, an x and
// two hex digits, and that the filemessage builders show a path the same way. Both tests are
// table-driven: a _data slot fills the rows, and QTest runs the slot of the same name once for
// each. The file messages are built while their table is filled, so the second test only reads
// finished strings.
class TestVisibleText : public QObject {
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
    void fileMessagesShowThem_data();
    void fileMessagesShowThem();
};

void TestVisibleText::escapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << u"beam.plx"_s << u"beam.plx"_s;
    QTest::newRow("Persian") << u"تيرچه ۱.plx"_s << u"تيرچه ۱.plx"_s;
    QTest::newRow("escape sequence") << u"a\x1b[2Jb"_s << u"a\\x1b[2Jb"_s;
    QTest::newRow("bell and backspace") << u"\x07\x08"_s << u"\\x07\\x08"_s;
    QTest::newRow("line ends") << u"a\r\nb"_s << u"a\\x0d\\x0ab"_s;
    QTest::newRow("tab") << u"a\tb"_s << u"a\\x09b"_s;
    QTest::newRow("delete") << u"a\x7f"_s << u"a\\x7f"_s;
    QTest::newRow("C1 control") << u"a\u009bb"_s << u"a\\x9bb"_s;
    QTest::newRow("no break space stays") << u"a\u00a0b"_s << u"a\u00a0b"_s;
    // A typed backslash is not doubled, so this result looks the same as that of a real 0x1b.
    QTest::newRow("a backslash stays") << u"a\\x1b"_s << u"a\\x1b"_s;
}

void TestVisibleText::escapes() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withVisibleControls(text), shown);
}

void TestVisibleText::fileMessagesShowThem_data() {
    QTest::addColumn<QString>("message");
    const QString path = u"/x/a\x1b]0;title\x07.plx"_s;
    QTest::newRow("not read") << filemessage::notRead(path, u"No such file or directory"_s);
    QTest::newRow("not written") << filemessage::notWritten(path, QString());
    QTest::newRow("not saved") << filemessage::notSaved(path, QString());
    QTest::newRow("written") << filemessage::written(path);
}

void TestVisibleText::fileMessagesShowThem() {
    QFETCH(QString, message);
    QVERIFY2(message.contains(u"/x/a\\x1b]0;title\\x07.plx"_s), qPrintable(message));
    // The line feed may come from the message's own wording; the path holds none.
    for (const QChar c : message)
        QVERIFY(c == u'\n' || c.unicode() >= 0x20);
}

QTEST_GUILESS_MAIN(TestVisibleText)
#include "tst_visibletext.moc"
