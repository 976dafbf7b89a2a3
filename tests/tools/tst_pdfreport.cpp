// The PDF report: the print file's lines read back from the PDF in order, the drawing and the
// utilisation summary on its first page, and the same refusals as the text print file.
#include "text/codepage.h"
#include "design/summary.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"
#include "mainwindow.h"
#include "toolsmenu.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// A line as text extraction can be trusted to give it back: a PDF keeps glyphs, not the order of
// the neutral characters between right-to-left and left-to-right runs, and its Persian comes back
// in presentation forms. What is left is the line's letters and digits in reading order.
QString lettersAndDigits(const QString& line) {
    QString kept;
    for (QChar c : line.normalized(QString::NormalizationForm_KC))
        if (c.isLetterOrNumber())
            kept += c;
    return kept;
}

QStringList comparableLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (const QString letters = lettersAndDigits(line); !letters.isEmpty())
            kept << letters;
    return kept;
}

struct Run {
    int exitCode = -1;
    QString errors;
};

} // namespace

class TestPdfReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesReadBackInOrder_data();
    void linesReadBackInOrder();
    void firstPageHoldsDrawingAndSummary();
    void refusals();
    void exportFromWindow();

private:
    Run cli(const QStringList& arguments);
    QStringList pdfText(const QString& pdf, int firstPage, int lastPage = 0);

    QTemporaryDir dir_;
    QString pdftotext_;
};

void TestPdfReport::initTestCase() {
    QVERIFY(dir_.isValid());
    pdftotext_ = QStandardPaths::findExecutable(u"pdftotext"_qs);
}

Run TestPdfReport::cli(const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(QStringLiteral(PLANOX_CLI), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList TestPdfReport::pdfText(const QString& pdf, int firstPage, int lastPage) {
    QStringList arguments{u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, u"-f"_qs, QString::number(firstPage)};
    if (lastPage > 0)
        arguments << u"-l"_qs << QString::number(lastPage);
    QProcess process;
    process.start(pdftotext_, arguments << pdf << u"-"_qs);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
}

void TestPdfReport::linesReadBackInOrder_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("every section, passing joist") << u"acceptable"_qs << u"input,elastic,ultimate"_qs << 0;
    QTest::newRow("every section, start-up joist") << u"startup"_qs << u"input,elastic,ultimate"_qs << 1;
    QTest::newRow("input data only") << u"startup"_qs << u"input"_qs << 0;
}

void TestPdfReport::linesReadBackInOrder() {
    QFETCH(QString, project);
    QFETCH(QString, sections);
    QFETCH(int, exitCode);
    if (pdftotext_.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString text = dir_.filePath(project + u".txt");
    const QString pdf = dir_.filePath(project + u".pdf");
    QCOMPARE(cli({u"print"_qs, fixture(project), u"--output"_qs, text, u"--sections"_qs, sections}).exitCode,
             exitCode);
    QCOMPARE(cli({u"print"_qs, fixture(project), u"--output"_qs, pdf, u"--sections"_qs, sections, u"--pdf"_qs})
                 .exitCode,
             exitCode);
    QVERIFY(contentsOf(pdf).startsWith("%PDF-"));

    const QStringList lines = codepage::decodeLines(contentsOf(text));
    // The lines start on the second page; the first is the drawing and the summary.
    QCOMPARE(comparableLines(pdfText(pdf, 2)), comparableLines(lines));
}

void TestPdfReport::firstPageHoldsDrawingAndSummary() {
    if (pdftotext_.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString pdf = dir_.filePath(u"cover.pdf"_qs);
    QCOMPARE(cli({u"print"_qs, fixture(u"acceptable"_qs), u"--output"_qs, pdf, u"--sections"_qs, u"elastic"_qs,
                  u"--pdf"_qs})
                 .exitCode,
             0);
    const QString cover = comparableLines(pdfText(pdf, 1, 1)).join(u'|');
    QVERIFY2(cover.contains(u"PLANOX"_qs), qPrintable(cover));
    // The drawing's member labels, and one bar for each check of the run.
    for (const QString& label : {u"ورق پايين"_qs, u"نبشي بالا"_qs, u"ميلگرد قطري"_qs})
        QVERIFY2(cover.contains(lettersAndDigits(label)), qPrintable(label));
    for (const QString& check : {u"تنش کششي در عناصر کششي پايين تيرچه"_qs, u"لاغري در عضو قطري تيرچه"_qs,
                                 u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع"_qs})
        QVERIFY2(cover.contains(lettersAndDigits(check)), qPrintable(check));
}

void TestPdfReport::refusals() {
    // A folder that does not exist: a message naming the file, exit 2, nothing written.
    const QString unwritable = dir_.filePath(u"no-folder/report.pdf"_qs);
    const Run notWritten = cli(
        {u"print"_qs, fixture(u"acceptable"_qs), u"--output"_qs, unwritable, u"--sections"_qs, u"input"_qs, u"--pdf"_qs});
    QCOMPARE(notWritten.exitCode, 2);
    QVERIFY2(notWritten.errors.contains(unwritable), qPrintable(notWritten.errors));
    QVERIFY(!QFile::exists(unwritable));

    // Inputs that validation refuses: exit 3 and no file.
    const QString refused = dir_.filePath(u"refused.pdf"_qs);
    QCOMPARE(cli({u"print"_qs, fixture(u"slab-too-thin"_qs), u"--output"_qs, refused, u"--pdf"_qs}).exitCode, 3);
    QVERIFY(!QFile::exists(refused));

    // An earlier report at the path stays whole when the new one cannot be made.
    const QString earlier = dir_.filePath(u"earlier.pdf"_qs);
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier report");
    file.close();
    QCOMPARE(cli({u"print"_qs, fixture(u"slab-too-thin"_qs), u"--output"_qs, earlier, u"--pdf"_qs}).exitCode, 3);
    QCOMPARE(contentsOf(earlier), QByteArray("an earlier report"));
}

void TestPdfReport::exportFromWindow() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    const QString pdf = dir_.filePath(u"window.pdf"_qs);
    QVERIFY(exportPdfReport(window, pdf));
    QVERIFY(contentsOf(pdf).startsWith("%PDF-"));
    QCOMPARE(prompter.messages.size(), 0);

    // A refused field: its message, and no file.
    window.field(Field::Span)->setText(u"abc"_qs);
    const QString refused = dir_.filePath(u"refused-window.pdf"_qs);
    QVERIFY(!exportPdfReport(window, refused));
    QVERIFY(!QFile::exists(refused));
    QVERIFY(!prompter.messages.isEmpty());
}

QTEST_MAIN(TestPdfReport)
#include "tst_pdfreport.moc"
