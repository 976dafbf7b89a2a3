// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportpages.h"

#include "fonts.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace reportpages {

QTextOption lineOption(LineDirection direction) {
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(direction == LineDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

bool paintLines(QPagedPaintDevice& device, const ReportLines& lines, const CoverPage& cover, const PageFooter& footer) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A printer's resolution is its logical one; a PDF writer's likewise.
    const int resolution = device.logicalDpiY();
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    const QRectF printable(QPointF(0, 0), page.size());

    // A character cell is 1/6 inch high: one row of text.
    const qreal rowHeight = resolution / 6.0;
    const qreal width = page.width();
    const int rowsPerPage = qMax(1, int((page.height() - footer.height) / rowHeight) - kTopRows);
    const int linePages = qMax(1, int((lines.size() + rowsPerPage - 1) / rowsPerPage));
    const int pageCount = (cover ? 1 : 0) + linePages;
    int pageNumber = 1;
    auto finishPage = [&] {
        if (!footer.paint)
            return;
        painter.save();
        footer.paint(painter, QRectF(0, page.height() - footer.height, width, footer.height), pageNumber, pageCount);
        painter.restore();
    };
    auto nextPage = [&] {
        finishPage();
        ++pageNumber;
        return device.newPage();
    };

    if (cover) {
        painter.save();
        cover(painter, QRectF(printable.topLeft(), QSizeF(width, page.height() - footer.height)));
        painter.restore();
        if (!nextPage())
            return false;
    }

    QFont font = persianFont(10, true, true);
    QStringList families = persianFontFamilies();
    families.prepend(u"LOTUS"_s);
    font.setFamilies(families);
    painter.setFont(font);

    int row = 0;
    for (const ReportLine& line : lines) {
        if (row == rowsPerPage) {
            if (!nextPage())
                return false;
            row = 0;
        }
        const QRectF cell(0, (kTopRows + row) * rowHeight, width, rowHeight);
        const qreal advance = painter.fontMetrics().horizontalAdvance(line.text);
        const QTextOption option = lineOption(line.direction);
        painter.save();
        if (advance > width) {
            // A line wider than the page is narrowed to fit rather than cut off at the edge: it
            // stays on its one row and every character of it is printed.
            painter.scale(width / advance, 1);
            painter.drawText(QRectF(0, cell.top(), advance, rowHeight), line.text, option);
        } else {
            painter.drawText(cell, line.text, option);
        }
        painter.restore();
        ++row;
    }
    finishPage();
    return painter.end();
}

} // namespace reportpages
