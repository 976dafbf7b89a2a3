#include "pdfdocument.h"

#include "fonts.h"
#include "reportpages.h"
#include "sectiondrawing.h"
#include "utilisationbars.h"
#include "vibrationblock.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Letter, as the printer's page, with margins of 15 mm on every side, which printers leave
// unprinted; fine enough for every line to keep its character cells.
constexpr int kResolution = 1200;
QPageLayout reportPage() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

// The footer of every page: the project's name, the date of the export and the page's number.
reportpages::PageFooter footerOf(const PdfReport& report, qreal resolution) {
    const QString project = report.heading.isEmpty() ? u"PLANOX"_qs : report.heading;
    const QString date = report.date.toString(Qt::ISODate);
    return {resolution * 0.35, [project, date](QPainter& painter, const QRectF& area, int page, int pageCount) {
                painter.setFont(persianFont(8));
                painter.setPen(QColor(0x55, 0x55, 0x55));
                painter.drawLine(area.topLeft(), area.topRight());
                const QRectF text = area.adjusted(0, area.height() * 0.3, 0, 0);
                // Right to left: the project first, on the right, and the page last, on the left.
                QTextOption right(Qt::AlignRight | Qt::AlignVCenter);
                right.setTextDirection(Qt::LeftToRight);
                painter.drawText(text, project, right);
                painter.drawText(text, date, QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
                QTextOption left(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
                left.setTextDirection(Qt::RightToLeft);
                painter.drawText(text, u"صفحه "_qs + QString::number(page) + u" از " + QString::number(pageCount),
                                 left);
            }};
}

// The first page: a heading, the drawing on the upper half, the utilisation bars below it and at
// its foot the floor-vibration estimate.
void paintCover(QPainter& painter, const QRectF& page, const PdfReport& report) {
    const qreal dpi = painter.device()->logicalDpiY();
    painter.setFont(persianFont(16, true));
    const qreal headingHeight = dpi * 0.5;
    QString title = u"PLANOX"_qs;
    if (!report.heading.isEmpty())
        title += u"   "_qs + report.heading;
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
    writer.setPageLayout(reportPage());
    writer.setResolution(kResolution);
    writer.setCreator(u"PLANOX"_qs);
    writer.setTitle(report.heading.isEmpty() ? u"PLANOX"_qs : report.heading);
    return reportpages::paintLines(
        writer, report.lines, [&report](QPainter& painter, const QRectF& page) { paintCover(painter, page, report); },
        footerOf(report, kResolution));
}
