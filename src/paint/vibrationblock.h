// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vibration/floorvibration.h"

#include <QFontMetricsF>
#include <QRectF>

class QPainter;

// The floor-vibration estimate as a short block of lines, right to left: its title, which marks
// it as an estimate beyond the code checks, the settings it was made with, the frequency and the
// panel, the peak acceleration against its limit (and above 9 Hz the deflection under a foot),
// and its verdict.
void paintVibrationBlock(QPainter& painter, const QRectF& area, const FloorVibration& vibration,
                         const VibrationSettings& settings);

// The block's title and, under it, why the estimate could not be made; the same height as the
// estimate's block.
void paintVibrationNotMade(QPainter& painter, const QRectF& area, const QString& reason);

// The height the block needs at the painter's font.
qreal vibrationBlockHeight(const QFontMetricsF& metrics);
