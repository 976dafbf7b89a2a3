// SPDX-License-Identifier: GPL-3.0-or-later
#include "sectiondrawing.h"

#include "fonts.h"

#include "design/constants.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Room beside and between the two views, in pixels.
constexpr double kDimensionMargin = 58;
constexpr double kLabelMargin = 136;
constexpr double kEdge = 8;
constexpr double kSectionShare = 0.58;

// No joist part is drawn larger than this, in cm: beyond it an input is a typing slip.
constexpr double kLargestLength = 2000;
constexpr int kMostDiagonals = 400;
// Where the first diagonal starts in the side view, as a share of the stretch shown.
constexpr double kSideViewStart = 0.08;

double bounded(double value) { return std::isfinite(value) && value > 0 ? std::min(value, kLargestLength) : 0.0; }

// Joist dimensions in cm after bounding.
struct Dimensions {
    double spacing, plateWidth, plateThickness, joistHeight, floor, slab, legWidth, legThickness;
    double topBar, bottomBar, diagonalBar, diagonalAngle;
};

Dimensions dimensionsOf(const JoistInput& in) {
    Dimensions d{};
    d.spacing = bounded(in.spacing);
    d.plateWidth = bounded(in.plateWidth);
    d.plateThickness = bounded(in.plateThickness);
    d.joistHeight = bounded(in.joistHeight);
    d.floor = bounded(in.floorThickness);
    d.slab = bounded(in.slabThickness);
    d.legWidth = bounded(in.angle.legWidth);
    d.legThickness = std::min(bounded(in.angle.thickness), d.legWidth);
    d.topBar = bounded(in.topBarDiameter);
    d.bottomBar = bounded(in.bottomBarDiameter);
    d.diagonalBar = bounded(in.diagonalBarDiameter);
    d.diagonalAngle =
        std::isfinite(in.diagonalAngle) && in.diagonalAngle > 0 && in.diagonalAngle < 90 ? in.diagonalAngle : 0.0;
    return d;
}

// Maps cm, measured from the underside of the plate with y upwards, onto pixels.
struct Mapper {
    double originX, baseY, scale;
    QPointF operator()(double x, double y) const { return {originX + x * scale, baseY - y * scale}; }
    QRectF rect(double x0, double y0, double x1, double y1) const {
        return QRectF((*this)(x0, y0), (*this)(x1, y1)).normalized();
    }
};

} // namespace

SectionGeometry sectionGeometry(const JoistDrawing& drawing, const QSizeF& size) {
    SectionGeometry g;
    const Dimensions d = dimensionsOf(drawing.input);
    const double drawLeft = kDimensionMargin, drawRight = size.width() - kLabelMargin;
    const double drawWidth = drawRight - drawLeft;
    const double sectionTop = kEdge + 14, sectionBottom = size.height() * kSectionShare - 18;
    const double sideTop = size.height() * kSectionShare + 18, sideBottom = size.height() - kEdge;
    g.labelColumn = size.width() - kEdge;

    // The web sits on the joist's centre line, the angle's upright leg beside it, the bars on the
    // other side: under the angle's flat leg and on the plate.
    const double h = d.joistHeight, tP = d.plateThickness, b = d.legWidth, tA = d.legThickness;
    const double heelX = d.diagonalBar / 2 + tA;
    const double shownBottomBar = d.bottomBar > 0 ? d.bottomBar : (d.diagonalBar > 0 ? d.diagonalBar : 0.8);
    const double jointLeft =
        std::max({d.plateWidth / 2, b - heelX, d.diagonalBar / 2 + std::max(d.topBar, shownBottomBar)});
    const double jointRight = std::max(d.plateWidth / 2, heelX);
    const double height = std::max({d.floor, h, tP, d.slab});

    // A wide spacing would shrink the joist to a speck, so the slab is then broken off.
    const double widest = std::max(d.plateWidth, 2 * b) / 2 + 1.5 * std::max(height, 1.0);
    double halfWidth = d.spacing / 2;
    if (halfWidth <= 0 || halfWidth > widest) {
        halfWidth = widest;
        g.slabCut = true;
    }
    halfWidth = std::max({halfWidth, jointLeft, jointRight});

    if (!(height > 0) || !(halfWidth > 0) || drawWidth <= 0 || sectionBottom <= sectionTop || sideBottom <= sideTop)
        return g;
    g.scale =
        std::min({drawWidth / (2 * halfWidth), (sectionBottom - sectionTop) / height, (sideBottom - sideTop) / height});
    if (!std::isfinite(g.scale) || g.scale <= 0)
        return g;
    // The side view holds two nodes of the top chord, so that their distance can be dimensioned:
    // a wide node spacing draws both views smaller, down to half their size.
    if (std::isfinite(drawing.nodeSpacing) && drawing.nodeSpacing > 0) {
        // Top-chord nodes lie one and three half spacings past the start; a little more shows the
        // fourth diagonal begin.
        const double stretchForTwoNodes = 1.55 * drawing.nodeSpacing;
        g.scale = std::min(g.scale, std::max(drawWidth * (1 - kSideViewStart) / stretchForTwoNodes, g.scale / 2));
    }
    g.drawable = true;
    const double s = g.scale;

    // The height the views leave free is shared equally above, between and below them, so that a
    // joist drawn as wide as the picture does not leave one wide band in the middle.
    const double viewHeight = height * s;
    const double dimensionRoom = sideTop - sectionBottom; // the dimensions between the views
    const double spare = std::max(0.0, (sideBottom - sectionTop) - (2 * viewHeight + dimensionRoom));
    const double gap = dimensionRoom + spare / 3;
    const double sectionBase = sectionTop + spare / 3 + viewHeight;
    const double sideBase = sectionBase + gap + viewHeight;
    g.split = sectionBase + gap / 2;

    const Mapper cut{drawLeft + drawWidth / 2, sectionBase, s};
    const double slabBottom = std::max(0.0, d.floor - d.slab);
    g.sectionLeft = cut.originX - halfWidth * s;
    if (d.floor > 0) {
        g.floorOutline = cut.rect(-halfWidth, 0, halfWidth, d.floor);
        if (d.slab > 0)
            g.slab = cut.rect(-halfWidth, slabBottom, halfWidth, d.floor);
        if (slabBottom > tP && d.plateWidth > 0)
            g.rib = cut.rect(-d.plateWidth / 2, tP, d.plateWidth / 2, slabBottom);
    }
    g.plate = cut.rect(-d.plateWidth / 2, 0, d.plateWidth / 2, tP);
    g.web = cut.rect(-d.diagonalBar / 2, tP, d.diagonalBar / 2, std::max(tP, h - tA));
    if (b > 0)
        g.angle = QPolygonF({cut(heelX, h), cut(heelX - b, h), cut(heelX - b, h - tA), cut(heelX - tA, h - tA),
                             cut(heelX - tA, h - b), cut(heelX, h - b)});
    if (d.topBar > 0) {
        const double x = -d.diagonalBar / 2 - d.topBar / 2, y = h - tA - d.topBar / 2;
        g.topBar = cut.rect(x - d.topBar / 2, y - d.topBar / 2, x + d.topBar / 2, y + d.topBar / 2);
    }
    {
        const double r = shownBottomBar / 2, x = -d.diagonalBar / 2 - r, y = tP + r;
        g.bottomBar = cut.rect(x - r, y - r, x + r, y + r);
        g.bottomBarPresent = d.bottomBar > 0;
    }
    g.plateAnchor = cut(d.plateWidth * 0.3, tP / 2);
    g.angleAnchor = cut(heelX, h - b / 2);
    g.bottomBarAnchor = g.bottomBar.center();

    // Side view: a stretch of the span with the web bar between the plate and the angle's flat leg.
    const Mapper side{drawLeft, sideBase, s};
    const double length = drawWidth / s;
    if (d.floor > 0) {
        if (d.floor > tP)
            g.sideConcrete = side.rect(0, tP, length, d.floor);
        if (d.slab > 0)
            g.sideSlab = side.rect(0, slabBottom, length, d.floor);
    }
    g.sidePlate = side.rect(0, 0, length, tP);
    if (b > 0)
        g.sideAngle = side.rect(0, std::max(0.0, h - b), length, h);
    g.diagonalWidth = std::max(1.2, d.diagonalBar * s);
    const double rise = h - tA - tP;
    const double start = length * kSideViewStart;
    g.angleCorner = side(start, tP);
    g.diagonalAnchor = side(length * 0.7, tP + rise / 2);
    // Each diagonal climbs from a node of one chord to the next node of the other: half the
    // distance between two nodes of the top chord.
    const double run = drawing.nodeSpacing / 2;
    if (rise > 0 && d.diagonalAngle > 0) {
        double x = start;
        bool up = true;
        for (int i = 0; i < kMostDiagonals && x < length && std::isfinite(run) && run > 0; ++i) {
            double nextX = x + run, y0 = up ? tP : tP + rise, y1 = up ? tP + rise : tP;
            if (nextX > length) {
                y1 = y0 + (y1 - y0) * (length - x) / run;
                nextX = length;
            }
            g.diagonals.append(QLineF(side(x, y0), side(nextX, y1)));
            x = nextX;
            up = !up;
        }
        // The first and second diagonals that climb end at two neighbouring nodes of the top chord.
        if (g.diagonals.size() >= 4)
            g.nodeSpan = QLineF(g.diagonals[0].p2(), g.diagonals[2].p2());
        const int middle = std::min<int>(int(g.diagonals.size()) - 1, int(std::floor((length * 0.7 - start) / run)));
        if (middle >= 0)
            g.diagonalAnchor = g.diagonals[middle].center();
    }
    return g;
}

namespace {

// The window's own face and size (9.5 pt on a 96-dot screen) in the painter's coordinates,
// whatever the device's own resolution. Labels and dimensions share it: on screen it is the face
// already loaded for the window's texts, where a size or weight of their own would each cost a
// font of its own (a font-system search over every installed face) before the first paint.
QFont drawingFont(const QPainter& p) { return persianFont(9.5 * 96 / p.device()->logicalDpiY()); }

const QColor kSteel(0x2e, 0x40, 0x53);
const QColor kSteelEdge(0x15, 0x1e, 0x27);
const QColor kWebSteel(0x46, 0x5c, 0x71);
const QColor kConcrete(0xe2, 0xe0, 0xda);
const QColor kConcreteHatch(0xb8, 0xb4, 0xaa);
const QColor kConcreteEdge(0x8e, 0x8a, 0x80);
const QColor kOutline(0x8a, 0x8a, 0x8a);
const QColor kInk(0x22, 0x22, 0x22);
const QColor kDimension(0x6a, 0x6a, 0x6a);

QString lengthText(double cm) { return QString::number(cm, 'g', 4); }

void fillConcrete(QPainter& p, const QRectF& r, bool light = false) {
    if (r.isEmpty())
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(light ? kConcrete.lighter(104) : kConcrete);
    p.drawRect(r);
    p.setBrush(QBrush(light ? kConcreteHatch.lighter(112) : kConcreteHatch, Qt::BDiagPattern));
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
}

void steelPen(QPainter& p) {
    QPen pen(kSteelEdge, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
}

// A rectangle at least one pixel high, so that a thin plate still shows.
QRectF visible(QRectF r) {
    if (r.height() < 1)
        r.setHeight(1);
    if (r.width() < 1)
        r.setWidth(1);
    return r;
}

// The break mark of a member cut off in the drawing.
void breakMark(QPainter& p, double x, double top, double bottom) {
    const double mid = (top + bottom) / 2, jag = std::min(5.0, (bottom - top) / 4 + 1);
    QPainterPath path;
    path.moveTo(x, top - 4);
    path.lineTo(x, mid - jag);
    path.lineTo(x + jag, mid - jag / 2);
    path.lineTo(x - jag, mid + jag / 2);
    path.lineTo(x, mid + jag);
    path.lineTo(x, bottom + 4);
    p.setPen(QPen(kInk, 1));
    p.drawPath(path);
}

// A dimension between two heights, with slash ticks and its value turned along the line.
void verticalDimension(QPainter& p, double x, double yFrom, double yTo, double fromX, const QString& text) {
    QPen thin(kDimension, 1);
    p.setPen(QPen(kDimension, 0.6, Qt::DotLine));
    p.drawLine(QPointF(fromX, yFrom), QPointF(x - 3, yFrom));
    p.drawLine(QPointF(fromX, yTo), QPointF(x - 3, yTo));
    p.setPen(thin);
    p.drawLine(QPointF(x, yFrom), QPointF(x, yTo));
    for (double y : {yFrom, yTo})
        p.drawLine(QPointF(x - 3, y + 3), QPointF(x + 3, y - 3));
    p.save();
    p.translate(x - 3, (yFrom + yTo) / 2);
    p.rotate(-90);
    p.setPen(kInk);
    // The baseline runs just beside the line, so that the digits keep clear of the drawing.
    p.drawText(QPointF(-QFontMetricsF(p.font(), p.device()).horizontalAdvance(text) / 2, -2), text);
    p.restore();
}

// Values are not clipped to their boxes: the Persian faces stand taller than a Latin digit.
void horizontalDimension(QPainter& p, double y, double xFrom, double xTo, const QString& text, bool textAbove = false) {
    p.setPen(QPen(kDimension, 1));
    p.drawLine(QPointF(xFrom, y), QPointF(xTo, y));
    for (double x : {xFrom, xTo})
        p.drawLine(QPointF(x - 3, y + 3), QPointF(x + 3, y - 3));
    p.setPen(kInk);
    const int side = textAbove ? Qt::AlignBottom : Qt::AlignTop;
    const QRectF box((xFrom + xTo) / 2 - 40, textAbove ? y - 14 : y + 1, 80, 13);
    p.drawText(box, Qt::AlignHCenter | side | Qt::TextDontClip, text);
}

struct Label {
    QString text;
    QPointF anchor;
    double y;
};

// The names of the members in a column on the right, each with a leader to its member; labels
// that would touch are moved apart.
void drawLabels(QPainter& p, QList<Label> labels, double column, double top, double bottom) {
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
    const double gap = 20;
    for (int i = 0; i < labels.size(); ++i) {
        labels[i].y = std::clamp(labels[i].y, top + 8, bottom - 8);
        if (i > 0)
            labels[i].y = std::max(labels[i].y, labels[i - 1].y + gap);
    }
    for (int i = int(labels.size()) - 2; i >= 0; --i)
        labels[i].y = std::min(labels[i].y, labels[i + 1].y - gap);

    const QFontMetricsF metrics(p.font(), p.device());
    for (const Label& label : labels) {
        const double width = metrics.horizontalAdvance(label.text);
        const QRectF box(column - width, label.y - metrics.height() / 2, width, metrics.height());
        const QPointF shoulder(box.left() - 4, label.y), elbow(box.left() - 16, label.y);
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(shoulder, elbow);
        p.drawLine(elbow, label.anchor);
        p.setBrush(kInk);
        p.drawEllipse(label.anchor, 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(kInk);
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label.text);
    }
}

void paintSection(QPainter& p, const SectionGeometry& g, const JoistInput& in) {
    const Dimensions d = dimensionsOf(in);

    // Floor outline: the blocks beside the rib are left white, edged with a dashed line.
    QPen dashed(kOutline, 1, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    if (!g.floorOutline.isEmpty()) {
        const double blockTop = g.slab.isEmpty() ? g.floorOutline.top() : g.slab.bottom();
        p.drawRect(QRectF(QPointF(g.floorOutline.left(), blockTop), g.floorOutline.bottomRight()));
        if (!g.rib.isEmpty()) {
            p.drawLine(QPointF(g.rib.left(), blockTop), QPointF(g.rib.left(), g.floorOutline.bottom()));
            p.drawLine(QPointF(g.rib.right(), blockTop), QPointF(g.rib.right(), g.floorOutline.bottom()));
        }
    }
    fillConcrete(p, g.slab);
    fillConcrete(p, g.rib);
    p.setPen(QPen(kConcreteEdge, 1));
    if (!g.slab.isEmpty())
        p.drawRect(g.slab);
    if (g.slabCut && !g.slab.isEmpty()) {
        breakMark(p, g.slab.left(), g.slab.top(), g.slab.bottom());
        breakMark(p, g.slab.right(), g.slab.top(), g.slab.bottom());
    }

    steelPen(p);
    p.setBrush(kWebSteel);
    if (d.diagonalBar > 0)
        p.drawRect(visible(g.web));
    p.setBrush(kSteel);
    if (d.plateWidth > 0)
        p.drawRect(visible(g.plate));
    if (!g.angle.isEmpty())
        p.drawPolygon(g.angle);
    if (!g.topBar.isEmpty())
        p.drawEllipse(g.topBar);
    if (g.bottomBarPresent) {
        p.drawEllipse(g.bottomBar);
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kOutline, 1, Qt::DotLine));
        p.drawEllipse(g.bottomBar);
    }
    p.setBrush(Qt::NoBrush);

    // Heights on the left, the joist height on the right, the plate width under the plate.
    const double left = g.sectionLeft;
    const double base = g.plate.bottom();
    if (!g.floorOutline.isEmpty()) {
        verticalDimension(p, left - 30, g.floorOutline.bottom(), g.floorOutline.top(), left - 2, lengthText(d.floor));
        if (!g.slab.isEmpty())
            verticalDimension(p, left - 12, g.slab.bottom(), g.slab.top(), left - 2, lengthText(d.slab));
    }
    if (d.joistHeight > 0) {
        const double right = g.floorOutline.isEmpty() ? g.plate.right() + 8 : g.floorOutline.right();
        const double top = base - d.joistHeight * g.scale;
        verticalDimension(p, right + 14, base, top, g.angle.isEmpty() ? g.web.right() : g.angle.boundingRect().right(),
                          lengthText(d.joistHeight));
    }
    if (d.plateWidth > 0)
        horizontalDimension(p, base + 8, g.plate.left(), g.plate.right(), lengthText(d.plateWidth));
}

void paintSide(QPainter& p, const SectionGeometry& g, const JoistDrawing& drawing) {
    const Dimensions d = dimensionsOf(drawing.input);
    fillConcrete(p, g.sideConcrete, true);
    fillConcrete(p, g.sideSlab);
    p.setPen(QPen(kConcreteEdge, 1));
    if (!g.sideSlab.isEmpty())
        p.drawLine(g.sideSlab.topLeft(), g.sideSlab.topRight());
    if (!g.sideSlab.isEmpty() && !g.sideConcrete.isEmpty())
        p.drawLine(g.sideSlab.bottomLeft(), g.sideSlab.bottomRight());

    steelPen(p);
    if (!g.sideAngle.isEmpty()) {
        p.setBrush(kWebSteel.lighter(135));
        p.drawRect(visible(g.sideAngle));
        const double legEdge = g.sideAngle.top() + d.legThickness * g.scale;
        p.drawLine(QPointF(g.sideAngle.left(), legEdge), QPointF(g.sideAngle.right(), legEdge));
    }
    p.setBrush(kSteel);
    if (d.plateWidth > 0 || d.plateThickness > 0)
        p.drawRect(visible(g.sidePlate));
    p.setBrush(Qt::NoBrush);

    QPen web(kSteel, g.diagonalWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(web);
    for (const QLineF& line : g.diagonals)
        p.drawLine(line);

    // The cut ends of the stretch shown.
    const QRectF whole = g.sideConcrete.isEmpty() ? g.sidePlate : g.sideConcrete.united(g.sidePlate);
    if (!whole.isEmpty()) {
        breakMark(p, whole.left(), whole.top(), whole.bottom());
        breakMark(p, whole.right(), whole.top(), whole.bottom());
    }

    // The angle of the web bar with the horizontal, and the distance between two nodes of the top
    // chord, the two values the web is checked by.
    if (!g.diagonals.isEmpty()) {
        const double radius = 24;
        const QPointF c = g.angleCorner;
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(c, c + QPointF(radius + 10, 0));
        p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 0, int(d.diagonalAngle * 16));
        const double mid = design::toRadians(d.diagonalAngle / 2);
        const QPointF at = c + QPointF(std::cos(mid) * (radius + 14), -std::sin(mid) * (radius + 14));
        p.setPen(kInk);
        p.drawText(QRectF(at.x() - 2, at.y() - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   lengthText(d.diagonalAngle) + QChar(0x00B0));
        if (!g.nodeSpan.isNull()) {
            const QPointF n1 = g.nodeSpan.p1(), n2 = g.nodeSpan.p2();
            const QRectF above = g.sideConcrete.isEmpty() ? g.sideAngle : g.sideConcrete;
            const double y = std::min(above.isEmpty() ? n1.y() : above.top(), n1.y()) - 6;
            p.setPen(QPen(kDimension, 0.6, Qt::DotLine));
            p.drawLine(n1, QPointF(n1.x(), y - 3));
            p.drawLine(n2, QPointF(n2.x(), y - 3));
            horizontalDimension(p, y, n1.x(), n2.x(), lengthText(std::round(drawing.nodeSpacing * 10) / 10), true);
        }
    }
}

} // namespace

void paintJoistDrawing(QPainter& p, const QSizeF& size, const JoistDrawing& drawing) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setLayoutDirection(Qt::RightToLeft);
    const QRectF area(QPointF(0, 0), size);
    p.fillRect(area, Qt::white);
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));

    const SectionGeometry g = sectionGeometry(drawing, size);
    if (g.drawable) {
        p.setFont(drawingFont(p));
        paintSection(p, g, drawing.input);
        paintSide(p, g, drawing);

        const double split = g.split;
        drawLabels(p,
                   {{u"نبشي بالا"_s, g.angleAnchor, g.angleAnchor.y()},
                    {u"منلگرد تقويتي پايين"_s, g.bottomBarAnchor, g.bottomBarAnchor.y() - 22},
                    {u"ورق پايين"_s, g.plateAnchor, g.plateAnchor.y() + 14}},
                   g.labelColumn, kEdge, split);
        drawLabels(p, {{u"ميلگرد قطري"_s, g.diagonalAnchor, g.diagonalAnchor.y()}}, g.labelColumn, split,
                   size.height() - kEdge);
    }
    p.restore();
}
