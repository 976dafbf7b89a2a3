// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shopdrawing.h"

#include <QByteArray>
#include <QList>

// Shop drawings as one AutoCAD 2000 (AC1015) DXF file in millimetres, in the order given; the
// caller places them apart. Every dimension is a DIMENSION entity with the block of lines, arrows
// and text it is drawn with, so that a reader that does not recompute dimensions shows them.
namespace dxfwriter {

// The layers' names in the file, PLANOX-CHORD to PLANOX-TEXT.
const char* layerName(DrawingLayer layer);

QByteArray write(const QList<ShopDrawing>& drawings);

} // namespace dxfwriter
