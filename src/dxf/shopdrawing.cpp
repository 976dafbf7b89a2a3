// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopdrawing.h"

#include "dxftext.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Builds one mark's drawing as lists of paths, circles, texts and dimensions in millimetres.
// shopDrawingOf sets the elevation with the joist's lower left corner at the origin, the enlarged
// section to its right through SectionView and the title block beneath, then records the extent.
// shifted moves a finished drawing vertically, extent included. A dimension divides its drawn
// distance by its scale, so the enlarged section still shows true sizes.
double DrawnDimension::measurement() const {
    const double distance = vertical ? std::abs(to.y() - from.y()) : std::abs(to.x() - from.x());
    return distance / scale;
}

namespace {

// The design's lengths are in cm, the drawing's in mm.
constexpr double kMmPerCm = 10;

DrawnPath rectangle(DrawingLayer layer, double x0, double y0, double x1, double y1) {
    return DrawnPath{layer, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true};
}

DrawnPath segment(DrawingLayer layer, QPointF a, QPointF b) { return DrawnPath{layer, {a, b}, false}; }

QString metres(double mm) { return QString::number(mm / 1000, 'f', 2) + u" m"_s; }

// The section's drawing: the joist's cross-section about its centre line, enlarged kSectionScale
// times and moved to `origin`.
class SectionView {
public:
    // Keeps a reference to the drawing and appends to it, so the drawing must outlive the view.
    SectionView(ShopDrawing& drawing, QPointF origin) : drawing_(drawing), origin_(origin) {}

    // Takes true millimetres, x from the joist's centre line and y from its underside; callers
    // must not scale beforehand.
    QPointF at(double x, double y) const { return origin_ + QPointF(x, y) * kSectionScale; }

    void rect(DrawingLayer layer, double x0, double y0, double x1, double y1) {
        DrawnPath path = rectangle(layer, x0, y0, x1, y1);
        for (QPointF& point : path.points)
            point = at(point.x(), point.y());
        drawing_.paths << path;
    }
    void outline(DrawingLayer layer, const QList<QPointF>& points) {
        DrawnPath path{layer, {}, true};
        for (const QPointF& point : points)
            path.points << at(point.x(), point.y());
        drawing_.paths << path;
    }
    // A diameter of zero means the chord has no such bar, so callers need not test for it.
    void bar(double x, double y, double diameter) {
        if (diameter > 0)
            drawing_.circles << DrawnCircle{DrawingLayer::Bars, at(x, y), diameter / 2 * kSectionScale};
    }

private:
    ShopDrawing& drawing_;
    QPointF origin_;
};

} // namespace

// Lengths, nodes, pieces and weight come from the cut list, the cross-section's sizes from the
// design input; both must describe the same mark.
ShopDrawing shopDrawingOf(const MarkCutList& mark, const JoistInput& in, const QString& title) {
    ShopDrawing d;
    d.mark = mark.mark;
    const JoistAsMade& joist = mark.joist;
    const double L = joist.length * kMmPerCm, bearing = joist.bearing * kMmPerCm;
    const double h = in.joistHeight * kMmPerCm, tP = in.plateThickness * kMmPerCm;
    const double tA = in.angle.thickness * kMmPerCm, leg = in.angle.legWidth * kMmPerCm;
    const double w = in.plateWidth * kMmPerCm;
    const double floor = in.floorThickness * kMmPerCm, slab = in.slabThickness * kMmPerCm;
    const double dT = in.topBarDiameter * kMmPerCm, dB = in.bottomBarDiameter * kMmPerCm;
    const double dW = in.diagonalBarDiameter * kMmPerCm;
    // Texts and the gaps between views grow with the joist, so that a plot at any paper size keeps
    // their proportion to it.
    const double t = std::clamp(L / 150, 20.0, 150.0);
    // A 6000 mm joist gives t = 40 and a support 100 deep; above 7500 mm, where t passes 50, the
    // depth follows 2t.
    const double supportDepth = std::max(2 * t, 100.0);

    // Elevation: the chords over the whole length, the bars along them, the web through its nodes.
    d.paths << rectangle(DrawingLayer::Chord, 0, 0, L, tP);
    d.paths << rectangle(DrawingLayer::Chord, 0, h - leg, L, h);
    // The underside of the angle's flat leg, seen as a line along the joist.
    d.paths << segment(DrawingLayer::Chord, {0, h - tA}, {L, h - tA});
    if (dT > 0) {
        // The top bar lies directly under the flat leg, so its two edges are at h - tA and one
        // diameter lower.
        d.paths << segment(DrawingLayer::Bars, {0, h - tA - dT}, {L, h - tA - dT});
        d.paths << segment(DrawingLayer::Bars, {0, h - tA}, {L, h - tA});
    }
    if (dB > 0) {
        d.paths << segment(DrawingLayer::Bars, {0, tP}, {L, tP});
        d.paths << segment(DrawingLayer::Bars, {0, tP + dB}, {L, tP + dB});
    }
    // Node positions are in cm from the joist's left end, like the other lengths of the cut list.
    const QList<double> nodes = joist.nodes();
    DrawnPath web{DrawingLayer::Web, {}, false};
    // Even nodes sit on the plate and odd ones under the angle, which makes the zigzag; the first
    // node is therefore at the bottom.
    for (qsizetype i = 0; i < nodes.size(); ++i)
        web.points << QPointF(nodes[i] * kMmPerCm, i % 2 == 0 ? tP : h - tA);
    if (web.points.size() >= 2)
        d.paths << web;
    // Without a bearing no supports are drawn, and the clear-span dimension below equals the full
    // length.
    if (bearing > 0) {
        d.paths << rectangle(DrawingLayer::Chord, 0, -supportDepth, bearing, 0);
        d.paths << rectangle(DrawingLayer::Chord, L - bearing, -supportDepth, L, 0);
    }
    d.paths << rectangle(DrawingLayer::Slab, 0, floor - slab, L, floor);

    // For a horizontal dimension only the y of its line point counts, for a vertical one only the
    // x; the other coordinate is left at 0.
    d.dimensions << DrawnDimension{{bearing, 0}, {L - bearing, 0}, {0, -supportDepth - 2 * t}, false, 1, t};
    d.dimensions << DrawnDimension{{0, 0}, {L, 0}, {0, -supportDepth - 4.5 * t}, false, 1, t};
    d.dimensions << DrawnDimension{{0, 0}, {0, h}, {-2.5 * t, 0}, true, 1, t};
    // Nodes 0 and 2 are neighbouring bottom nodes, so this measures one full web panel and needs
    // at least three nodes.
    if (nodes.size() >= 3)
        d.dimensions << DrawnDimension{
            {nodes[0] * kMmPerCm, tP}, {nodes[2] * kMmPerCm, tP}, {0, floor + 2 * t}, false, 1, t};

    // Section: the slab over the joist (broken off at two and a half plate widths, or the spacing
    // when closer), the angle with its leg down, the plate, the bars in the chords and the web bar
    // between them.
    const double slabWidth = std::min(in.spacing * kMmPerCm, std::max(w, leg) * 2.5);
    // Puts the slab's left edge 8t beyond the joist's end, whatever the slab's width. A plate 100
    // wide with a narrower angle gives a slab 250 wide, unless the spacing is less.
    const double sectionX = L + 8 * t + slabWidth / 2 * kSectionScale;
    SectionView section(d, {sectionX, 0});
    section.rect(DrawingLayer::Slab, -slabWidth / 2, floor - slab, slabWidth / 2, floor);
    section.rect(DrawingLayer::Chord, -w / 2, 0, w / 2, tP);
    // An L traced from its top left corner: the flat leg across the top, the other hanging at the
    // left down to h - leg.
    section.outline(DrawingLayer::Chord, {{-leg / 2, h},
                                          {leg / 2, h},
                                          {leg / 2, h - tA},
                                          {-leg / 2 + tA, h - tA},
                                          {-leg / 2 + tA, h - leg},
                                          {-leg / 2, h - leg}});
    if (dW > 0)
        section.rect(DrawingLayer::Web, -dW / 2, tP, dW / 2, h - tA);
    // The bar touches the flat leg, so its centre is half a diameter below it.
    section.bar(0, h - tA - dT / 2, dT);
    section.bar(0, tP + dB / 2, dB);
    const double sectionRight = sectionX + slabWidth / 2 * kSectionScale;
    // The end points are already enlarged, so the scale must go with them: at a scale of 5 a 250
    // mm floor is drawn 1250 high and still measures 250.
    d.dimensions << DrawnDimension{section.at(slabWidth / 2, 0),
                                   section.at(slabWidth / 2, floor),
                                   {sectionRight + 2.5 * t, 0},
                                   true,
                                   kSectionScale,
                                   t};
    d.dimensions << DrawnDimension{section.at(slabWidth / 2, floor - slab),
                                   section.at(slabWidth / 2, floor),
                                   {sectionRight + 5 * t, 0},
                                   true,
                                   kSectionScale,
                                   t};
    d.texts << DrawnText{{0, floor + 4.5 * t}, 1.2 * t, u"ELEVATION 1:1"_s};
    d.texts << DrawnText{{sectionX - slabWidth / 2 * kSectionScale, floor * kSectionScale + 2 * t},
                         1.2 * t,
                         u"SECTION %1:1"_s.arg(kSectionScale)};

    // Title block under the elevation.
    QStringList lines{title, u"MARK "_s + mark.mark, u"COUNT %1"_s.arg(mark.count),
                      u"SPAN "_s + metres(joist.span * kMmPerCm) + u"  LENGTH "_s + metres(L)};
    for (const CutPiece& piece : mark.pieces) {
        static const char* const kCaptions[] = {"ANGLE", "PLATE", "TOP BAR", "BOTTOM BAR", "WEB BAR"};
        // Captions are picked by the member's enum value, so their order must match that enum, and
        // a new member needs a caption here.
        lines << QLatin1StringView(kCaptions[int(piece.member)]) + u" "_s + dxftext::sectionName(piece.profile) +
                     u" "_s + piece.grade;
    }
    lines << u"WEIGHT %1 kg PER JOIST"_s.arg(QString::number(mark.weightPerJoist(), 'f', 2));
    if (mark.verdict != MarkVerdict::Passes)
        lines << u"DOES NOT PASS ITS DESIGN"_s;
    // Starts 2.5t below the overall length's dimension line, the lowest item of the elevation.
    double y = -supportDepth - 7 * t;
    for (const QString& line : lines) {
        d.texts << DrawnText{{0, y}, t, line};
        y -= 1.8 * t;
    }
    // After the loop y is one step of 1.8t past the last line, so the frame closes t below that
    // line's insertion point. Its width is fixed at 31t and does not follow the length of the
    // texts.
    d.paths << rectangle(DrawingLayer::Text, -t, y + 0.8 * t, 30 * t, -supportDepth - 5.8 * t);

    d.width = sectionRight + 7 * t;
    // Leaves 2t to the right of the outermost dimension line, which stands at sectionRight + 5t.
    d.bottom = y;
    // Either view can be the taller: the section's caption ends 3.2t above its slab and the
    // elevation's 5.7t above the floor, so 4t and 6t clear them.
    d.top = std::max(floor * kSectionScale + 4 * t, floor + 6 * t);
    return d;
}

// Works on a copy and leaves the x coordinates and the width alone. Both ends of a dimension move
// together, so its measurement does not change.
ShopDrawing shifted(const ShopDrawing& drawing, double dy) {
    ShopDrawing moved = drawing;
    const QPointF by(0, dy);
    for (DrawnPath& path : moved.paths)
        for (QPointF& point : path.points)
            point += by;
    for (DrawnCircle& circle : moved.circles)
        circle.centre += by;
    for (DrawnText& text : moved.texts)
        text.at += by;
    for (DrawnDimension& dimension : moved.dimensions) {
        dimension.from += by;
        dimension.to += by;
        dimension.line += by;
    }
    // The extent must move with the contents, because stacked places the next drawing from this
    // one's bottom.
    moved.bottom += dy;
    moved.top += dy;
    return moved;
}
