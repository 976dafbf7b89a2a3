// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/pdfreport.h"

class QPainter;
class QRectF;

// The first page of a project's PDF report, in the page's printable area above its footer: a
// heading, the joist drawn to scale on the upper half, the utilisation of every check below it and
// at its foot the floor-vibration estimate.
void paintReportCover(QPainter& painter, const QRectF& page, const PdfReport& report);
