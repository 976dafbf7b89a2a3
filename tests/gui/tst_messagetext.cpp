// SPDX-License-Identifier: GPL-3.0-or-later
// Messages as their boxes show them: paths, numbers and the system's words read in order inside the
// Persian sentence, while the message's own characters stay as they are.
#include "messagetext.h"

#include "support/visualorder.h"

#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// The text laid out right to left on one line, as a message box lays out a Persian sentence.
struct RightToLeftLine {
    explicit RightToLeftLine(const QString& text) : layout(text) {
        QTextOption option(Qt::AlignRight);
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(10000);
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

} // namespace

class TestMessageText : public QObject {
    Q_OBJECT
private slots:
    void readsInOrder_data();
    void readsInOrder();
    void marksOnlyForTheScreen();
};

void TestMessageText::readsInOrder_data() {
    QTest::addColumn<QString>("message");
    // Fragments of one line of the message as they must stand, from left to right.
    QTest::addColumn<QStringList>("leftToRight");
    QTest::newRow("a path") << u"فايل «/tmp/work/short.plx» ذخيره نشد"_s
                            << QStringList{u"نشد"_s, u"/tmp"_s, u"work"_s, u"short.plx"_s, u"فايل"_s};
    QTest::newRow("a negative number") << u"شماره انتخاب فهرست بايد عددي از -1 تا 12 باشد"_s
                                       << QStringList{u"باشد"_s, u"12"_s, u"-"_s, u"1"_s, u"عددي"_s};
    QTest::newRow("the system's words after a Persian cause")
        << u"روي ديسک جاي خالي نمانده است (No space left on device)"_s
        << QStringList{u"No"_s, u"space"_s, u"device"_s, u"است"_s, u"روي"_s};
}

void TestMessageText::readsInOrder() {
    QFETCH(QString, message);
    QFETCH(QStringList, leftToRight);
    const QString shown = isolatedForDisplay(message);
    const RightToLeftLine laid(shown);
    QString failure;
    QVERIFY2(standLeftToRight(laid.line, shown, leftToRight, &failure), qPrintable(failure));
}

void TestMessageText::marksOnlyForTheScreen() {
    // The marks wrap the path alone, not its quotation marks, and leave every other character.
    const QString message = u"فايل «/tmp/a b.plx» ساخته يا نوشته نشد\nروي ديسک جاي خالي نمانده است (No space)"_s;
    const QString shown = isolatedForDisplay(message);
    QString stripped = shown;
    stripped.remove(QChar(kLeftToRightIsolate)).remove(QChar(kPopDirectionalIsolate));
    QCOMPARE(stripped, message);
    QVERIFY(shown.contains(u"«\u2066/tmp/a b.plx\u2069»"_s));
    QVERIFY(shown.contains(u"\u2066(No space)\u2069"_s));
    QCOMPARE(isolatedForDisplay(u"مطمئنيد که ميخواهيد از برنامه خارج شويد؟"_s),
             u"مطمئنيد که ميخواهيد از برنامه خارج شويد؟"_s);
}

QTEST_MAIN(TestMessageText)
#include "tst_messagetext.moc"
