// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxfwriter.h"

#include "dxftext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// dxflib's ASCII writer with the file kept in memory, so that the drawing is saved whole or not at
// all as every other export is. It also names a dimension's block in the entity, which dxflib
// leaves out: the name follows the dimension's subclass marker, where CAD programs write it.
class ByteWriter : public DL_WriterA {
public:
    ByteWriter() : DL_WriterA("", DL_Codes::AC1015) {}

    void dxfReal(int gc, double value) const override { group(gc, realText(value)); }
    void dxfInt(int gc, int value) const override { group(gc, QByteArray::number(value)); }
    void dxfHex(int gc, int value) const override { group(gc, QByteArray::number(value, 16).toUpper()); }
    void dxfString(int gc, const char* value) const override { stringGroup(gc, QByteArray(value)); }
    void dxfString(int gc, const std::string& value) const override {
        stringGroup(gc, QByteArray::fromStdString(value));
    }

    void nameNextDimensionBlock(const std::string& name) { pendingBlock_ = name; }
    const QByteArray& bytes() const { return bytes_; }

private:
    // Shortest text that reads back as the same double, "." as the point whatever the locale, never
    // an exponent, and a point always, so that a reader takes it for a real.
    static QByteArray realText(double value) {
        if (value == 0)
            return "0.0";
        std::array<char, 400> text{};
        const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
        QByteArray real(text.data(), written.ptr - text.data());
        if (!real.contains('.'))
            real += ".0";
        return real;
    }
    void stringGroup(int gc, const QByteArray& value) const {
        group(gc, value);
        if (gc == 100 && value == "AcDbDimension" && !pendingBlock_.empty()) {
            group(2, QByteArray::fromStdString(pendingBlock_));
            pendingBlock_.clear();
        }
    }
    void group(int gc, const QByteArray& value) const {
        // Group codes stand right-aligned in three places, as AutoCAD writes them.
        if (gc < 10)
            bytes_ += "  ";
        else if (gc < 100)
            bytes_ += ' ';
        bytes_ += QByteArray::number(gc);
        bytes_ += '\n';
        bytes_ += value;
        bytes_ += '\n';
    }

    mutable QByteArray bytes_;
    mutable std::string pendingBlock_;
};

struct LayerStyle {
    DrawingLayer layer;
    const char* name;
    int colour; // AutoCAD's colour index
    const char* lineType;
};
// Outlines of steel solid, the web's centre line as a centre line, the bars behind the chords
// hidden, the concrete poured later in phantom, dimensions and texts solid.
constexpr std::array<LayerStyle, 6> kLayers{{
    {DrawingLayer::Chord, "PLANOX-CHORD", 5, "CONTINUOUS"},
    {DrawingLayer::Web, "PLANOX-WEB", 1, "CENTER"},
    {DrawingLayer::Bars, "PLANOX-BARS", 3, "HIDDEN"},
    {DrawingLayer::Slab, "PLANOX-SLAB", 8, "PHANTOM"},
    {DrawingLayer::Dim, "PLANOX-DIM", 6, "CONTINUOUS"},
    {DrawingLayer::Text, "PLANOX-TEXT", 7, "DASHED"},
}};

DL_Attributes attributesOf(DrawingLayer layer) {
    return DL_Attributes(dxfwriter::layerName(layer), 256, -1, "BYLAYER", 1.0);
}

void writeLineTypes(DL_Dxf& dxf, ByteWriter& dw) {
    // Dashes in mm, as the drawing's unit.
    double center[] = {32, -6, 6, -6};
    double hidden[] = {6, -3};
    double phantom[] = {32, -6, 6, -6, 6, -6};
    double dashed[] = {12, -6};
    dw.tableLinetypes(7);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, 50, center));
    dxf.writeLinetype(dw, DL_LinetypeData("HIDDEN", "Hidden __ __ __", 0, 2, 9, hidden));
    dxf.writeLinetype(dw, DL_LinetypeData("PHANTOM", "Phantom ____ _ _ ____", 0, 6, 62, phantom));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 18, dashed));
    dw.tableEnd();
}

void writePath(DL_Dxf& dxf, ByteWriter& dw, const DrawnPath& path) {
    dxf.writePolyline(dw, DL_PolylineData(int(path.points.size()), 0, 0, path.closed ? 1 : 0),
                      attributesOf(path.layer));
    for (const QPointF& point : path.points)
        dxf.writeVertex(dw, DL_VertexData(point.x(), point.y(), 0, 0));
    dxf.writePolylineEnd(dw);
}

void writeText(DL_Dxf& dxf, ByteWriter& dw, QPointF at, double height, const std::string& text, int justify,
               double angle = 0) {
    // Left-aligned texts keep the insertion point; others are placed by their alignment point.
    dxf.writeText(dw,
                  DL_TextData(at.x(), at.y(), 0, at.x(), at.y(), 0, height, 1, 0, justify, justify == 0 ? 0 : 2, text,
                              "Standard", angle),
                  attributesOf(DrawingLayer::Text));
}

// dxflib takes angles in radians and writes them in degrees.
constexpr double kQuarterTurn = 1.5707963267948966;

std::string measurementText(double mm) {
    const double tenths = std::round(mm * 10);
    const QString text =
        std::fmod(tenths, 10) == 0 ? QString::number(tenths / 10, 'f', 0) : QString::number(tenths / 10, 'f', 1);
    return text.toStdString();
}

// The lines, arrows and text that show a dimension, in the drawing's own coordinates (the block's
// base point is the origin).
void writeDimensionBlock(DL_Dxf& dxf, ByteWriter& dw, const DrawnDimension& dim) {
    const DL_Attributes attributes = attributesOf(DrawingLayer::Dim);
    const double arrow = dim.textHeight * 0.8, gap = dim.textHeight * 0.3;
    // Points of the dimension line where the extension lines meet it.
    const QPointF a = dim.vertical ? QPointF(dim.line.x(), dim.from.y()) : QPointF(dim.from.x(), dim.line.y());
    const QPointF b = dim.vertical ? QPointF(dim.line.x(), dim.to.y()) : QPointF(dim.to.x(), dim.line.y());
    const QPointF across = dim.vertical ? QPointF(1, 0) : QPointF(0, 1);
    for (const auto& [origin, foot] : {std::pair{dim.from, a}, std::pair{dim.to, b}}) {
        const QPointF direction = foot - origin;
        const double length = std::hypot(direction.x(), direction.y());
        if (length <= gap)
            continue;
        const QPointF unit = direction / length;
        const QPointF start = origin + unit * gap, end = foot + unit * gap;
        dxf.writeLine(dw, DL_LineData(start.x(), start.y(), 0, end.x(), end.y(), 0), attributes);
    }
    dxf.writeLine(dw, DL_LineData(a.x(), a.y(), 0, b.x(), b.y(), 0), attributes);
    const QPointF along = (b - a) / std::max(1e-9, std::hypot((b - a).x(), (b - a).y()));
    for (const auto& [tip, inward] : {std::pair{a, along}, std::pair{b, -along}}) {
        const QPointF back = tip + inward * arrow;
        const QPointF left = back + across * (arrow / 6), right = back - across * (arrow / 6);
        dxf.writeSolid(
            dw,
            DL_SolidData(tip.x(), tip.y(), 0, left.x(), left.y(), 0, right.x(), right.y(), 0, right.x(), right.y(), 0),
            attributes);
    }
    const QPointF middle = (a + b) / 2;
    // The text stands above a horizontal line and left of a vertical one, reading up.
    const QPointF textAt = dim.vertical ? middle - QPointF(gap, 0) : middle + QPointF(0, gap);
    dxf.writeText(dw,
                  DL_TextData(textAt.x(), textAt.y(), 0, textAt.x(), textAt.y(), 0, dim.textHeight, 1, 0, 1, 1,
                              measurementText(dim.measurement()), "Standard", dim.vertical ? kQuarterTurn : 0),
                  attributes);
}

std::string dimensionBlockName(int index) { return "*D" + std::to_string(index + 1); }

} // namespace

namespace dxfwriter {

const char* layerName(DrawingLayer layer) {
    for (const LayerStyle& style : kLayers)
        if (style.layer == layer)
            return style.name;
    Q_UNREACHABLE();
}

QByteArray write(const QList<ShopDrawing>& drawings) {
    DL_Dxf dxf;
    ByteWriter dw;
    QList<const DrawnDimension*> dimensions;
    for (const ShopDrawing& drawing : drawings)
        for (const DrawnDimension& dimension : drawing.dimensions)
            dimensions << &dimension;

    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    writeLineTypes(dxf, dw);
    dw.tableLayers(int(kLayers.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    for (const LayerStyle& style : kLayers)
        dxf.writeLayer(dw, DL_LayerData(style.name, 0), DL_Attributes("", style.colour, -1, style.lineType, 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    for (int i = 0; i < int(dimensions.size()); ++i)
        dxf.writeBlockRecord(dw, dimensionBlockName(i));
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    for (int i = 0; i < int(dimensions.size()); ++i) {
        // Anonymous blocks, each drawn for its one dimension.
        dxf.writeBlock(dw, DL_BlockData(dimensionBlockName(i), 1, 0.0, 0.0, 0.0));
        writeDimensionBlock(dxf, dw, *dimensions[i]);
        dxf.writeEndBlock(dw, dimensionBlockName(i));
    }
    dw.sectionEnd();

    dw.sectionEntities();
    int dimensionIndex = 0;
    for (const ShopDrawing& drawing : drawings) {
        for (const DrawnPath& path : drawing.paths)
            writePath(dxf, dw, path);
        for (const DrawnCircle& circle : drawing.circles)
            dxf.writeCircle(dw, DL_CircleData(circle.centre.x(), circle.centre.y(), 0, circle.radius),
                            attributesOf(circle.layer));
        for (const DrawnText& text : drawing.texts)
            writeText(dxf, dw, text.at, text.height, dxftext::escaped(text.text), 0);
        for (const DrawnDimension& dim : drawing.dimensions) {
            const QPointF definition =
                dim.vertical ? QPointF(dim.line.x(), dim.to.y()) : QPointF(dim.to.x(), dim.line.y());
            const QPointF a = dim.vertical ? QPointF(dim.line.x(), dim.from.y()) : QPointF(dim.from.x(), dim.line.y());
            const QPointF middle = (a + definition) / 2;
            // 32: the block is this dimension's alone; the type is a rotated linear dimension.
            DL_DimensionData data(definition.x(), definition.y(), 0, middle.x(), middle.y(), 0, 32, 5, 1, 1.0, "",
                                  "Standard", 0, 1 / dim.scale, 1.0);
            // dxflib's constructor leaves the arrows' flags unset, and they are written.
            data.arrow1Flipped = false;
            data.arrow2Flipped = false;
            dw.nameNextDimensionBlock(dimensionBlockName(dimensionIndex++));
            dxf.writeDimLinear(dw, data,
                               DL_DimLinearData(dim.from.x(), dim.from.y(), 0, dim.to.x(), dim.to.y(), 0,
                                                dim.vertical ? kQuarterTurn : 0, 0),
                               attributesOf(DrawingLayer::Dim));
        }
    }
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.bytes();
}

} // namespace dxfwriter
