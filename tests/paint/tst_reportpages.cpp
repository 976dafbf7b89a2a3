// SPDX-License-Identifier: GPL-3.0-or-later
// Report lines laid out on PDF pages and read back: each line in its row of 1/6 inch below the
// rows kept free at the top, a new page exactly when one is full, a cover page before the lines
// and a footer on every page counted with it, each line in its own direction, and a line wider
// than the page narrowed onto its row.
#include "pdfpageframe.h"
#include "reportpages.h"

#include "support/pdftext.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDots = 1200;             // the PDF report's resolution
constexpr double kRowPoints = 72.0 / 6; // one row of character cells
constexpr double kMarginPoints = 15 / 25.4 * 72;

// The printable area of an A4 page with margins of 15 mm, in the writer's dots as it rounds them.
QRect printableDots() {
    QBuffer unused;
    QPdfWriter writer(&unused);
    writer.setPageLayout(pdfpageframe::pageLayout(QPageSize::A4));
    writer.setResolution(kDots);
    return writer.pageLayout().paintRectPixels(kDots);
}
double toPoints(double dots) { return dots * 72 / kDots; }

// The lines "100", "101", ...: digits alone, so that every line's box has the same height.
ReportLines numberedLines(int count, LineDirection direction = LineDirection::LeftToRight) {
    ReportLines lines;
    for (int i = 0; i < count; ++i)
        lines.append({QString::number(100 + i), direction});
    return lines;
}

// The whole rows the printable area holds above the bottom `footerDots`, less those kept free.
int rowsPerPage(double footerDots = 0) {
    return int((printableDots().height() - footerDots) / (kDots / 6.0)) - reportpages::kTopRows;
}

class PdfPages {
public:
    // Paints the lines as the PDF report does (A4, 1200 dots an inch) into a file and reads it back.
    bool paint(const ReportLines& lines, const reportpages::CoverPage& cover = {},
               const reportpages::PageFooter& footer = {}) {
        path_ = dir_.filePath(u"pages.pdf"_s);
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        bool painted = false;
        {
            QPdfWriter writer(&file);
            writer.setPageLayout(pdfpageframe::pageLayout(QPageSize::A4));
            writer.setResolution(kDots);
            painted = reportpages::paintLines(writer, lines, cover, footer);
        }
        file.close();
        pages = pdfWords(path_);
        return painted;
    }

    QList<PdfPageWords> pages;

private:
    QTemporaryDir dir_;
    QString path_;
};

// The box of the word that reads `text`, on page `page` (from 0); a null box when none does.
QRectF boxOf(const PdfPageWords& page, const QString& text) {
    for (const PdfWord& word : page.words)
        if (word.text == text)
            return word.box;
    return {};
}

} // namespace

class TestReportPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesStandInTheirRows();
    void newPageWhenOneIsFull_data();
    void newPageWhenOneIsFull();
    void coverAndFooterCountedOnEveryPage();
    void eachLineInItsDirection_data();
    void eachLineInItsDirection();
    void wideLineNarrowedOntoItsRow();
};

void TestReportPages::initTestCase() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's words");
}

void TestReportPages::linesStandInTheirRows() {
    PdfPages pdf;
    QVERIFY(pdf.paint(numberedLines(10)));
    QCOMPARE(pdf.pages.size(), 1);
    const PdfPageWords& page = pdf.pages.first();
    QCOMPARE(page.words.size(), 10);
    // The first line in the middle of the row below those kept free at the top of the printable
    // area.
    const QRectF first = boxOf(page, u"100"_s);
    const double rowTop = toPoints(printableDots().top()) + reportpages::kTopRows * kRowPoints;
    QVERIFY2(std::fabs(first.center().y() - (rowTop + kRowPoints / 2)) < 1, qPrintable(QString::number(first.top())));
    // Every next line one row lower, each aligned right at the printable area's right edge.
    const double right = toPoints(printableDots().right() + 1);
    for (int i = 0; i < 10; ++i) {
        const QRectF box = boxOf(page, QString::number(100 + i));
        QVERIFY2(std::fabs(box.top() - (first.top() + i * kRowPoints)) < 0.05, qPrintable(QString::number(i)));
        QVERIFY2(box.right() <= right + 0.5 && box.right() > right - kRowPoints, qPrintable(QString::number(i)));
    }
}

void TestReportPages::newPageWhenOneIsFull_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    const int rows = rowsPerPage();
    QTest::newRow("one line") << 1 << 1;
    QTest::newRow("a page full") << rows << 1;
    QTest::newRow("one line more") << rows + 1 << 2;
    QTest::newRow("two pages full") << 2 * rows << 2;
    QTest::newRow("no lines") << 0 << 1;
}

void TestReportPages::newPageWhenOneIsFull() {
    QFETCH(int, lines);
    QFETCH(int, pages);
    PdfPages pdf;
    QVERIFY(pdf.paint(numberedLines(lines)));
    QCOMPARE(pdf.pages.size(), pages);
    const int rows = rowsPerPage();
    for (int p = 0; p < pages; ++p) {
        const int onPage = std::min(rows, lines - p * rows);
        QCOMPARE(pdf.pages[p].words.size(), qsizetype(std::max(0, onPage)));
        // Each page starts again at the first row.
        if (onPage > 0)
            QCOMPARE(boxOf(pdf.pages[p], QString::number(100 + p * rows)).top(),
                     boxOf(pdf.pages.first(), u"100"_s).top());
    }
}

void TestReportPages::coverAndFooterCountedOnEveryPage() {
    const qreal footerDots = 700;
    const reportpages::PageFooter footer{
        footerDots, [](QPainter& painter, const QRectF& area, int page, int pageCount) {
            painter.setFont(QFont(u"DejaVu Sans"_s, 9));
            painter.drawText(area, Qt::AlignCenter, u"F%1of%2"_s.arg(page).arg(pageCount));
        }};
    QRectF coverArea;
    const reportpages::CoverPage cover = [&coverArea](QPainter& painter, const QRectF& page) {
        coverArea = page;
        painter.setFont(QFont(u"DejaVu Sans"_s, 20));
        painter.drawText(page, Qt::AlignCenter, u"COVER"_s);
    };
    const int rows = rowsPerPage(footerDots);
    QVERIFY(rows < rowsPerPage());
    PdfPages pdf;
    QVERIFY(pdf.paint(numberedLines(rows + 1), cover, footer));
    QCOMPARE(pdf.pages.size(), 3);
    // The cover keeps clear of the footer, and holds none of the lines.
    QCOMPARE(coverArea.height(), printableDots().height() - footerDots);
    QVERIFY(boxOf(pdf.pages[0], u"COVER"_s).isValid());
    QVERIFY(!boxOf(pdf.pages[0], u"100"_s).isValid());
    const double footerTop = toPoints(printableDots().bottom() + 1 - footerDots);
    for (int p = 0; p < 3; ++p) {
        const QRectF mark = boxOf(pdf.pages[p], u"F%1of3"_s.arg(p + 1));
        QVERIFY2(mark.isValid(), qPrintable(QString::number(p)));
        QVERIFY(mark.top() >= footerTop - 0.5 && mark.bottom() <= toPoints(printableDots().bottom() + 1) + 0.5);
    }
    // The lines keep clear of the footer: a page of them holds only the rows above it.
    const QRectF last = boxOf(pdf.pages[1], QString::number(100 + rows - 1));
    QVERIFY(last.isValid());
    QVERIFY(last.center().y() + kRowPoints / 2 <= footerTop + 0.5);
    QVERIFY(boxOf(pdf.pages[2], QString::number(100 + rows)).isValid());
}

void TestReportPages::eachLineInItsDirection_data() {
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(LineDirection::LeftToRight);
    QTest::newRow("right to left") << int(LineDirection::RightToLeft);
}

void TestReportPages::eachLineInItsDirection() {
    QFETCH(int, direction);
    // A number and then a Persian word: laid out left to right the number stands on the left,
    // right to left it stands on the right; either way the line ends at the right edge.
    const LineDirection lineDirection = LineDirection(direction);
    PdfPages pdf;
    QVERIFY(pdf.paint({{u"4.0 متر"_s, lineDirection}}));
    QCOMPARE(pdf.pages.size(), 1);
    QRectF number, word;
    for (const PdfWord& w : pdf.pages.first().words) {
        if (w.text == u"4.0"_s)
            number = w.box;
        else if (!w.text.isEmpty() && w.text.front().script() == QChar::Script_Arabic)
            word = word.united(w.box); // glyph by glyph
    }
    QVERIFY(number.isValid() && word.isValid());
    if (lineDirection == LineDirection::LeftToRight)
        QVERIFY(number.right() <= word.left());
    else
        QVERIFY(word.right() <= number.left());
    const double right = toPoints(printableDots().right() + 1);
    QVERIFY(std::fabs(std::max(number.right(), word.right()) - right) < 2);
}

void TestReportPages::wideLineNarrowedOntoItsRow() {
    // Far wider than the page: it stays on its one row and whole within the margins.
    const QString wide = QString(400, u'W');
    PdfPages pdf;
    QVERIFY(pdf.paint({{wide, LineDirection::LeftToRight}, {u"100"_s, LineDirection::LeftToRight}}));
    QCOMPARE(pdf.pages.size(), 1);
    const QRectF box = boxOf(pdf.pages.first(), wide);
    QVERIFY(box.isValid());
    QCOMPARE(wordWithinEdge({{pdf.pages.first().size, {box}}}, 15), QString());
    QVERIFY(box.width() > pdf.pages.first().size.width() - 2 * kMarginPoints - kRowPoints);
    const double secondRow = toPoints(printableDots().top()) + (reportpages::kTopRows + 1.5) * kRowPoints;
    QVERIFY(std::fabs(boxOf(pdf.pages.first(), u"100"_s).center().y() - secondRow) < 1);
}

QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
