// RUN and the results window: the verdict message, the report "natayej" shown whole and in
// reading order, a later run replacing it, and a refused run leaving it as it was.
#include "directionmarks.h"
#include "mainwindowdriver.h"
#include "resultswindow.h"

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

namespace {

const QString kSectionVerdict = u"مقطع با مشخصات وارد شده جوابگو نميباشد"_qs;
const QString kSpanRefused = u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_qs;
const QString kPlateTooNarrow = u"مقدار عرض بال پايين نميتواند از 10 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_qs;

QByteArray reportBytes() {
    QFile file(u"natayej"_qs);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's lines, decoded here rather than by the program.
QStringList reportLines() {
    QStringDecoder decode("windows-1256");
    QStringList lines = QString(decode(reportBytes())).split(u"\r\n"_qs);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// What the results window shows, line by line, without its display marks.
QStringList shownLines(const Form2* results) {
    return withoutDirectionMarks(control<QTextEdit>(*results, u"RichTextBox1"_qs)->toPlainText()).split(u'\n');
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
    void numbersAndFormulasReadLeftToRight();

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
    QCOMPARE(d.prompter.messages.first().title, u"PLANOX"_qs);
    const QStringList lines = reportLines();
    QCOMPARE(lines.first(), u"واحد: کيلوگرم و سانتيمتر"_qs);
    QCOMPARE(lines.last(), kSectionVerdict);

    const Form2* results = resultsWindow();
    QVERIFY(results);
    QVERIFY(results->isVisible());
    QCOMPARE(results->windowTitle(), u"نتايج"_qs);
    QCOMPARE(results->windowModality(), Qt::NonModal);
    QVERIFY(d.window.isEnabled());
    QCOMPARE(shownLines(results), lines);

    // The file holds exactly what is shown, byte for byte, and none of the display marks.
    QStringEncoder encode("windows-1256");
    const QByteArray shownBytes = encode(shownLines(results).join(u"\r\n"_qs) + u"\r\n"_qs);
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
    const QString first = control<QTextEdit>(*results, u"RichTextBox1"_qs)->toPlainText();
    if (closedBetween)
        results->close();

    // Editing the inputs changes nothing shown until the next run.
    d.typeInto(Field::LiveLoad, u"150"_qs);
    d.list(List::DiagonalBar)->setCurrentIndex(4);
    QCOMPARE(control<QTextEdit>(*results, u"RichTextBox1"_qs)->toPlainText(), first);

    d.prompter.clear();
    clickRun(d);
    QCOMPARE(resultsWindow(), results);
    QVERIFY(results->isVisible());
    const QStringList lines = reportLines();
    QCOMPARE(shownLines(results), lines);
    QVERIFY(control<QTextEdit>(*results, u"RichTextBox1"_qs)->toPlainText() != first);
    // The new joist passes every check: no verdict line and no message.
    QCOMPARE(d.prompter.texts(), QStringList());
    QVERIFY(!lines.contains(kSectionVerdict));
}

void TestResultsWindow::refusedRunKeepsTheText_data() {
    QTest::addColumn<QString>("spanText");
    QTest::addColumn<int>("plateWidth");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("empty span") << QString() << 2 << QStringList{kSpanRefused};
    QTest::newRow("plate of 9 cm") << u"4.0"_qs << 1 << QStringList{kPlateTooNarrow};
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
    const QString shown = control<QTextEdit>(*results, u"RichTextBox1"_qs)->toPlainText();
    const QByteArray bytes = reportBytes();

    // Set as an opened project would set them, with the focus already on RUN.
    d.button("Command3")->setFocus(Qt::TabFocusReason);
    d.field(Field::Span)->setText(spanText);
    d.list(List::PlateWidth)->setCurrentIndex(plateWidth);
    d.prompter.clear();
    clickRun(d);

    QCOMPARE(d.prompter.texts(), messages);
    QCOMPARE(resultsWindow(), results);
    QCOMPARE(control<QTextEdit>(*results, u"RichTextBox1"_qs)->toPlainText(), shown);
    QCOMPARE(reportBytes(), bytes);
}

void TestResultsWindow::clickLeavingARefusedFieldDoesNotRun() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    d.typeInto(Field::Span, u"0"_qs);
    clickRun(d);

    // The field's own message once, the focus back in the field, and no run behind it.
    QCOMPARE(d.prompter.texts(), QStringList{kSpanRefused});
    QCOMPARE(MainWindowDriver::focusName(), u"Text1"_qs);
    QVERIFY(!resultsWindow());
    QVERIFY(!QFile::exists(u"natayej"_qs));

    // Mended, the next click runs.
    d.typeInto(Field::Span, u"4"_qs);
    d.prompter.clear();
    clickRun(d);
    QCOMPARE(d.prompter.texts(), QStringList{kSectionVerdict});
    QVERIFY(resultsWindow());
}

void TestResultsWindow::numbersAndFormulasReadLeftToRight() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    clickRun(d);
    const Form2* results = resultsWindow();
    QVERIFY(results);
    QTextDocument* document = control<QTextEdit>(*results, u"RichTextBox1"_qs)->document();
    QCOMPARE(shownLines(results), reportLines());

    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the line out
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        QVERIFY(layout && layout->lineCount() == 1);
        const QTextLine line = layout->lineAt(0);
        // Persian leads: the line begins at the right.
        QCOMPARE(layout->textOption().textDirection(), Qt::RightToLeft);
        QVERIFY(layout->textOption().alignment() & Qt::AlignRight);

        // Every number stands in an isolate.
        const QString plain = withoutDirectionMarks(text);
        if (std::any_of(plain.begin(), plain.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            QVERIFY2(text.contains(kLeftToRightIsolate), qPrintable(text));

        // Inside each isolate the characters stand left to right in the order the report wrote
        // them, so a sign stays before its number and a formula reads as written.
        for (qsizetype open = text.indexOf(kLeftToRightIsolate); open >= 0;
             open = text.indexOf(kLeftToRightIsolate, open + 1)) {
            const qsizetype close = text.indexOf(kPopDirectionalIsolate, open);
            QVERIFY2(close > open, qPrintable(text));
            for (qsizetype pos = open + 2; pos + 1 < close; ++pos)
                QVERIFY2(line.cursorToX(int(pos)) < line.cursorToX(int(pos + 1)),
                         qPrintable(u"%1 at %2"_qs.arg(text).arg(pos)));
        }
    }
}

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
