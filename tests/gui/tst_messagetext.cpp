// SPDX-License-Identifier: GPL-3.0-or-later
// Messages as their boxes show them: paths, numbers and the system's words read in order inside the
// Persian sentence, while the message's own characters stay as they are.
#include "messagetext.h"

#include "files/filemessage.h"
#include "support/qtwarnings.h"
#include "support/visualorder.h"

#include <QTest>
#include <QTextLayout>

#include <cerrno>
#include <cstring>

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
    void systemReasonsReadInOrder();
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
    // The bracket that closes a number's stretch pairs with the one before the Persian word.
    QTest::newRow("a number in brackets") << u"عرض کف بايد عددي بزرگتر از 0 بر حسب متر با نقطه اعشار (مثلا 6.5) باشد"_s
                                          << QStringList{u"باشد"_s, u")"_s, u"6.5"_s, u"مثلا"_s, u"("_s, u"اعشار"_s};
    QTest::newRow("a bracket opening before a number")
        << u"ارتفاع بايد (6.5 سانتيمتر) باشد"_s
        << QStringList{u"باشد"_s, u")"_s, u"سانتيمتر"_s, u"6.5"_s, u"("_s, u"بايد"_s};
    QTest::newRow("a Latin word and a number in one pair of brackets")
        << u"واحد بار (kg/m^2 10) است"_s << QStringList{u"است"_s, u"("_s, u"kg"_s, u"10"_s, u")"_s, u"واحد"_s};
    QTest::newRow("nested brackets around a number")
        << u"مقدار [حداکثر (12)] است"_s << QStringList{u"است"_s, u"]"_s, u"12"_s, u"حداکثر"_s, u"["_s};
    // The system's reason on a line of its own keeps its punctuation where the system put it.
    QTest::newRow("a system reason alone on its line")
        << u".lib section in a.out corrupted"_s
        << QStringList{u"."_s, u"lib"_s, u"section"_s, u"a.out"_s, u"corrupted"_s};
}

void TestMessageText::readsInOrder() {
    QFETCH(QString, message);
    QFETCH(QStringList, leftToRight);
    const QString shown = isolatedForDisplay(message);
    const RightToLeftLine laid(shown);
    QString failure;
    QVERIFY2(standLeftToRight(laid.line, shown, leftToRight, &failure), qPrintable(failure));
}

void TestMessageText::systemReasonsReadInOrder() {
    // Every reason the C library gives, as the line of a file's message that carries it: its words
    // stand from left to right as the system wrote them, with the Persian cause on their right.
    for (int code = 1; code < 134; ++code) {
        const QString reason = QString::fromLocal8Bit(std::strerror(code));
        const QString message = filemessage::notWritten(u"/tmp/a.plx"_s, reason);
        const QString shown = isolatedForDisplay(message).split(u'\n').last();
        const RightToLeftLine laid(shown);
        const qsizetype reasonAt = shown.lastIndexOf(reason);
        QVERIFY2(reasonAt >= 0, qPrintable(reason));
        qreal previous = -1e9;
        for (qsizetype at = reasonAt; at < reasonAt + reason.size();) {
            qsizetype end = at;
            while (end < reasonAt + reason.size() && shown[end] != u' ')
                ++end;
            const qreal x = centreOfRange(laid.line, at, end - at);
            QVERIFY2(x > previous, qPrintable(reason + u": "_s + shown.mid(at, end - at)));
            previous = x;
            at = end + 1;
        }
        if (const qsizetype persian = shown.indexOf(u"است"_s); persian >= 0)
            QVERIFY2(centreOfRange(laid.line, persian, 3) > previous, qPrintable(reason));
    }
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

PLANOX_GUI_TEST_MAIN(TestMessageText)
#include "tst_messagetext.moc"
