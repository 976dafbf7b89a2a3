// SPDX-License-Identifier: GPL-3.0-or-later
// The span table's PDF page as painted and read back: one A4 page with its heading, the inputs,
// the date and the legend above the grid, every cell's lines, the footer, nothing within 15 mm of
// an edge, and a grid too large for the page's text shrunk until no two words overlap; the shades
// run from the palest blue to a mid blue.
#include "spantablepdf.h"

#include "support/pdftext.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A page of `rows` spans by `columns` live loads, each cell of `lines` lines "r<row>c<column>l<line>".
SpanTablePage pageOf(int rows, int columns, int lines) {
    SpanTablePage page;
    page.heading = u"PLANOX   SPAN TABLE   beam.plx"_s;
    page.projectName = u"beam.plx"_s;
    page.madeOn = QDate(2026, 3, 21);
    page.inputs = {u"فاصله محور تا محور تيرچه ها 70 cm"_s, u"بار مرده 500 kg/m^2"_s, u"مقاومت فشاري بتن 210 kg/cm^2"_s};
    page.date = u"تاريخ 1405/01/01 (2026-03-21)"_s;
    page.legend = {u"kg/m2 of floor, minimum height"_s};
    page.corner = {u"span"_s, u"live"_s};
    for (int c = 0; c < columns; ++c)
        page.columnHeadings << QString::number(200 + 50 * c);
    for (int r = 0; r < rows; ++r) {
        page.rowHeadings << QString::number(3.0 + 0.5 * r, 'f', 1);
        QList<QStringList> cells;
        QList<double> shades;
        for (int c = 0; c < columns; ++c) {
            QStringList cell;
            for (int l = 0; l < lines; ++l)
                cell << u"r%1c%2l%3"_s.arg(r).arg(c).arg(l);
            cells << cell;
            shades << (r + c) / double(rows + columns);
        }
        page.cells << cells;
        page.shades << shades;
    }
    return page;
}

struct Painted {
    QString text;
    QList<PdfPageBoxes> pages;
    QList<PdfWord> words;
};

Painted paint(const QTemporaryDir& dir, const SpanTablePage& page) {
    const QString path = dir.filePath(u"table.pdf"_s);
    Painted painted;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !paintSpanTablePdf(page, file))
            return painted;
    }
    painted.text = pdfText(path, 1, 0, true).value_or(QString());
    painted.pages = pdfWordBoxes(path);
    const QList<PdfPageWords> words = pdfWords(path);
    if (!words.isEmpty())
        painted.words = words.first().words;
    return painted;
}

} // namespace

class TestSpanTablePdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onePageWithEveryCell();
    void largeGridShrinksToFit();
    void shadesFromPaleToMidBlue();
    void writesIntoAnyDevice();

private:
    QTemporaryDir dir_;
};

void TestSpanTablePdf::initTestCase() { QVERIFY(dir_.isValid()); }

void TestSpanTablePdf::onePageWithEveryCell() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's words");
    const SpanTablePage page = pageOf(4, 3, 2);
    const Painted painted = paint(dir_, page);
    QCOMPARE(painted.pages.size(), 1);
    QCOMPARE(painted.pages.first().size.toSize(), QPageSize(QPageSize::A4).sizePoints());
    QCOMPARE(wordWithinEdge(painted.pages, 15), QString());
    QStringList texts;
    for (const PdfWord& word : painted.words)
        texts << word.text;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            for (int l = 0; l < 2; ++l)
                QVERIFY2(texts.contains(u"r%1c%2l%3"_s.arg(r).arg(c).arg(l)), qPrintable(QString::number(r)));
    for (const QString& heading : page.columnHeadings + page.rowHeadings)
        QVERIFY2(texts.contains(heading), qPrintable(heading));
    // The heading, the inputs, the date and the legend above the grid; the footer below it.
    QVERIFY(holdsWordsOf(painted.text, page.heading));
    for (const QString& input : page.inputs)
        QVERIFY2(holdsWordsOf(painted.text, input), qPrintable(input));
    QVERIFY(holdsWordsOf(painted.text, page.date));
    QVERIFY(holdsWordsOf(painted.text, page.legend.first()));
    QVERIFY(holdsWordsOf(painted.text, u"beam.plx 2026-03-21 صفحه 1 از 1"_s));
    const QStringList lines = painted.text.split(u'\n');
    const auto lineOf = [&lines](const QString& phrase) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (holdsWordsOf(lines[i], phrase))
                return i;
        return qsizetype(-1);
    };
    QVERIFY(lineOf(u"SPAN TABLE"_s) < lineOf(page.legend.first()));
    QVERIFY(lineOf(page.legend.first()) < lineOf(u"r0c0l0"_s));
    QVERIFY(lineOf(u"r3c0l1"_s) < lineOf(u"2026-03-21 صفحه"_s));
}

void TestSpanTablePdf::largeGridShrinksToFit() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's words");
    // Far more than fits at the full size of the text.
    const Painted painted = paint(dir_, pageOf(16, 10, 7));
    QCOMPARE(painted.pages.size(), 1);
    QCOMPARE(wordWithinEdge(painted.pages, 15), QString());
    QList<QRectF> cells;
    for (const PdfWord& word : painted.words)
        if (word.text.startsWith(u'r') && word.text.contains(u'l'))
            cells << word.box;
    QCOMPARE(cells.size(), 16 * 10 * 7);
    for (qsizetype i = 0; i < cells.size(); ++i)
        for (qsizetype j = i + 1; j < cells.size(); ++j)
            QVERIFY2(!cells[i].intersected(cells[j]).isValid() ||
                         cells[i].intersected(cells[j]).width() * cells[i].intersected(cells[j]).height() < 0.01,
                     qPrintable(u"%1 %2"_s.arg(i).arg(j)));
}

void TestSpanTablePdf::shadesFromPaleToMidBlue() {
    QCOMPARE(spanTableShade(0), QColor(0xf2, 0xf7, 0xfc));
    QCOMPARE(spanTableShade(1), QColor(0x8f, 0xbb, 0xe3));
    // Outside 0 to 1 the ends hold; between them every channel darkens as the shade grows.
    QCOMPARE(spanTableShade(-3), spanTableShade(0));
    QCOMPARE(spanTableShade(7), spanTableShade(1));
    const QColor half = spanTableShade(0.5);
    QVERIFY(half.red() < 0xf2 && half.red() > 0x8f);
    QVERIFY(half.green() < 0xf7 && half.green() > 0xbb);
    QVERIFY(half.blue() < 0xfc && half.blue() > 0xe3);
}

void TestSpanTablePdf::writesIntoAnyDevice() {
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(paintSpanTablePdf(pageOf(2, 2, 1), buffer));
    QVERIFY(buffer.data().startsWith("%PDF-"));
    QVERIFY(buffer.data().trimmed().endsWith("%%EOF"));
}

QTEST_MAIN(TestSpanTablePdf)
#include "tst_spantablepdf.moc"
