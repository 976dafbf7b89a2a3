// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/check.h"

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>

class QPainter;

// Every check of the last run as a bar of demand over capacity, green while the check passes and
// red once it fails, with the ratio written beside it, so that the check that governs shows at a
// glance. Bars are drawn to a common scale up to 1.5; a longer one is cut off with an arrow.
// Estimates beyond the code checks follow under a caption of their own that says so, in blue
// while they pass and amber once they fail, since they decide no verdict.
void paintUtilisation(QPainter& painter, const QRectF& area, const QList<UtilisationItem>& items);

// The rows the items take: one each, and one for the caption before the estimates.
qsizetype utilisationRows(const QList<UtilisationItem>& items);

// The height paintUtilisation needs for `rows` rows at the painter's font.
qreal utilisationHeight(const QFontMetricsF& metrics, qsizetype rows);

// The colours of the bars: a passing and a failing check, a passing and a failing estimate.
inline const QColor kCheckPassColour(0x2e, 0x8b, 0x57);
inline const QColor kCheckFailColour(0xc6, 0x28, 0x28);
inline const QColor kEstimatePassColour(0x3b, 0x6e, 0xa8);
inline const QColor kEstimateFailColour(0xe0, 0x8a, 0x1e);

// The caption over the estimates.
inline const QString kEstimatesCaption =
    QStringLiteral("برآورد ارتعاش کف، خارج از کنترلهاي آيين نامه و بدون اثر بر نتيجه طراحي");
