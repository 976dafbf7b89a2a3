// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report of the command line: the print file's lines read back from the PDF in order, the
// drawing and the utilisation summary on its first page, a footer on every page and nothing
// within 15 mm of a page's edge, and the same refusals as the text print file.
#include "support/clirun.h"
#include "support/pdftext.h"
#include "support/testfiles.h"
#include "text/codepage.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

} // namespace

class TestPdfReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesReadBackInOrder_data();
    void linesReadBackInOrder();
    void firstPageHoldsDrawingAndSummary();
    void firstPageEndsWithVibrationEstimate_data();
    void firstPageEndsWithVibrationEstimate();
    void everyPageHasItsFooterWithinTheMargins();
    void refusals();

private:
    CliResult cli(const QStringList& arguments) { return runCli(arguments, dir_.path()); }
    // The lines of a PDF's pages without their footers; the test is skipped without pdftotext.
    QStringList pdfLines(const QString& pdf, int firstPage, int lastPage = 0);

    QTemporaryDir dir_;
};

void TestPdfReport::initTestCase() { QVERIFY(dir_.isValid()); }

QStringList TestPdfReport::pdfLines(const QString& pdf, int firstPage, int lastPage) {
    const std::optional<QString> text = pdfText(pdf, firstPage, lastPage, true);
    QStringList lines = text ? text->split(u'\n') : QStringList();
    lines.removeIf(isPageFooter);
    return lines;
}

namespace {

// The first line that holds every word of `phrase`; -1 for none.
qsizetype lineHolding(const QStringList& lines, const QString& phrase) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (holdsWordsOf(lines[i], phrase))
            return i;
    return -1;
}

} // namespace

void TestPdfReport::linesReadBackInOrder_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("every section, passing joist") << u"acceptable"_s << u"input,elastic,ultimate"_s << 0;
    QTest::newRow("every section, start-up joist") << u"startup"_s << u"input,elastic,ultimate"_s << 1;
    QTest::newRow("input data only") << u"startup"_s << u"input"_s << 0;
}

void TestPdfReport::linesReadBackInOrder() {
    QFETCH(QString, project);
    QFETCH(QString, sections);
    QFETCH(int, exitCode);
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString text = dir_.filePath(project + u".txt");
    const QString pdf = dir_.filePath(project + u".pdf");
    QCOMPARE(cli({u"print"_s, fixture(project), u"--output"_s, text, u"--sections"_s, sections}).exitCode, exitCode);
    QCOMPARE(cli({u"print"_s, fixture(project), u"--output"_s, pdf, u"--sections"_s, sections, u"--pdf"_s}).exitCode,
             exitCode);
    QVERIFY(contentsOf(pdf).startsWith("%PDF-"));

    const QStringList lines = codepage::decodeLines(contentsOf(text));
    // The lines start on the second page; the first is the drawing and the summary.
    QCOMPARE(comparableLines(pdfLines(pdf, 2)), comparableLines(lines));
}

void TestPdfReport::firstPageHoldsDrawingAndSummary() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString pdf = dir_.filePath(u"cover.pdf"_s);
    QCOMPARE(cli({u"print"_s, fixture(u"acceptable"_s), u"--output"_s, pdf, u"--sections"_s, u"elastic"_s, u"--pdf"_s})
                 .exitCode,
             0);
    const QString cover = pdfLines(pdf, 1, 1).join(u'\n');
    QVERIFY2(holdsWordsOf(cover, u"PLANOX"_s), qPrintable(cover));
    // The drawing's member labels, and one bar for each check of the run.
    for (const QString& label : {u"ورق پايين"_s, u"نبشي بالا"_s, u"ميلگرد قطري"_s})
        QVERIFY2(holdsWordsOf(cover, label), qPrintable(label));
    for (const QString& check : {u"تنش کششي در عناصر کششي پايين تيرچه"_s, u"لاغري در عضو قطري تيرچه"_s,
                                 u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع"_s})
        QVERIFY2(holdsWordsOf(cover, check), qPrintable(check));
}

void TestPdfReport::firstPageEndsWithVibrationEstimate_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("block");
    // Marked as an estimate beyond the checks, below them, with the start-up joist's settings,
    // frequency, panel and acceleration (0.67 % against 0.5 %) and its verdict.
    QTest::newRow("start-up joist")
        << QByteArray()
        << QStringList{
               u"برآورد ارتعاش کف ناشي از راه رفتن، خارج از کنترلهاي آيين نامه"_s,
               u"کاربري اداري، نسبت ميرايي 0.03، بار زنده موجود 50 kg/m²، عرض کف داده نشده"_s,
               u"فرکانس طبيعي fn = 7.81 Hz، عرض موثر پانل Bj = 435 cm، وزن پانل W = 93.9 kN"_s,
               u"شتاب حداکثر ap/g = 0.67 %، حد مجاز 0.5 %، برآورد: غير قابل قبول"_s,
           };
    // A damping above 0 is accepted, and one of 1e-320 makes the acceleration overflow: the block
    // says that the estimate could not be made, and why.
    QTest::newRow("an estimate that cannot be made")
        << "vibration.damping=0." + QByteArray(319, '0') + "1\r\n"
        << QStringList{u"برآورد ارتعاش کف ناشي از راه رفتن، خارج از کنترلهاي آيين نامه"_s,
                       u"برآورد ارتعاش کف ممکن نيست: مقدار شتاب حداکثر ناشي از راه رفتن (ap/g) عددي بي نهايت يا "
                       u"نامعين است"_s};
}

void TestPdfReport::firstPageEndsWithVibrationEstimate() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, block);
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString project = dir_.filePath(u"vibration.plx"_s);
    writeFile(project, contentsOf(fixture(u"startup"_s)) + settings);
    const QString pdf = dir_.filePath(u"vibration.pdf"_s);
    QCOMPARE(cli({u"print"_s, project, u"--output"_s, pdf, u"--sections"_s, u"input"_s, u"--pdf"_s}).exitCode, 0);
    const QStringList cover = comparableLines(pdfLines(pdf, 1, 1));
    QCOMPARE(cover.mid(cover.size() - block.size()), comparableLines(block));
    QVERIFY(lineHolding(cover, u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع"_s) < lineHolding(cover, block[0]));
}

void TestPdfReport::everyPageHasItsFooterWithinTheMargins() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString pdf = dir_.filePath(u"footers.pdf"_s);
    QCOMPARE(cli({u"print"_s, fixture(u"startup"_s), u"--output"_s, pdf, u"--sections"_s, u"input,elastic,ultimate"_s,
                  u"--pdf"_s})
                 .exitCode,
             1);
    const QList<PdfPageBoxes> pages = pdfWordBoxes(pdf);
    QVERIFY(pages.size() >= 3);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    for (qsizetype page = 1; page <= pages.size(); ++page) {
        const QStringList lines = pdfText(pdf, int(page), int(page), true)->split(u'\n');
        QStringList footers = lines;
        footers.removeIf([](const QString& line) { return !isPageFooter(line); });
        QCOMPARE(footers.size(), 1);
        // The project's name, the date, and "صفحه n از N" with this page's number.
        const QString footer = footers.first();
        QVERIFY2(footer.contains(u"project.plx"_s) && footer.contains(today), qPrintable(footer));
        QCOMPARE(comparableLines({footer}).first(),
                 comparableLines({u"project.plx "_s + today + u" صفحه " + QString::number(page) + u" از " +
                                  QString::number(pages.size())})
                     .first());
        QCOMPARE(lines.indexOf(footer), lines.lastIndexOf(QRegularExpression(u".*\\S.*"_s)));
    }
    const QString tooNear = wordWithinEdge(pages, 15);
    QVERIFY2(tooNear.isEmpty(), qPrintable(tooNear));
}

void TestPdfReport::refusals() {
    // A folder that does not exist: a message naming the file, exit 2, nothing written.
    const QString unwritable = dir_.filePath(u"no-folder/report.pdf"_s);
    const CliResult notWritten =
        cli({u"print"_s, fixture(u"acceptable"_s), u"--output"_s, unwritable, u"--sections"_s, u"input"_s, u"--pdf"_s});
    QCOMPARE(notWritten.exitCode, 2);
    QVERIFY2(notWritten.err.contains(unwritable), qPrintable(notWritten.err));
    QVERIFY(!QFile::exists(unwritable));

    // Inputs that validation refuses: exit 3 and no file.
    const QString refused = dir_.filePath(u"refused.pdf"_s);
    QCOMPARE(cli({u"print"_s, fixture(u"slab-too-thin"_s), u"--output"_s, refused, u"--pdf"_s}).exitCode, 3);
    QVERIFY(!QFile::exists(refused));

    // An earlier report at the path stays whole when the new one cannot be made.
    const QString earlier = dir_.filePath(u"earlier.pdf"_s);
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier report");
    file.close();
    QCOMPARE(cli({u"print"_s, fixture(u"slab-too-thin"_s), u"--output"_s, earlier, u"--pdf"_s}).exitCode, 3);
    QCOMPARE(contentsOf(earlier), QByteArray("an earlier report"));
}

QTEST_GUILESS_MAIN(TestPdfReport)
#include "tst_pdfreport.moc"
