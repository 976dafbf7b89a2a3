// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportpages.h"

#include "fonts.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace reportpages {

// Prints report lines on a grid of fixed rows, with an optional cover before them and a footer on
// each page. paintLines takes the grid from the device, works out the page count, then hands
// paintRows a callback that closes one page and opens the next. A failed page change stops the
// printing and is returned as false.
QTextOption lineOption(LineDirection direction) {
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(direction == LineDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// Replaces the installed-only families of persianFont with the full list behind one more face,
// keeping size, bold and italic.
QFont lineFont() {
    QFont font = persianFont(10, true, true);
    QStringList families = persianFontFamilies();
    families.prepend(u"LOTUS"_s);
    font.setFamilies(families);
    return font;
}

LineGrid lineGrid(const QPagedPaintDevice& device, qreal footerHeight) {
    // A printer's resolution is its logical one; a PDF writer's likewise.
    const int resolution = device.logicalDpiY();
    LineGrid grid;
    // Only the size is taken: the painter's origin already lies at the corner of the printable
    // area.
    grid.page = QRectF(QPointF(0, 0), device.pageLayout().paintRectPixels(resolution).size());
    // A character cell is 1/6 inch high: one row of text.
    grid.rowHeight = resolution / 6.0;
    // With 12600 dots of height, a 420 dot footer and 200 dot rows, 60 whole rows fit, less
    // kTopRows. At least one row is kept however small the page.
    grid.rowsPerPage = qMax(1, int((grid.page.height() - footerHeight) / grid.rowHeight) - kTopRows);
    return grid;
}

bool paintRows(QPainter& painter, const LineGrid& grid, const ReportLines& lines,
               const std::function<bool()>& newPage) {
    painter.save();
    painter.setFont(lineFont());
    const qreal width = grid.page.width();
    const qreal rowHeight = grid.rowHeight;
    int row = 0;
    for (const ReportLine& line : lines) {
        // Tested before drawing, so lines that exactly fill a page open no blank one after it.
        if (row == grid.rowsPerPage) {
            if (!newPage()) {
                painter.restore();
                return false;
            }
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
            // The rectangle is in unscaled units: an advance of 12000 on a width of 10000 is
            // scaled by 5/6 and fills the width exactly. Height is untouched.
            painter.drawText(QRectF(0, cell.top(), advance, rowHeight), line.text, option);
        } else {
            painter.drawText(cell, line.text, option);
        }
        painter.restore();
        ++row;
    }
    painter.restore();
    return true;
}

bool paintLines(QPagedPaintDevice& device, const ReportLines& lines, const CoverPage& cover, const PageFooter& footer) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const LineGrid grid = lineGrid(device, footer.height);
    const qreal width = grid.page.width();
    const qreal height = grid.page.height();
    // Needed before the first footer is painted, so it has to agree with the page breaks paintRows
    // makes.
    const int pageCount = (cover ? 1 : 0) + grid.pagesFor(lines.size());
    int pageNumber = 1;
    auto finishPage = [&] {
        if (!footer.paint)
            return;
        painter.save();
        footer.paint(painter, QRectF(0, height - footer.height, width, footer.height), pageNumber, pageCount);
        painter.restore();
    };
    auto nextPage = [&] {
        // The footer goes first, since a page can't be painted on once the next is begun.
        finishPage();
        ++pageNumber;
        return device.newPage();
    };

    if (cover) {
        painter.save();
        cover(painter, QRectF(QPointF(0, 0), QSizeF(width, height - footer.height)));
        painter.restore();
        if (!nextPage())
            return false;
    }
    if (!paintRows(painter, grid, lines, nextPage))
        return false;
    // nextPage closes only the pages that have a successor; the last one gets its footer here.
    finishPage();
    return painter.end();
}

} // namespace reportpages
