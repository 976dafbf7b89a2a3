// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfdocument.h"

#include "fonts.h"
#include "pdfpageframe.h"
#include "reportpages.h"
#include "sectiondrawing.h"
#include "utilisationbars.h"
#include "vibrationblock.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kResolution = 1200;

// The footer of every page: the project's name, the date of the export and the page's number.
reportpages::PageFooter footerOf(const PdfReport& report) {
    return {
        pdfpageframe::footerHeight(kResolution),
        [project = report.heading, date = report.date](QPainter& painter, const QRectF& area, int page, int pageCount) {
            pdfpageframe::paintFooter(painter, area, project, date, page, pageCount);
        }};
}

// The first page: a heading, the drawing on the upper half, the utilisation bars below it and at
// its foot the floor-vibration estimate.
void paintCover(QPainter& painter, const QRectF& page, const PdfReport& report) {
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
    const qreal scale = std::min(drawingArea.width() / natural.width(), drawingArea.height() / natural.height());
    painter.save();
    painter.translate(drawingArea.center().x() - natural.width() * scale / 2, drawingArea.top());
    painter.scale(scale, scale);
    paintJoistDrawing(painter, natural, {report.input, report.nodeSpacing});
    painter.restore();

    qreal bottom = page.bottom();
    if (report.vibration) {
        painter.setFont(persianFont(8.5));
        const qreal height = vibrationBlockHeight(QFontMetricsF(painter.font(), painter.device()));
        bottom -= height;
        paintVibrationBlock(painter, QRectF(page.left(), bottom, page.width(), height), *report.vibration,
                            report.vibrationSettings);
        bottom -= dpi * 0.1;
    }
    if (report.utilisation.isEmpty())
        return;
    painter.setFont(persianFont(9));
    const qreal top = drawingArea.bottom() + dpi * 0.2;
    paintUtilisation(painter, QRectF(page.left(), top, page.width(), bottom - top), report.utilisation);
}

} // namespace

bool paintPdfReport(const PdfReport& report, QIODevice& out) {
    QPdfWriter writer(&out);
    // A4, the paper of the offices that file these reports (the printer keeps its Letter), fine
    // enough for every line to keep its character cells.
    writer.setPageLayout(pdfpageframe::pageLayout(QPageSize::A4));
    writer.setResolution(kResolution);
    writer.setCreator(u"PLANOX"_s);
    writer.setTitle(report.heading.isEmpty() ? u"PLANOX"_s : report.heading);
    return reportpages::paintLines(
        writer, report.lines, [&report](QPainter& painter, const QRectF& page) { paintCover(painter, page, report); },
        footerOf(report));
}
