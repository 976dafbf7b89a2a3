#include "reportpages.h"

#include "directionmarks.h"
#include "fonts.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace reportpages {

namespace {
constexpr auto kCellAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine;
}

bool paintLines(QPagedPaintDevice& device, const QStringList& lines, const CoverPage& cover) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A printer's resolution is its logical one; a PDF writer's likewise.
    const int resolution = device.logicalDpiY();
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    if (cover) {
        painter.save();
        cover(painter, QRectF(QPointF(0, 0), page.size()));
        painter.restore();
        if (!device.newPage())
            return false;
    }

    QFont font = persianFont(10, true, true);
    QStringList families = persianFontFamilies();
    families.prepend(u"LOTUS"_qs);
    font.setFamilies(families);
    painter.setFont(font);
    painter.setLayoutDirection(Qt::RightToLeft);

    // A character cell is 1/6 inch high: one row of text.
    const qreal rowHeight = resolution / 6.0;
    const qreal width = page.width();
    const int rowsPerPage = qMax(1, int(page.height() / rowHeight) - kTopRows);

    int row = 0;
    for (const QString& line : lines) {
        if (row == rowsPerPage) {
            if (!device.newPage())
                return false;
            row = 0;
        }
        const QString shown = withDirectionMarks(line);
        const QRectF cell(0, (kTopRows + row) * rowHeight, width, rowHeight);
        const qreal advance = painter.fontMetrics().horizontalAdvance(shown);
        painter.save();
        if (advance > width) {
            // A line wider than the page is narrowed to fit rather than cut off at the edge: it
            // stays on its one row and every character of it is printed.
            painter.scale(width / advance, 1);
            painter.drawText(QRectF(0, cell.top(), advance, rowHeight), kCellAlignment, shown);
        } else {
            painter.drawText(cell, kCellAlignment, shown);
        }
        painter.restore();
        ++row;
    }
    return painter.end();
}

} // namespace reportpages
