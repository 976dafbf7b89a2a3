// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>

class QPainter;
class QRectF;

// What every PDF page PLANOX makes has around its content, whatever it shows: margins that
// printers leave unprinted, and a footer naming the project, the date it was made and the page.
namespace pdfpageframe {

// Dots per inch of every PDF page: fine enough for every report line to keep its character cells.
inline constexpr int kResolution = 1200;

// The page, upright, with margins of 15 mm on every side.
QPageLayout pageLayout(QPageSize::PageSizeId size);

// The footer's height at the foot of the printable area, in the writer's dots.
qreal footerHeight(qreal resolution);

// The footer in `area`: a rule, then the project's name (or "PLANOX") on the right, read in
// `direction`, the date in the middle and "صفحه n از N" on the left.
void paintFooter(QPainter& painter, const QRectF& area, const QString& project, const QDate& date, int page,
                 int pageCount, Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace pdfpageframe
