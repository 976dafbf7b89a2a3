// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfpageframe.h"

#include "fonts.h"

#include <QPainter>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace pdfpageframe {

// Supplies the page layout and footer that frame a PDF page's content.
QPageLayout pageLayout(QPageSize::PageSizeId size) {
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// 0.35 inch: 420 dots at 1200 dots per inch.
qreal footerHeight(qreal resolution) { return resolution * 0.35; }

void paintFooter(QPainter& painter, const QRectF& area, const QString& project, const QDate& date, int page,
                 int pageCount, Qt::LayoutDirection direction) {
    painter.save();
    painter.setFont(persianFont(8));
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawLine(area.topLeft(), area.topRight());
    // The text is centred in the lower 70 % of the area, clear of the rule: with 420 dots it
    // starts 126 below it.
    const QRectF text = area.adjusted(0, area.height() * 0.3, 0, 0);
    // Right to left: the project first, on the right, and the page last, on the left.
    QTextOption right(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    right.setTextDirection(direction);
    painter.drawText(text, project.isEmpty() ? u"PLANOX"_s : project, right);
    painter.drawText(text, date.toString(Qt::ISODate), QTextOption(Qt::AlignHCenter | Qt::AlignVCenter));
    // AlignAbsolute keeps this on the physical left; without it the right-to-left direction set
    // next would mirror AlignLeft to the right edge.
    QTextOption left(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    left.setTextDirection(Qt::RightToLeft);
    painter.drawText(text, u"صفحه "_s + QString::number(page) + u" از " + QString::number(pageCount), left);
    painter.restore();
}

} // namespace pdfpageframe
