// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantablepdf.h"

#include "fonts.h"
#include "pdfpageframe.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The page setup, the printable rectangle and the footer height all take this one number, so
// lengths computed from any of them are in the same dots.
constexpr int kResolution = 1200;

// AlignAbsolute keeps the text at the physical right edge; with a right-to-left direction,
// AlignRight alone would be mirrored to the left.
QTextOption rightToLeft() {
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

QTextOption centred() {
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// Lines of right-to-left text from the top of `area`, right-aligned; the height they took.
qreal paintRightToLeft(QPainter& painter, const QRectF& area, const QStringList& lines) {
    // The line pitch comes from the font already set on the painter, so callers set it first. Only
    // the left, top and width of `area` count: its height may be 0, and an empty list takes no
    // room.
    const qreal height = QFontMetricsF(painter.font(), painter.device()).height() * 1.15;
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(area.left(), area.top() + qreal(i) * height, area.width(), height), lines[i],
                         rightToLeft());
    return qreal(lines.size()) * height;
}

// `cells` and `shades` must hold a row for each row heading and, in it, an entry for each column
// heading, since both are indexed by the headings' counts. The heading row and column make both
// counts at least 1, so the divisions below are defined.
void paintGrid(QPainter& painter, const QRectF& area, const SpanTablePage& page) {
    const qsizetype rows = page.rowHeadings.size() + 1, columns = page.columnHeadings.size() + 1;
    qsizetype lines = 1;
    for (const QList<QStringList>& row : page.cells)
        for (const QStringList& cell : row)
            lines = std::max(lines, cell.size());
    const qreal rowHeight = area.height() / qreal(rows), columnWidth = area.width() / qreal(columns);

    // The largest face of at most 9 points in which every cell's lines fit their cell, by the
    // face's own line spacing. The cells hold no Persian: a Latin face first keeps its lines close,
    // where a Persian face's spacing is far more than its size.
    QFont font = persianFont(9);
    font.setFamilies(QStringList{u"DejaVu Sans"_s} + font.families());
    const QFontMetricsF nine(font, painter.device());
    qreal widest = 0;
    for (const QString& line : page.corner)
        widest = std::max(widest, nine.horizontalAdvance(line));
    for (const QList<QStringList>& row : page.cells)
        for (const QStringList& cell : row)
            for (const QString& line : cell)
                widest = std::max(widest, nine.horizontalAdvance(line));
    // The tighter of height and width decides. With rows 300 dots high, a 9-point line of 150 and
    // two lines a cell, 300 / (150 × 2.3) gives 0.87, a face of about 7.8 points. The 1.0 keeps
    // short texts from growing past 9 points.
    const qreal scale =
        std::min({1.0, rowHeight / (nine.height() * (qreal(lines) + 0.3)), columnWidth * 0.94 / widest});
    font.setPointSizeF(9 * scale);
    painter.setFont(font);
    // Measured again because the face may have shrunk; the line boxes below must follow the final
    // size.
    const qreal lineHeight = QFontMetricsF(font, painter.device()).height();
    const qreal dotsPerPoint = painter.device()->logicalDpiY() / 72.0;

    painter.setPen(QPen(Qt::black, dotsPerPoint * 0.4));
    auto cellRect = [&](qsizetype row, qsizetype column) {
        return QRectF(area.left() + qreal(column) * columnWidth, area.top() + qreal(row) * rowHeight, columnWidth,
                      rowHeight);
    };
    // Centres the block of lines on the cell: two lines of 100 dots around a centre at 500 start
    // at 400 and 500.
    auto paintLines = [&](const QRectF& rect, const QStringList& text) {
        const qreal top = rect.center().y() - lineHeight * qreal(text.size()) / 2;
        for (qsizetype i = 0; i < text.size(); ++i)
            painter.drawText(QRectF(rect.left(), top + qreal(i) * lineHeight, rect.width(), lineHeight), text[i],
                             centred());
    };

    painter.fillRect(QRectF(area.left(), area.top(), area.width(), rowHeight), QColor(0xe6, 0xe6, 0xe6));
    painter.fillRect(QRectF(area.left(), area.top(), columnWidth, area.height()), QColor(0xe6, 0xe6, 0xe6));
    paintLines(cellRect(0, 0), page.corner);
    for (qsizetype c = 0; c < page.columnHeadings.size(); ++c)
        paintLines(cellRect(0, c + 1), {page.columnHeadings[c]});
    for (qsizetype r = 0; r < page.rowHeadings.size(); ++r) {
        paintLines(cellRect(r + 1, 0), {page.rowHeadings[r]});
        for (qsizetype c = 0; c < page.columnHeadings.size(); ++c) {
            const QRectF rect = cellRect(r + 1, c + 1);
            // A negative shade means no fill, while 0 still paints the lightest tint. The fill
            // comes before the text, which it would otherwise cover.
            const double shade = page.shades[r][c];
            if (shade >= 0)
                painter.fillRect(rect, spanTableShade(shade));
            paintLines(rect, page.cells[r][c]);
        }
    }
    // Rules are drawn last, over the fills that meet at them; `<=` adds the closing edge.
    for (qsizetype r = 0; r <= rows; ++r)
        painter.drawLine(QPointF(area.left(), area.top() + qreal(r) * rowHeight),
                         QPointF(area.right(), area.top() + qreal(r) * rowHeight));
    for (qsizetype c = 0; c <= columns; ++c)
        painter.drawLine(QPointF(area.left() + qreal(c) * columnWidth, area.top()),
                         QPointF(area.left() + qreal(c) * columnWidth, area.bottom()));
}

} // namespace

// Blends linearly from light to heavy, holding the share within 0 to 1: at 0.5 red goes from 242
// to 192, the fraction being dropped.
QColor spanTableShade(double shade) {
    const QColor light(0xf2, 0xf7, 0xfc), heavy(0x8f, 0xbb, 0xe3);
    auto mix = [shade](int a, int b) { return int(a + (b - a) * std::clamp(shade, 0.0, 1.0)); };
    return QColor(mix(light.red(), heavy.red()), mix(light.green(), heavy.green()), mix(light.blue(), heavy.blue()));
}

// Lays out a single page from the top down: each block adds its height to `top`, and the grid gets
// what remains above the footer. Longer inputs, messages or legends therefore shrink the grid and
// possibly its face, never starting a second page.
bool paintSpanTablePdf(const SpanTablePage& page, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setPageLayout(pdfpageframe::pageLayout(QPageSize::A4));
    writer.setResolution(kResolution);
    writer.setCreator(u"PLANOX"_s);
    writer.setTitle(page.heading);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    // The painter's origin is the corner of the printable area, so the margins' offset is taken
    // off; otherwise they would count twice.
    const QRectF area = writer.pageLayout()
                            .paintRectPixels(kResolution)
                            .translated(-writer.pageLayout().paintRectPixels(kResolution).topLeft());
    const qreal dpi = painter.device()->logicalDpiY();
    qreal top = area.top();
    const qreal footer = pdfpageframe::footerHeight(kResolution);
    pdfpageframe::paintFooter(painter, QRectF(area.left(), area.bottom() - footer, area.width(), footer),
                              page.projectName, page.madeOn, 1, 1);

    painter.setFont(persianFont(14, true));
    const qreal headingHeight = QFontMetricsF(painter.font(), &writer).height() * 1.4;
    painter.drawText(QRectF(area.left(), top, area.width(), headingHeight), page.heading, centred());
    top += headingHeight;

    // The inputs in two right-to-left columns, the first on the right as a Persian page reads.
    painter.setFont(persianFont(8));
    // Rounds up, so an odd entry goes to the right column: five inputs split into three and two.
    const qsizetype half = (page.inputs.size() + 1) / 2;
    const qreal columnWidth = area.width() / 2;
    // Both calls paint as well as measure; the taller column decides where the next block starts.
    // The left column ends 0.2 inch short to keep the two apart.
    const qreal inputsHeight = std::max(
        paintRightToLeft(painter, QRectF(area.left() + columnWidth, top, columnWidth, 0), page.inputs.mid(0, half)),
        paintRightToLeft(painter, QRectF(area.left(), top, columnWidth - dpi * 0.2, 0), page.inputs.mid(half)));
    top += inputsHeight;
    top += paintRightToLeft(painter, QRectF(area.left(), top, area.width(), 0), {page.date});
    top += paintRightToLeft(painter, QRectF(area.left(), top, area.width(), 0), page.messages);

    painter.setFont(persianFont(7));
    const qreal legendLine = QFontMetricsF(painter.font(), &writer).height() * 1.1;
    top += dpi * 0.05;
    for (const QString& line : page.legend) {
        QTextOption left(Qt::AlignLeft | Qt::AlignVCenter);
        left.setTextDirection(Qt::LeftToRight);
        painter.drawText(QRectF(area.left(), top, area.width(), legendLine), line, left);
        top += legendLine;
    }
    top += dpi * 0.08;

    paintGrid(painter, QRectF(area.left(), top, area.width(), area.bottom() - footer - dpi * 0.08 - top), page);
    return painter.end();
}
