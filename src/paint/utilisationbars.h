#pragma once

#include "design/check.h"

#include <QFontMetricsF>
#include <QList>
#include <QRectF>

class QPainter;

// Every check of the last run as a bar of demand over capacity, green while the check passes and
// red once it fails, with the ratio written beside it, so that the check that governs shows at a
// glance. Bars are drawn to a common scale up to 1.5; a longer one is cut off with an arrow.
void paintUtilisation(QPainter& painter, const QRectF& area, const QList<UtilisationItem>& items);

// The height paintUtilisation needs for `count` checks at the painter's font.
qreal utilisationHeight(const QFontMetricsF& metrics, qsizetype count);
