// SPDX-License-Identifier: GPL-3.0-or-later
// What every PDF page has around its content: upright pages with margins of 15 mm on every side,
// and a footer under a rule with the project's name on the right, the date in the middle and the
// page's number on the left.
#include "pdfpageframe.h"

#include "support/pdftext.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kResolution = 1200;

// One page of `size` with a footer, written to `path`; the footer's area in points.
QRectF writeFooterPage(const QString& path, QPageSize::PageSizeId size, const QString& project, int page,
                       int pageCount) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&file);
    writer.setPageLayout(pdfpageframe::pageLayout(size));
    writer.setResolution(kResolution);
    QPainter painter(&writer);
    const QRectF printable = writer.pageLayout().paintRectPixels(kResolution);
    const qreal height = pdfpageframe::footerHeight(kResolution);
    const QRectF area(0, printable.height() - height, printable.width(), height);
    pdfpageframe::paintFooter(painter, area, project, QDate(2026, 3, 21), page, pageCount);
    painter.end();
    const qreal toPoints = 72.0 / kResolution;
    return QRectF(printable.topLeft() * toPoints + area.topLeft() * toPoints, area.size() * toPoints);
}

} // namespace

class TestPdfPageFrame : public QObject {
    Q_OBJECT
private slots:
    void uprightWithMarginsOf15mm_data();
    void uprightWithMarginsOf15mm();
    void footerReadsFromTheRight_data();
    void footerReadsFromTheRight();
    void footerRuleSpansTheArea();
};

void TestPdfPageFrame::uprightWithMarginsOf15mm_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

void TestPdfPageFrame::uprightWithMarginsOf15mm() {
    QFETCH(int, size);
    const QPageLayout layout = pdfpageframe::pageLayout(QPageSize::PageSizeId(size));
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    QCOMPARE(layout.pageSize().id(), QPageSize::PageSizeId(size));
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    QCOMPARE(margins, QMarginsF(15, 15, 15, 15));
    // The printable area is what the margins leave, on the page as written.
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    QCOMPARE(layout.paintRect(QPageLayout::Millimeter), paper.adjusted(15, 15, -15, -15));
}

void TestPdfPageFrame::footerReadsFromTheRight_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("shown"); // the word that stands for the project
    QTest::newRow("named project") << u"beam.plx"_s << u"beam.plx"_s;
    QTest::newRow("no name yet") << QString() << u"PLANOX"_s;
}

void TestPdfPageFrame::footerReadsFromTheRight() {
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's words");
    QFETCH(QString, project);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"footer.pdf"_s);
    const QRectF area = writeFooterPage(path, QPageSize::A4, project, 3, 12);
    const QList<PdfPageWords> pages = pdfWords(path);
    QCOMPARE(pages.size(), 1);
    // The words' boxes: the Latin ones whole, the Persian ones glyph by glyph.
    QRectF name, date, number, total, persian;
    for (const PdfWord& word : pages.first().words) {
        if (word.text == shown)
            name = word.box;
        else if (word.text == u"2026-03-21"_s)
            date = word.box;
        else if (word.text == u"3"_s)
            number = word.box;
        else if (word.text == u"12"_s)
            total = word.box;
        else if (word.text.normalized(QString::NormalizationForm_KC) == u"ص"_s)
            persian = word.box;
        // Nothing of the footer leaves its area.
        QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box), qPrintable(word.text));
    }
    QVERIFY(name.isValid() && date.isValid() && number.isValid() && total.isValid() && persian.isValid());
    QVERIFY(holdsWordsOf(pdfText(path).value_or(QString()), u"صفحه 3 از 12"_s));
    // The project at the right edge, the date in the middle, the page's count at the left edge,
    // read right to left: "صفحه" first on the right, then the page's number, then the count.
    QVERIFY(std::fabs(name.right() - area.right()) < 1);
    QVERIFY(std::fabs(date.center().x() - area.center().x()) < 1);
    QVERIFY(std::fabs(total.left() - area.left()) < 1);
    QVERIFY(number.left() > total.right());
    QVERIFY(persian.left() > number.right());
    QVERIFY(persian.right() < date.left());
}

void TestPdfPageFrame::footerRuleSpansTheArea() {
    // On an image: a grey rule along the top of the area from one side to the other, and the
    // texts below it, nothing above.
    QImage image(800, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF area(50, 100, 700, 60);
    {
        QPainter painter(&image);
        pdfpageframe::paintFooter(painter, area, u"beam.plx"_s, QDate(2026, 3, 21), 1, 2);
    }
    const QColor rule(0x55, 0x55, 0x55);
    for (int x = 51; x < 749; x += 7)
        QCOMPARE(image.pixelColor(x, 100), rule);
    for (int y = 0; y < 99; ++y)
        for (int x = 0; x < 800; ++x)
            QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(u"%1, %2"_s.arg(x).arg(y)));
    bool text = false;
    for (int y = 102; y < 160 && !text; ++y)
        for (int x = 50; x < 750 && !text; ++x)
            text = image.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(text);
}

QTEST_MAIN(TestPdfPageFrame)
#include "tst_pdfpageframe.moc"
