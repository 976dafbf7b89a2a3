// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report as its painter writes it: A4 pages, a first page headed by the project with the
// drawing, the utilisation and the vibration estimate, the print file's lines from the second
// page on, a footer that counts every page, and nothing within 15 mm of an edge.
#include "pdfdocument.h"

#include "design/design.h"
#include "support/pdftext.h"
#include "support/recordingprompter.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The report of the start-up joist, every section, as EXPORT PDF REPORT prepares it.
std::optional<PdfReport> startupReport() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    PrintOutcome outcome = PrintOutcome::Written;
    std::optional<PdfReport> report =
        preparePdfReport(design, form, PrintSections{true, true, true}, RefusedPrintout::KeepWritten, &outcome);
    if (report) {
        report->heading = u"beam.plx"_s;
        report->date = QDate(2026, 3, 21);
    }
    return report;
}

} // namespace

class TestPdfDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesOfTheReport();
    void writesIntoAnyDevice();

private:
    QTemporaryDir dir_;
};

void TestPdfDocument::initTestCase() { QVERIFY(dir_.isValid()); }

void TestPdfDocument::pagesOfTheReport() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's words");
    const std::optional<PdfReport> report = startupReport();
    QVERIFY(report);
    QVERIFY(!report->lines.isEmpty());
    QVERIFY(!report->utilisation.isEmpty());
    const QString path = dir_.filePath(u"report.pdf"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(paintPdfReport(*report, file));
    }
    const QList<PdfPageBoxes> pages = pdfWordBoxes(path);
    QVERIFY(pages.size() >= 2);
    const QSizeF a4 = QPageSize(QPageSize::A4).sizePoints();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].size.toSize(), a4.toSize());
        // Every page's footer: the project, the date and "صفحه p از N".
        const QString text = pdfText(path, int(p + 1), int(p + 1)).value_or(QString());
        const QString footer = u"beam.plx 2026-03-21 صفحه %1 از %2"_s.arg(p + 1).arg(pages.size());
        QVERIFY2(holdsWordsOf(text, footer), qPrintable(footer));
    }
    QCOMPARE(wordWithinEdge(pages, 15), QString());

    // The first page: the heading, the drawing's member names and the utilisation's labels; the
    // print file's lines follow from the second page on, in order.
    const QString first = pdfText(path, 1, 1).value_or(QString());
    QVERIFY(holdsWordsOf(first, u"PLANOX beam.plx"_s));
    QVERIFY(holdsWordsOf(first, u"ورق پايين"_s));
    QVERIFY(holdsWordsOf(first, report->utilisation.first().label));
    const auto wordy = std::find_if(report->lines.begin(), report->lines.end(),
                                    [](const ReportLine& line) { return wordsOf(line.text).size() >= 3; });
    QVERIFY(wordy != report->lines.end());
    QVERIFY(holdsWordsOf(pdfText(path, 2, 2).value_or(QString()), wordy->text));
    QVERIFY(holdsWordsOf(pdfText(path, int(pages.size()), int(pages.size())).value_or(QString()),
                         report->lines.last().text));
}

void TestPdfDocument::writesIntoAnyDevice() {
    // A buffer as well as a file: the PDF is whole, from its header to its end marker.
    const std::optional<PdfReport> report = startupReport();
    QVERIFY(report);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(paintPdfReport(*report, buffer));
    QVERIFY(buffer.data().startsWith("%PDF-"));
    QVERIFY(buffer.data().trimmed().endsWith("%%EOF"));
}

QTEST_MAIN(TestPdfDocument)
#include "tst_pdfdocument.moc"
