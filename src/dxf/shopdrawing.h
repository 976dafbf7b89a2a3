// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/joistinput.h"
#include "workshop/cutlist.h"

#include <QList>
#include <QPointF>
#include <QString>

// The layers of a shop drawing, each drawn in its own colour and line type.
enum class DrawingLayer { Chord, Web, Bars, Slab, Dim, Text };

// A line through points, closed back to its first when `closed`. Coordinates in mm.
struct DrawnPath {
    DrawingLayer layer = DrawingLayer::Chord;
    QList<QPointF> points;
    bool closed = false;
};

// A circle (a bar seen in section). Centre and radius in mm.
struct DrawnCircle {
    DrawingLayer layer = DrawingLayer::Bars;
    QPointF centre;
    double radius = 0;
};

// A line of text from its left end, its height in mm, as the reader should see it (any script).
struct DrawnText {
    QPointF at;
    double height = 0;
    QString text;
};

// A linear dimension between two points, its line through `line` either horizontal or vertical.
// The drawing is in mm; `scale` is how many times larger than the joist the view is drawn, so that
// the measured value is the distance divided by it.
struct DrawnDimension {
    QPointF from;
    QPointF to;
    QPointF line;
    bool vertical = false;
    double scale = 1;
    double textHeight = 0;

    // The length the dimension states, in mm of the joist.
    double measurement() const;
};

// One mark's shop drawing: the elevation to scale (1:1 in mm), the cross-section enlarged beside
// it, their dimensions and the title block. Every coordinate in mm.
struct ShopDrawing {
    QString mark;
    QList<DrawnPath> paths;
    QList<DrawnCircle> circles;
    QList<DrawnText> texts;
    QList<DrawnDimension> dimensions;
    double width = 0;  // extent to the right of the origin
    double bottom = 0; // lowest point below the origin (negative or zero)
    double top = 0;    // highest point above the origin
};

// How many times larger than the joist its cross-section is drawn.
inline constexpr double kSectionScale = 5;

// The drawing of a listed mark from its cut list and its design input (cm), titled with the name
// of the project or floor it belongs to.
ShopDrawing shopDrawingOf(const MarkCutList& mark, const JoistInput& input, const QString& title);

// The same drawing moved up by `dy` mm.
ShopDrawing shifted(const ShopDrawing& drawing, double dy);
