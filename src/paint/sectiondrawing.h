// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/joistinput.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Where each part of the joist lands in the picture, in pixels: a cross-section above (bottom
// plate, top angle, bars, web, rib, slab and floor outline) and a side view below (the web bar
// zig-zagging between the chords at its angle). Both views share one scale, so every part is
// drawn to scale; `scale` is pixels per cm.
struct SectionGeometry {
    double scale = 0;
    bool drawable = false;

    // Cross-section.
    QRectF floorOutline; // underside of the plate to the top of the slab, over the width shown
    QRectF slab;
    QRectF rib;           // the concrete around the joist below the slab
    bool slabCut = false; // the joist spacing is too wide to show whole: the slab is broken off
    QRectF plate;
    QPolygonF angle;  // the L of the top-chord angle
    QRectF web;       // the diagonal bar where the section cuts it
    QRectF topBar;    // empty when there is no top bar
    QRectF bottomBar; // where the bottom bar lies; `bottomBarPresent` tells whether it does
    bool bottomBarPresent = false;

    // Side view.
    QRectF sideSlab;
    QRectF sideConcrete; // plate top to floor top
    QRectF sidePlate;
    QRectF sideAngle;
    QList<QLineF> diagonals;  // centre lines of the web bar
    QLineF nodeSpan;          // two neighbouring nodes of the top chord, null when not both shown
    double diagonalWidth = 0; // pixels
    QPointF angleCorner;      // first bottom node, where the angle of the web bar is marked

    // Anchors of the member labels and of the dimensions.
    QPointF plateAnchor, angleAnchor, bottomBarAnchor, diagonalAnchor;
    double sectionLeft = 0; // left edge of the cross-section's drawing, for the height dimensions
    double labelColumn = 0; // right edge of the label column
    double split = 0;       // the height between the two views, where their labels part
};

// What the drawing shows of a joist: its inputs, and the distance between two nodes of the top
// chord as the bare joist step computes it, so that the web is drawn as the joist is designed.
struct JoistDrawing {
    JoistInput input;
    double nodeSpacing = 0;
};

// The size, in pixels at 96 dots an inch, that the drawing is laid out for.
inline constexpr QSizeF kJoistDrawingSize{500, 540};

// Lays the joist out in a picture of the given size. Values that are zero, negative, not finite or
// absurdly large are held within bounds, so that any input gives a finite, drawable layout.
SectionGeometry sectionGeometry(const JoistDrawing& drawing, const QSizeF& size);

// Paints the joist, with the names of its members, into the rectangle (0, 0, size) of the
// painter's coordinates, on any paint device: a widget, a PDF page, a printer. Text sizes are
// those of a 96-dot screen in those coordinates, so the drawing scales as one picture.
void paintJoistDrawing(QPainter& painter, const QSizeF& size, const JoistDrawing& drawing);
