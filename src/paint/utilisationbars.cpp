// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilisationbars.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kFullScale = 1.5;

QColor colourOf(const UtilisationItem& item) {
    if (item.estimate)
        return item.passes ? kEstimatePassColour : kEstimateFailColour;
    return item.passes ? kCheckPassColour : kCheckFailColour;
}

// The bar, a fraction of its track; a passing ratio that is not finite or is negative shows no
// bar, and a failing check whose capacity is zero or less fills its track.
qreal barFraction(const UtilisationItem& item) {
    const double used = severity(item);
    if (!std::isfinite(used))
        return item.passes ? 0 : 1;
    if (used <= 0)
        return 0;
    return std::min(used, kFullScale) / kFullScale;
}

QString ratioText(double ratio) {
    if (!std::isfinite(ratio))
        return u"—"_s;
    return QString::number(ratio, 'f', 2);
}

} // namespace

qsizetype utilisationRows(const QList<UtilisationItem>& items) {
    const bool estimates =
        std::any_of(items.begin(), items.end(), [](const UtilisationItem& item) { return item.estimate; });
    return items.size() + (estimates ? 1 : 0);
}

qreal utilisationHeight(const QFontMetricsF& metrics, qsizetype rows) {
    return qreal(rows + 1) * metrics.height() * 1.6;
}

void paintUtilisation(QPainter& painter, const QRectF& area, const QList<UtilisationItem>& items) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Rows as tall as the text wants, closer together when the area is short.
    const qreal row = std::min(metrics.height() * 1.6, area.height() / qreal(utilisationRows(items) + 1));
    // Right to left: the check's label on the right, its bar growing leftwards from the middle.
    const qreal labelWidth = area.width() * 0.52;
    const qreal ratioWidth = metrics.horizontalAdvance(u"0.00 "_s) + 6;
    const QRectF track(area.left() + ratioWidth, 0, area.width() - labelWidth - ratioWidth - 10, row * 0.6);
    const qreal oneAt = track.right() - track.width() / kFullScale;

    qreal y = area.top();
    bool estimates = false;
    for (const UtilisationItem& item : items) {
        if (item.estimate && !estimates) {
            // The estimates stand apart from the checks, under a rule and a caption that says what
            // they are.
            estimates = true;
            painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
            painter.drawLine(QPointF(area.left(), y + 2), QPointF(area.right(), y + 2));
            QFont caption = painter.font();
            caption.setItalic(true);
            painter.save();
            painter.setFont(caption);
            painter.setPen(QColor(0x40, 0x40, 0x40));
            painter.drawText(QRectF(area.left(), y, area.width(), row),
                             Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
                             kEstimatesCaption);
            painter.restore();
            y += row;
        }
        const QRectF labelRect(area.right() - labelWidth, y, labelWidth, row);
        painter.setPen(QColor(Qt::black));
        painter.drawText(labelRect, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(item.label, Qt::ElideLeft, labelWidth));

        const QRectF bar = track.translated(0, y + (row - track.height()) / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
        painter.drawRect(bar);
        const qreal length = bar.width() * barFraction(item);
        painter.setBrush(colourOf(item));
        painter.drawRect(QRectF(bar.right() - length, bar.top(), length, bar.height()));
        if (severity(item) > kFullScale && barFraction(item) > 0) {
            // Beyond the scale: an arrow head at the bar's end.
            QPainterPath arrow;
            arrow.moveTo(bar.left() - 6, bar.center().y());
            arrow.lineTo(bar.left(), bar.top() - 2);
            arrow.lineTo(bar.left(), bar.bottom() + 2);
            arrow.closeSubpath();
            painter.drawPath(arrow);
        }

        painter.setPen(item.passes ? QColor(Qt::black) : colourOf(item));
        painter.drawText(QRectF(area.left(), y, ratioWidth, row), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                         ratioText(item.ratio));
        y += row;
    }
    // The mark of full utilisation across every bar.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
    painter.drawLine(QPointF(oneAt, area.top()), QPointF(oneAt, y));
    const qreal captionWidth = metrics.horizontalAdvance(u"1.0"_s) * 2;
    painter.drawText(QRectF(oneAt - captionWidth / 2, y, captionWidth, row), Qt::AlignHCenter | Qt::AlignTop, u"1.0"_s);
    painter.restore();
}
