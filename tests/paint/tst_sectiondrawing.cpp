// SPDX-License-Identifier: GPL-3.0-or-later
// The joist picture is drawn to scale: every member measures its input at the picture's one
// scale, the web bar climbs at its angle, the two views stay apart and inside the picture, and
// inputs that are zero, huge or not numbers never give a layout that cannot be drawn. Painted, each
// member stands where the layout puts it, at any scale of the painter.
#include "sectiondrawing.h"

#include "design/barejoist.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

const QSizeF kPicture(500, 540);

// A joist of the start-up kind, lengths in cm.
JoistInput joist(double plateWidth, double plateThickness, double legWidth, double height, double floor, double slab,
                 double angleDegrees, double spacing) {
    JoistInput in;
    in.plateWidth = plateWidth;
    in.plateThickness = plateThickness;
    in.angle.legWidth = legWidth;
    in.angle.thickness = legWidth / 10;
    in.joistHeight = height;
    in.floorThickness = floor;
    in.slabThickness = slab;
    in.diagonalAngle = angleDegrees;
    in.diagonalBarDiameter = 0.8;
    in.bottomBarDiameter = 1.0;
    in.spacing = spacing;
    return in;
}

// The drawing of a joist, with the node spacing its bare joist step gives it.
SectionGeometry geometryOf(const JoistInput& input) {
    return sectionGeometry({input, computeBareJoist(input).nodeSpacing}, kPicture);
}

// The joist painted on a white image `scale` times the size of its picture.
QImage painted(const JoistInput& input, double scale = 1) {
    QImage image((kPicture * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintJoistDrawing(painter, kPicture, {input, computeBareJoist(input).nodeSpacing});
    return image;
}

// The steel's dark blue-grey, as against concrete's grey and the white of the blocks.
bool isSteel(const QColor& c) { return c.red() < 0x60 && c.green() < 0x70 && c.blue() < 0x80; }

bool inside(const QRectF& r) {
    return r.isEmpty() || QRectF(QPointF(0, 0), kPicture).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r);
}

} // namespace

class TestSectionDrawing : public QObject {
    Q_OBJECT
private slots:
    void membersToScale_data();
    void membersToScale();
    void unusableInputsStayDrawable_data();
    void unusableInputsStayDrawable();
    void nodeSpacingIsDimensioned_data();
    void nodeSpacingIsDimensioned();
    void paintsEachMemberWhereItLies_data();
    void paintsEachMemberWhereItLies();
    void paintsUnusableInputs_data();
    void paintsUnusableInputs();
};

void TestSectionDrawing::membersToScale_data() {
    QTest::addColumn<JoistInput>("input");
    QTest::newRow("start-up joist") << joist(10, 0.4, 3, 22.5, 25, 5, 60, 70);
    QTest::newRow("wide plate, deep joist") << joist(20, 1.2, 6, 40, 45, 8, 45, 90);
    QTest::newRow("steep web bar, spacing broken off") << joist(8, 0.3, 2.5, 18, 22, 4, 75, 600);
}

void TestSectionDrawing::membersToScale() {
    QFETCH(JoistInput, input);
    const SectionGeometry g = geometryOf(input);
    QVERIFY(g.drawable);
    const double s = g.scale;
    const double tolerance = 1e-6;
    QVERIFY(std::fabs(g.plate.width() / s - input.plateWidth) < tolerance);
    QVERIFY(std::fabs(g.plate.height() / s - input.plateThickness) < tolerance);
    QVERIFY(std::fabs(g.floorOutline.height() / s - input.floorThickness) < tolerance);
    QVERIFY(std::fabs(g.slab.height() / s - input.slabThickness) < tolerance);
    QVERIFY(std::fabs(g.angle.boundingRect().width() / s - input.angle.legWidth) < tolerance);
    // The side view at the same scale.
    QVERIFY(std::fabs(g.sidePlate.height() / s - input.plateThickness) < tolerance);
    QVERIFY(std::fabs(g.sideSlab.height() / s - input.slabThickness) < tolerance);

    // The web bar climbs at its angle (the drawing takes π as 3.14, as the design does).
    QVERIFY(!g.diagonals.isEmpty());
    const QLineF first = g.diagonals.first();
    const double climb = std::atan2(-first.dy(), first.dx()) * 180 / M_PI;
    QVERIFY2(std::fabs(climb - input.diagonalAngle) < 0.1, qPrintable(QString::number(climb)));

    // The cross-section above the side view, both inside the picture.
    QVERIFY(g.floorOutline.bottom() < g.sideSlab.top());
    QVERIFY(g.split > g.floorOutline.bottom() && g.split < g.sideSlab.top());
    for (const QRectF& r : {g.floorOutline, g.plate, g.web, g.sideConcrete, g.sidePlate, g.sideAngle})
        QVERIFY(inside(r));
}

void TestSectionDrawing::unusableInputsStayDrawable_data() {
    QTest::addColumn<JoistInput>("input");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("nothing read yet") << JoistInput();
    QTest::newRow("not numbers") << joist(nan, nan, nan, nan, nan, nan, nan, nan);
    QTest::newRow("infinite") << joist(inf, inf, inf, inf, inf, inf, inf, inf);
    QTest::newRow("huge") << joist(1e300, 1e300, 1e300, 1e300, 1e300, 1e300, 89.999, 1e300);
    QTest::newRow("negative") << joist(-10, -0.4, -3, -22.5, -25, -5, -60, -70);
    QTest::newRow("slab thicker than the floor") << joist(10, 0.4, 3, 22.5, 5, 25, 60, 70);
    QTest::newRow("angle of 90 degrees") << joist(10, 0.4, 3, 22.5, 25, 5, 90, 70);
}

void TestSectionDrawing::unusableInputsStayDrawable() {
    QFETCH(JoistInput, input);
    const SectionGeometry g = geometryOf(input);
    if (!g.drawable)
        return;
    QVERIFY(std::isfinite(g.scale) && g.scale > 0);
    for (const QRectF& r : {g.floorOutline, g.slab, g.rib, g.plate, g.web, g.topBar, g.bottomBar, g.sideSlab,
                            g.sideConcrete, g.sidePlate, g.sideAngle})
        QVERIFY(inside(r));
    QVERIFY(g.diagonals.size() <= 400);
    for (const QLineF& line : g.diagonals)
        QVERIFY(std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2()) &&
                std::isfinite(line.y2()));
}

void TestSectionDrawing::nodeSpacingIsDimensioned_data() {
    QTest::addColumn<JoistInput>("input");
    QTest::newRow("start-up joist") << joist(10, 0.4, 3, 22.5, 25, 5, 60, 70);
    QTest::newRow("height 35, web bar at 45 degrees") << joist(12, 0.4, 3, 35, 37.5, 5, 45, 70);
    QTest::newRow("deep joist, flat web bar") << joist(20, 1.2, 6, 40, 45, 8, 35, 90);
}

void TestSectionDrawing::nodeSpacingIsDimensioned() {
    QFETCH(JoistInput, input);
    const double nodeSpacing = computeBareJoist(input).nodeSpacing;
    const SectionGeometry g = geometryOf(input);
    QVERIFY(g.drawable);
    // Two neighbouring top-chord nodes are shown, one node spacing apart at the picture's scale.
    QVERIFY(!g.nodeSpan.isNull());
    QVERIFY(std::fabs(g.nodeSpan.dy()) < 1e-6);
    QVERIFY2(std::fabs(g.nodeSpan.length() / g.scale - nodeSpacing) < 1e-6,
             qPrintable(QString::number(g.nodeSpan.length() / g.scale)));
    QVERIFY(inside(QRectF(g.nodeSpan.p1(), g.nodeSpan.p2()).normalized()));
}

void TestSectionDrawing::paintsEachMemberWhereItLies_data() {
    QTest::addColumn<JoistInput>("input");
    QTest::addColumn<double>("scale");
    QTest::newRow("deep joist on screen") << joist(20, 1.2, 6, 40, 45, 8, 45, 90) << 1.0;
    // A printer or a PDF page scales the picture as a whole.
    QTest::newRow("deep joist at three times the size") << joist(20, 1.2, 6, 40, 45, 8, 45, 90) << 3.0;
    QTest::newRow("start-up joist at twice the size") << joist(10, 0.4, 3, 22.5, 25, 5, 60, 70) << 2.0;
}

void TestSectionDrawing::paintsEachMemberWhereItLies() {
    QFETCH(JoistInput, input);
    QFETCH(double, scale);
    const SectionGeometry g = geometryOf(input);
    QVERIFY(g.drawable);
    const QImage image = painted(input, scale);
    auto at = [&](const QPointF& p) { return image.pixelColor((p * scale).toPoint()); };
    // A thin member, antialiased, is steel in full only at its darkest pixel.
    auto steelNear = [&](const QPointF& p) {
        const QPoint centre = (p * scale).toPoint();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isSteel(image.pixelColor(centre + QPoint(dx, dy))))
                    return true;
        return false;
    };
    // Steel in the middle of the plate and of the side view's plate, concrete in the rib beside
    // the web bar, the blocks beside the rib left white.
    QVERIFY(steelNear(g.plate.center()));
    QVERIFY(steelNear(g.sidePlate.center()));
    const QColor rib = at(QPointF((g.rib.left() + g.web.left()) / 2, g.rib.center().y()));
    QVERIFY2(rib != QColor(Qt::white) && !isSteel(rib), qPrintable(rib.name()));
    const QPointF block((g.floorOutline.left() + g.rib.left()) / 2, (g.slab.bottom() + g.floorOutline.bottom()) / 2);
    QCOMPARE(at(block), QColor(Qt::white));
    // The web bar is drawn along its centre lines in the side view.
    QVERIFY(!g.diagonals.isEmpty());
    QVERIFY(steelNear(g.diagonals.first().center()));
}

void TestSectionDrawing::paintsUnusableInputs_data() { unusableInputsStayDrawable_data(); }

void TestSectionDrawing::paintsUnusableInputs() {
    // Whatever the inputs, the picture is painted: its white ground and its grey frame.
    QFETCH(JoistInput, input);
    const QImage image = painted(input);
    QCOMPARE(image.pixelColor(250, 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(250, 0), QColor(0xb0, 0xb0, 0xb0));
}

QTEST_MAIN(TestSectionDrawing)
#include "tst_sectiondrawing.moc"
