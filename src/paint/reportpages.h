#pragma once

#include <QRectF>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Report lines as the print file holds them, laid out on pages: a Persian face of 10 points, bold
// italic, each line in one row of character cells (1/12 inch wide, 1/6 inch high), right to left,
// never wrapped, a new page when one is full. No header, footer or page number.
namespace reportpages {

// Rows of character cells above the first printed line of every page.
inline constexpr int kTopRows = 4;

// Paints a page of its own before the lines, on the page's printable area.
using CoverPage = std::function<void(QPainter&, const QRectF& page)>;

// Paints `lines` on a printer or a PDF writer, after `cover` when one is given; false when the
// device refused a page.
bool paintLines(QPagedPaintDevice& device, const QStringList& lines, const CoverPage& cover = {});

} // namespace reportpages
