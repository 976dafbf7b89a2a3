// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportcover.h"

#include "fonts.h"
#include "sectiondrawing.h"
#include "utilisationbars.h"
#include "vibrationblock.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

// Lays out the cover from both ends. Heading and drawing take fixed shares from the top, the
// vibration block or the note that replaces it is stacked up from the foot, and the utilisation
// gets whatever height remains between them.
void paintReportCover(QPainter& painter, const QRectF& page, const PdfReport& report) {
    const qreal dpi = painter.device()->logicalDpiY();
    painter.setFont(persianFont(16, true));
    const qreal headingHeight = dpi * 0.5;
    QString title = u"PLANOX"_s;
    if (!report.heading.isEmpty())
        title += u"   "_s + report.heading;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight), Qt::AlignCenter, title);

    // The drawing at its natural size, scaled to fit.
    const QRectF drawingArea(page.left(), page.top() + headingHeight, page.width(), page.height() * 0.5);
    const QSizeF natural = kJoistDrawingSize;
    // The smaller ratio fits both ways without distortion: ratios of 10 across and 8 down give 8,
    // and the spare width is split evenly by the translation.
    const qreal scale = std::min(drawingArea.width() / natural.width(), drawingArea.height() / natural.height());
    painter.save();
    painter.translate(drawingArea.center().x() - natural.width() * scale / 2, drawingArea.top());
    painter.scale(scale, scale);
    paintJoistDrawing(painter, natural, {report.input, report.nodeSpacing});
    painter.restore();

    // The lowest free edge so far; each block placed at the foot moves it up.
    qreal bottom = page.bottom();
    if (report.vibration) {
        painter.setFont(persianFont(8.5));
        // Measured against the paint device, so that the height comes out in its dots and not the
        // screen's; the font has to be set first.
        const qreal height = vibrationBlockHeight(QFontMetricsF(painter.font(), painter.device()));
        bottom -= height;
        paintVibrationBlock(painter, QRectF(page.left(), bottom, page.width(), height), *report.vibration,
                            report.vibrationSettings);
        bottom -= dpi * 0.1;
    } else if (!report.vibrationNotMade.isEmpty()) {
        painter.setFont(persianFont(8.5));
        const qreal height = vibrationBlockHeight(QFontMetricsF(painter.font(), painter.device()));
        bottom -= height;
        paintVibrationNotMade(painter, QRectF(page.left(), bottom, page.width(), height), report.vibrationNotMade);
        bottom -= dpi * 0.1;
    }
    // Nothing else follows the bars, so an empty list ends the cover here.
    if (report.utilisation.isEmpty())
        return;
    painter.setFont(persianFont(9));
    const qreal top = drawingArea.bottom() + dpi * 0.2;
    paintUtilisation(painter, QRectF(page.left(), top, page.width(), bottom - top), report.utilisation);
}
