// SPDX-License-Identifier: GPL-3.0-or-later
#include "vibrationblock.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Counts the title and the three lines that blockLines returns. It sets both the block's height
// and the row limit, so a further line needs a higher count here or it falls below the area.
constexpr int kLines = 4;

QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QStringList blockLines(const FloorVibration& r, const VibrationSettings& s) {
    // The floor width is optional and is read only when set; otherwise the text says that none was
    // given.
    const QString width = s.floorWidth ? u"عرض کف "_s + QString::number(*s.floorWidth) + u" m" : u"عرض کف داده نشده"_s;
    // The acceleration and its limit come as fractions and are printed as percentages: 0.0043
    // becomes "0.43 %".
    QString acceleration = u"شتاب حداکثر ap/g = "_s + number(r.acceleration * 100, 2) + u" %" + u"، حد مجاز " +
                           number(r.limit * 100, 1) + u" %";
    // Lengthens the same line instead of adding one, so the block keeps its four rows whether or
    // not stiffness governs.
    if (r.stiffnessGoverns)
        acceleration += u"، تغيير مکان زير 454 kg = "_s + number(r.pointDeflection, 3) + u" cm (حداکثر 0.1 cm)";
    return {
        u"کاربري "_s + occupancyTitle(s.occupancy) + u"، نسبت ميرايي " + QString::number(s.damping) +
            u"، بار زنده موجود " + QString::number(s.liveLoad) + u" kg/m²، " + width,
        u"فرکانس طبيعي fn = "_s + number(r.frequency, 2) + u" Hz، عرض موثر پانل Bj = " + number(r.panelWidth, 0) +
            u" cm، وزن پانل W = " + number(r.panelWeight, 1) + u" kN",
        acceleration + u"، برآورد: " + (r.acceptable ? u"قابل قبول"_s : u"غير قابل قبول"_s),
    };
}

} // namespace

qreal vibrationBlockHeight(const QFontMetricsF& metrics) { return kLines * metrics.height() * 1.3; }

namespace {

// The title, which marks the block as an estimate beyond the code checks, and `lines` under it.
void paintBlock(QPainter& painter, const QRectF& area, const QStringList& lines) {
    painter.save();
    painter.setLayoutDirection(Qt::RightToLeft);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Rows close up when the area is short: a font height of 20 wants rows of 26, but an area 80
    // high gives 80 / 4 = 20.
    const qreal row = std::min(metrics.height() * 1.3, area.height() / kLines);
    constexpr auto alignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine;

    // A rule above sets the estimate apart from the checks.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 0));
    painter.drawLine(QPointF(area.left(), area.top()), QPointF(area.right(), area.top()));
    // A long line, the title among them, is narrowed to the block's width rather than cut off.
    auto paintRow = [&](const QString& text, qreal y) {
        const QRectF cell(area.left(), y, area.width(), row);
        // Measured with the font set at the time of the call, so the bold title is judged by its
        // own width.
        const qreal advance = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
        painter.save();
        if (advance > area.width()) {
            // The origin moves to the block's left edge before scaling, so that edge stays put: a
            // text 500 wide in a block of 400 shrinks by 0.8 and ends at the right edge.
            painter.translate(area.left(), 0);
            painter.scale(area.width() / advance, 1);
            painter.drawText(QRectF(0, y, advance, row), alignment, text);
        } else {
            painter.drawText(cell, alignment, text);
        }
        painter.restore();
    };
    QFont title = painter.font();
    title.setBold(true);
    painter.save();
    painter.setFont(title);
    paintRow(u"برآورد ارتعاش کف ناشي از راه رفتن، خارج از کنترلهاي آيين نامه"_s, area.top());
    painter.restore();
    qreal y = area.top() + row;
    // Right to left, each run of numbers and Latin units keeps its order without marks.
    for (const QString& line : lines) {
        paintRow(line, y);
        y += row;
    }
    painter.restore();
}

} // namespace

void paintVibrationBlock(QPainter& painter, const QRectF& area, const FloorVibration& vibration,
                         const VibrationSettings& settings) {
    paintBlock(painter, area, blockLines(vibration, settings));
}

void paintVibrationNotMade(QPainter& painter, const QRectF& area, const QString& reason) {
    // A single reason fills one row under the title; the other two rows stay blank.
    paintBlock(painter, area, {reason});
}
