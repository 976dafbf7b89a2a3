#pragma once

#include <QRectF>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Prints report lines as the print file holds them: a Persian face of 10 points, bold italic, on
// Letter paper, each line in one row of character cells (1/12 inch wide, 1/6 inch high), right
// to left, never wrapped, a new page when one is full. No header, footer or page number.
namespace reportprinter {

// Sets the font-independent parts of the job: paper, and the switch that embeds the fonts, so that
// a PDF shows the Persian glyphs on any machine.
void preparePrinter(QPrinter& printer);

// Rows of character cells above the first printed line of every page.
inline constexpr int kTopRows = 4;

// Paints a page of its own before the lines, on the page's printable area.
using CoverPage = std::function<void(QPainter&, const QRectF& page)>;

// Prints `lines` on a printer or a PDF writer, after `cover` when one is given; false (with the
// device's own reason lost to the caller) when the job failed.
bool printLines(QPagedPaintDevice& device, const QStringList& lines, const CoverPage& cover = {});

} // namespace reportprinter
