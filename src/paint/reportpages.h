// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/reportline.h"

#include <QFont>
#include <QRectF>
#include <QTextOption>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Report lines as the print file holds them, laid out on pages: a Persian face of 10 points, bold
// italic, each line in one row of character cells (1/12 inch wide, 1/6 inch high), in the direction
// in which it reads, aligned right, never wrapped, a new page when one is full.
namespace reportpages {

// Rows of character cells above the first printed line of every page.
inline constexpr int kTopRows = 4;

// How one line is laid out in its row: in its own direction, aligned right, on one line.
QTextOption lineOption(LineDirection direction);

// The face the lines are printed in.
QFont lineFont();

// Where the rows of lines lie on a page of a device, in its dots: the printable area from its own
// top left corner, the height of a row, and how many rows a page holds above its footer.
struct LineGrid {
    QRectF page;
    qreal rowHeight = 0;
    int rowsPerPage = 1;

    // The pages that `lines` lines fill, one at least.
    int pagesFor(qsizetype lines) const { return qMax(1, int((lines + rowsPerPage - 1) / rowsPerPage)); }
};
LineGrid lineGrid(const QPagedPaintDevice& device, qreal footerHeight);

// Paints `lines` from the first row of the page the painter is on, calling `newPage` to go on to
// the next page whenever one is full; false when a new page was refused.
bool paintRows(QPainter& painter, const LineGrid& grid, const ReportLines& lines, const std::function<bool()>& newPage);

// Paints a page of its own before the lines, on the page's printable area.
using CoverPage = std::function<void(QPainter&, const QRectF& page)>;
// Paints what stands at the foot of every page (pages counted from 1, the cover among them);
// the lines keep clear of the bottom `height` of the printable area.
struct PageFooter {
    qreal height = 0;
    std::function<void(QPainter&, const QRectF& area, int page, int pageCount)> paint;
};

// Paints `lines` on a printer or a PDF writer, after `cover` when one is given and with `footer`
// on every page when one is given; false when the device refused a page. The printer path of
// PRINT TABLES prints the lines alone.
bool paintLines(QPagedPaintDevice& device, const ReportLines& lines, const CoverPage& cover = {},
                const PageFooter& footer = {});

} // namespace reportpages
