// SPDX-License-Identifier: GPL-3.0-or-later
// The floor-vibration block as painted on a PDF page and read back: its title and the settings,
// the frequency, the panel and the acceleration against its limit, the deflection under a foot
// only where the stiffness is checked, the verdict, every line aligned right and kept inside the
// block, a long line narrowed rather than cut off.
#include "fonts.h"
#include "vibrationblock.h"

#include "support/pdftext.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDots = 1200;

FloorVibration estimate(bool stiffnessGoverns, bool acceptable) {
    FloorVibration v;
    v.frequency = stiffnessGoverns ? 9.8712 : 7.8123;
    v.panelWidth = 435.24;
    v.panelWeight = 93.88;
    v.acceleration = 0.00669;
    v.limit = 0.005;
    v.pointDeflection = 0.0823;
    v.stiffnessGoverns = stiffnessGoverns;
    v.acceptable = acceptable;
    return v;
}

struct PaintedBlock {
    QString text; // as pdftotext lays it out
    QRectF area;  // the block's area, in points
    QList<QRectF> boxes;
};

// Paints the block into `area` (points from the printable area's top left) on an A4 page.
PaintedBlock paintBlock(const QTemporaryDir& dir, const QRectF& area, const FloorVibration& vibration,
                        const VibrationSettings& settings) {
    const QString path = dir.filePath(u"block.pdf"_s);
    PaintedBlock block;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return block;
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kDots);
        QPainter painter(&writer);
        painter.setFont(persianFont(8.5));
        const qreal toDots = kDots / 72.0;
        block.area = area;
        // No height given: the height the block asks for.
        if (area.height() <= 0)
            block.area.setHeight(vibrationBlockHeight(QFontMetricsF(painter.font(), &writer)) / toDots);
        paintVibrationBlock(painter, QRectF(block.area.topLeft() * toDots, block.area.size() * toDots), vibration,
                            settings);
    }
    block.text = pdfText(path, 1, 1, true).value_or(QString());
    const QList<PdfPageBoxes> pages = pdfWordBoxes(path);
    if (!pages.isEmpty())
        block.boxes = pages.first().words;
    return block;
}

} // namespace

class TestVibrationBlock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesOfTheEstimate_data();
    void linesOfTheEstimate();
    void alignedRightInsideTheBlock_data();
    void alignedRightInsideTheBlock();
    void heightHoldsEveryLine();

private:
    QTemporaryDir dir_;
};

void TestVibrationBlock::initTestCase() {
    QVERIFY(dir_.isValid());
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's words");
}

void TestVibrationBlock::linesOfTheEstimate_data() {
    QTest::addColumn<bool>("stiffness");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<QStringList>("phrases");
    QTest::addColumn<QStringList>("absent");
    const QStringList common{u"برآورد ارتعاش کف ناشي از راه رفتن"_s,
                             u"کاربري اداري"_s,
                             u"نسبت ميرايي 0.03"_s,
                             u"بار زنده موجود 50"_s,
                             u"Bj = 435 cm"_s,
                             u"W = 93.9 kN"_s,
                             u"ap/g = 0.67 %"_s,
                             u"حد مجاز 0.5 %"_s};
    QTest::newRow("below 9 Hz, refused") << false << false
                                         << (common + QStringList{u"fn = 7.81 Hz"_s, u"غير قابل قبول"_s})
                                         << QStringList{u"454"_s};
    QTest::newRow("above 9 Hz, accepted")
        << true << true
        << (common + QStringList{u"fn = 9.87 Hz"_s, u"454 kg = 0.082 cm"_s, u"حداکثر 0.1 cm"_s, u"برآورد: قابل قبول"_s})
        << QStringList{u"غير"_s};
}

void TestVibrationBlock::linesOfTheEstimate() {
    QFETCH(bool, stiffness);
    QFETCH(bool, acceptable);
    QFETCH(QStringList, phrases);
    QFETCH(QStringList, absent);
    const PaintedBlock block =
        paintBlock(dir_, QRectF(40, 40, 500, 120), estimate(stiffness, acceptable), VibrationSettings());
    for (const QString& phrase : phrases)
        QVERIFY2(holdsWordsOf(block.text, phrase), qPrintable(phrase));
    for (const QString& word : absent)
        QVERIFY2(!wordsOf(block.text).contains(wordsOf(word).first()), qPrintable(word));
}

void TestVibrationBlock::alignedRightInsideTheBlock_data() {
    QTest::addColumn<double>("width");
    QTest::newRow("a page's width") << 500.0;
    // Far narrower than its longest line, which is narrowed to fit.
    QTest::newRow("narrow") << 180.0;
}

void TestVibrationBlock::alignedRightInsideTheBlock() {
    QFETCH(double, width);
    VibrationSettings settings;
    settings.floorWidth = 6;
    const PaintedBlock block = paintBlock(dir_, QRectF(40, 40, width, 120), estimate(true, false), settings);
    QVERIFY(!block.boxes.isEmpty());
    QVERIFY(holdsWordsOf(block.text, u"عرض کف 6 m"_s));
    const QRectF inside = block.area.adjusted(-0.5, -0.5, 0.5, 0.5);
    double right = 0;
    for (const QRectF& box : block.boxes) {
        QVERIFY2(inside.contains(box), qPrintable(u"%1, %2"_s.arg(box.x()).arg(box.y())));
        right = std::max(right, box.right());
    }
    // Right to left: the lines end at the block's right edge.
    QVERIFY2(std::fabs(right - block.area.right()) < 1, qPrintable(QString::number(right)));
}

void TestVibrationBlock::heightHoldsEveryLine() {
    // In the height it asks for, the title and the three lines lie one under the other inside it.
    const PaintedBlock block = paintBlock(dir_, QRectF(40, 40, 500, 0), estimate(false, true), VibrationSettings());
    QVERIFY(block.area.height() > 0);
    QVERIFY(!block.boxes.isEmpty());
    for (const QRectF& box : block.boxes)
        QVERIFY2(block.area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box), qPrintable(QString::number(box.y())));
    QStringList lines = block.text.split(u'\n');
    lines.removeIf([](const QString& line) { return wordsOf(line).isEmpty(); });
    QCOMPARE(lines.size(), 4);
    QVERIFY(holdsWordsOf(lines.first(), u"برآورد ارتعاش کف"_s));
    QVERIFY(holdsWordsOf(lines.last(), u"برآورد: قابل قبول"_s));
}

QTEST_MAIN(TestVibrationBlock)
#include "tst_vibrationblock.moc"
