// SPDX-License-Identifier: GPL-3.0-or-later
// RUN and the results window: the verdict message, the report "natayej" shown whole and in
// reading order, a later run replacing it, and a refused run leaving it as it was.
#include "mainwindowdriver.h"
#include "resultswindow.h"

#include "support/qtwarnings.h"
#include "support/visualorder.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kSectionVerdict = u"مقطع با مشخصات وارد شده جوابگو نميباشد"_s;
const QString kSpanRefused = u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s;
const QString kPlateTooNarrow = u"مقدار عرض بال پايين نميتواند از 10 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_s;

QByteArray reportBytes() {
    QFile file(u"natayej"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's lines, decoded here rather than by the program.
QStringList reportLines() {
    QStringDecoder decode("windows-1256");
    QStringList lines = QString(decode(reportBytes())).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What the results window shows, line by line.
QStringList shownLines(const Form2* results) {
    return control<QTextEdit>(*results, u"RichTextBox1"_s)->toPlainText().split(u'\n');
}

void clickRun(MainWindowDriver& d) { QTest::mouseClick(d.button("Command3"), Qt::LeftButton); }

} // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void runShowsTheWholeReport();
    void nextRunReplacesTheText_data();
    void nextRunReplacesTheText();
    void refusedRunKeepsTheText_data();
    void refusedRunKeepsTheText();
    void clickLeavingARefusedFieldDoesNotRun();
    void linesReadInOrder_data();
    void linesReadInOrder();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestResultsWindow::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestResultsWindow::runShowsTheWholeReport() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    QVERIFY(!resultsWindow());
    clickRun(d);

    QCOMPARE(d.prompter.texts(), QStringList{kSectionVerdict});
    QCOMPARE(d.prompter.messages.first().title, u"PLANOX"_s);
    const QStringList lines = reportLines();
    QCOMPARE(lines.first(), u"واحد: کيلوگرم و سانتيمتر"_s);
    QCOMPARE(lines.last(), kSectionVerdict);

    const Form2* results = resultsWindow();
    QVERIFY(results);
    QVERIFY(results->isVisible());
    QCOMPARE(results->windowTitle(), u"نتايج"_s);
    QCOMPARE(results->windowModality(), Qt::NonModal);
    QVERIFY(d.window.isEnabled());
    QCOMPARE(shownLines(results), lines);

    // The file holds exactly what is shown, byte for byte, and none of the display marks.
    QStringEncoder encode("windows-1256");
    const QByteArray shownBytes = encode(shownLines(results).join(u"\r\n"_s) + u"\r\n"_s);
    QVERIFY(!encode.hasError());
    QCOMPARE(shownBytes, reportBytes());

    // A fixed frame without minimize and maximize buttons.
    QCOMPARE(results->minimumSize(), results->maximumSize());
    QVERIFY(!(results->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(results->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestResultsWindow::nextRunReplacesTheText_data() {
    QTest::addColumn<bool>("closedBetween");
    QTest::newRow("window left open") << false;
    QTest::newRow("window closed by the user") << true;
}

void TestResultsWindow::nextRunReplacesTheText() {
    QFETCH(bool, closedBetween);
    MainWindowDriver d;
    QVERIFY(d.ready());
    clickRun(d);
    Form2* results = resultsWindow();
    QVERIFY(results);
    const QString first = control<QTextEdit>(*results, u"RichTextBox1"_s)->toPlainText();
    if (closedBetween)
        results->close();

    // Editing the inputs changes nothing shown until the next run.
    d.typeInto(Field::LiveLoad, u"150"_s);
    d.list(List::DiagonalBar)->setCurrentIndex(4);
    QCOMPARE(control<QTextEdit>(*results, u"RichTextBox1"_s)->toPlainText(), first);

    d.prompter.clear();
    clickRun(d);
    QCOMPARE(resultsWindow(), results);
    QVERIFY(results->isVisible());
    const QStringList lines = reportLines();
    QCOMPARE(shownLines(results), lines);
    QVERIFY(control<QTextEdit>(*results, u"RichTextBox1"_s)->toPlainText() != first);
    // The new joist passes every check: no verdict line and no message.
    QCOMPARE(d.prompter.texts(), QStringList());
    QVERIFY(!lines.contains(kSectionVerdict));
}

void TestResultsWindow::refusedRunKeepsTheText_data() {
    QTest::addColumn<QString>("spanText");
    QTest::addColumn<int>("plateWidth");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("empty span") << QString() << 2 << QStringList{kSpanRefused};
    QTest::newRow("plate of 9 cm") << u"4.0"_s << 1 << QStringList{kPlateTooNarrow};
}

void TestResultsWindow::refusedRunKeepsTheText() {
    QFETCH(QString, spanText);
    QFETCH(int, plateWidth);
    QFETCH(QStringList, messages);
    MainWindowDriver d;
    QVERIFY(d.ready());
    clickRun(d);
    const Form2* results = resultsWindow();
    QVERIFY(results);
    const QString shown = control<QTextEdit>(*results, u"RichTextBox1"_s)->toPlainText();
    const QByteArray bytes = reportBytes();

    // Set as an opened project would set them, with the focus already on RUN.
    d.button("Command3")->setFocus(Qt::TabFocusReason);
    d.field(Field::Span)->setText(spanText);
    d.list(List::PlateWidth)->setCurrentIndex(plateWidth);
    d.prompter.clear();
    clickRun(d);

    QCOMPARE(d.prompter.texts(), messages);
    QCOMPARE(resultsWindow(), results);
    QCOMPARE(control<QTextEdit>(*results, u"RichTextBox1"_s)->toPlainText(), shown);
    QCOMPARE(reportBytes(), bytes);
}

void TestResultsWindow::clickLeavingARefusedFieldDoesNotRun() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    d.typeInto(Field::Span, u"0"_s);
    clickRun(d);

    // The field's own message once, the focus back in the field, and no run behind it.
    QCOMPARE(d.prompter.texts(), QStringList{kSpanRefused});
    QCOMPARE(MainWindowDriver::focusName(), u"Text1"_s);
    QVERIFY(!resultsWindow());
    QVERIFY(!QFile::exists(u"natayej"_s));

    // Mended, the next click runs.
    d.typeInto(Field::Span, u"4"_s);
    d.prompter.clear();
    clickRun(d);
    QCOMPARE(d.prompter.texts(), QStringList{kSectionVerdict});
    QVERIFY(resultsWindow());
}

void TestResultsWindow::linesReadInOrder_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("rightToLeft");
    // Fragments of the line as they must stand on the screen, from left to right.
    QTest::addColumn<QStringList>("leftToRight");
    QTest::newRow("heading after its colon")
        << u":طراحي تيرچه فولادي قبل از گرفتن بتن"_s << false << QStringList{u":"_s, u"بتن"_s, u"طراحي"_s};
    QTest::newRow("value before its label") << u" 560:ممان دوم اينرسي مقطع تيرچه حول محور خنثاي تيرچه (Is)"_s << false
                                            << QStringList{u"560"_s, u":"_s, u"خنثاي"_s, u"ممان"_s, u"(Is)"_s};
    QTest::newRow("load combination") << u"D+L:ترکيب بار  "_s << false << QStringList{u"D+L"_s, u":"_s, u"ترکيب"_s};
    QTest::newRow("formula of the slab note")
        << u" 70- 10<75استفاده از ميلگردهاي افت و حرارت در جهت عمود بر تيرچه ها در دال کفايت ميکند"_s << false
        << QStringList{u"70-"_s, u"10<"_s, u"75"_s, u"ميکند"_s, u"استفاده"_s};
    QTest::newRow("clauses of the moment note")
        << u"   لنگر ناشي از بارهاي ثانويه ميباشدMlلنگر حاصل از بارهاي اوليه وMdکه"_s << false
        << QStringList{u"ميباشد"_s, u"Ml"_s, u"اوليه"_s, u"Md"_s, u"که"_s};
    // Numbers after Persian letters belong to the Persian run: the line reads from the right as it
    // would in a right-to-left paragraph.
    QTest::newRow("label and verdict") << u"لاغري در عضو بالايي تيرچه: 43<90قابل قبول"_s << false
                                       << QStringList{u"قابل"_s, u"90"_s, u"43"_s, u"تيرچه"_s, u"لاغري"_s};
    QTest::newRow("label ending in its colon")
        << u"بررسي مقطع براي حالت پس از سخت شدن بتن:"_s << true << QStringList{u":"_s, u"بتن"_s, u"بررسي"_s};
    QTest::newRow("input: span") << u"دهانه تيرچه بر حسب متر=4."_s << true
                                 << QStringList{u"4."_s, u"="_s, u"متر"_s, u"دهانه"_s};
    QTest::newRow("input: top angle") << u"شماره نبشي بالا=L3*3*0.3"_s << true
                                      << QStringList{u"L3"_s, u"0.3"_s, u"="_s, u"بالا"_s, u"شماره"_s};
}

void TestResultsWindow::linesReadInOrder() {
    QFETCH(QString, line);
    QFETCH(bool, rightToLeft);
    QFETCH(QStringList, leftToRight);
    Form2 results;
    results.showResults({{line, rightToLeft ? LineDirection::RightToLeft : LineDirection::LeftToRight}});
    QTextDocument* document = control<QTextEdit>(results, u"RichTextBox1"_s)->document();
    const QTextBlock block = document->begin();
    document->documentLayout()->blockBoundingRect(block); // lays the line out
    QCOMPARE(block.text(), line);                         // no marks: the characters are the file's
    QVERIFY(block.blockFormat().alignment() & Qt::AlignRight);
    QString failure;
    QVERIFY2(standLeftToRight(block.layout()->lineAt(0), line, leftToRight, &failure), qPrintable(failure));
}

PLANOX_GUI_TEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
