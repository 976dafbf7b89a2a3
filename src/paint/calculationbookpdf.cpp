// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationbookpdf.h"

#include "fonts.h"
#include "pdfpageframe.h"
#include "reportcover.h"
#include "reportpages.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QTextOption textOption(Qt::Alignment alignment, bool rightToLeft) {
    QTextOption option(alignment | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// A name or a number set into Persian text so that it reads in its own order: a Latin mark name
// ("J1") beside a count would otherwise be read on with it.
QString isolated(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

// Draws a text on one line in `area`, narrowed to the area's width rather than cut off.
void drawLine(QPainter& painter, const QRectF& area, const QString& text, const QTextOption& option) {
    const qreal advance = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    if (advance <= area.width()) {
        painter.drawText(area, text, option);
        return;
    }
    painter.save();
    painter.translate(area.left(), 0);
    painter.scale(area.width() / advance, 1);
    painter.drawText(QRectF(0, area.top(), advance, area.height()), text, option);
    painter.restore();
}

// The book's pages in order, counted or painted: a first pass only counts them, so that every
// footer of the second can give the whole book's number of pages and the contents each mark's
// first page. A page begins with nextPage(), which also names the mark its footer shows.
class BookFlow {
public:
    // A pass that counts the pages of `device` without painting.
    explicit BookFlow(QPagedPaintDevice& device) : device_(device) {}
    // A pass that paints them, their footers counting to `pageCount`.
    BookFlow(QPagedPaintDevice& device, QPainter& painter, const CalculationBook& book, int pageCount)
        : device_(device), painter_(&painter), book_(&book), pageCount_(pageCount) {}

    bool painting() const { return painter_ != nullptr; }
    QPainter& painter() const { return *painter_; }
    int pages() const { return pages_; }

    bool nextPage(const QString& mark = {}) {
        if (pages_ > 0 && painting()) {
            paintFooter();
            if (!device_.newPage())
                return false;
        }
        ++pages_;
        mark_ = mark;
        return true;
    }
    // Puts the footer on the last page.
    void finish() {
        if (pages_ > 0 && painting())
            paintFooter();
    }

private:
    void paintFooter() {
        const reportpages::LineGrid grid = reportpages::lineGrid(device_, 0);
        const qreal height = pdfpageframe::footerHeight(pdfpageframe::kResolution);
        // The floor's name first, read from the right, then the mark whose pages these are.
        QString title = book_->heading;
        if (!mark_.isEmpty())
            title += u"، تيرچه "_s + isolated(mark_);
        painter_->save();
        pdfpageframe::paintFooter(*painter_, QRectF(0, grid.page.height() - height, grid.page.width(), height), title,
                                  book_->date, pages_, pageCount_, Qt::RightToLeft);
        painter_->restore();
    }

    QPagedPaintDevice& device_;
    QPainter* painter_ = nullptr;
    const CalculationBook* book_ = nullptr;
    int pageCount_ = 0;
    int pages_ = 0;
    QString mark_;
};

// What every page of the book has to paint on: the printable area above the footer, in dots.
struct BookGeometry {
    reportpages::LineGrid lines;
    QRectF content;
    qreal dpi = 0;
};

// A page's title across its top; the height it takes.
qreal paintTitle(BookFlow& flow, const BookGeometry& g, const QString& title) {
    const qreal height = g.dpi * 0.5;
    if (flow.painting()) {
        QPainter& painter = flow.painter();
        painter.save();
        painter.setFont(persianFont(16, true));
        drawLine(painter, QRectF(g.content.left(), g.content.top(), g.content.width(), height), title,
                 textOption(Qt::AlignHCenter, true));
        painter.restore();
    }
    return height;
}

bool paintCover(BookFlow& flow, const BookGeometry& g, const CalculationBook& book) {
    if (!flow.nextPage())
        return false;
    if (!flow.painting())
        return true;
    QPainter& painter = flow.painter();
    const QRectF& c = g.content;
    painter.save();
    painter.setFont(persianFont(28, true));
    painter.drawText(QRectF(c.left(), c.top() + c.height() * 0.12, c.width(), g.dpi * 0.7), u"PLANOX"_s,
                     textOption(Qt::AlignHCenter, false));
    painter.setFont(persianFont(18, true));
    drawLine(painter, QRectF(c.left(), c.top() + c.height() * 0.22, c.width(), g.dpi * 0.6), book.title,
             textOption(Qt::AlignHCenter, true));
    painter.setFont(persianFont(16, true));
    drawLine(painter, QRectF(c.left(), c.top() + c.height() * 0.30, c.width(), g.dpi * 0.6), book.heading,
             textOption(Qt::AlignHCenter, true));

    // The floor's particulars, a label and its text a line, read from the right.
    painter.setFont(persianFont(12));
    const qreal row = g.dpi * 0.36;
    qreal top = c.top() + c.height() * 0.45;
    for (const BookCoverEntry& entry : book.cover) {
        const QString text = entry.leftToRight ? isolated(entry.text) : entry.text;
        drawLine(painter, QRectF(c.left(), top, c.width(), row), entry.label + u": " + text,
                 textOption(Qt::AlignHCenter, true));
        top += row;
    }
    painter.restore();
    return true;
}

// The contents: a row for the schedule, one for each mark and one for each closing table, its name, count and verdict
// on the right and its first page on the left.
struct ContentsEntry {
    QString text;
    int page = 0;
};

int contentsRowsPerPage(const BookGeometry& g) {
    return std::max(1, int((g.content.height() - g.dpi * 0.5) / (g.dpi / 4)));
}

int contentsPages(const BookGeometry& g, qsizetype entries) {
    const int rows = contentsRowsPerPage(g);
    return std::max(1, int((entries + rows - 1) / rows));
}

bool paintContents(BookFlow& flow, const BookGeometry& g, const std::vector<ContentsEntry>& entries) {
    const int rows = contentsRowsPerPage(g);
    const qreal rowHeight = g.dpi / 4;
    const int pages = contentsPages(g, qsizetype(entries.size()));
    for (int p = 0; p < pages; ++p) {
        if (!flow.nextPage())
            return false;
        const qreal top = paintTitle(flow, g, u"فهرست"_s);
        if (!flow.painting())
            continue;
        QPainter& painter = flow.painter();
        painter.save();
        painter.setFont(persianFont(11));
        const qreal numberWidth = g.dpi * 0.6;
        for (int r = 0; r < rows; ++r) {
            const std::size_t i = std::size_t(p) * std::size_t(rows) + std::size_t(r);
            if (i >= entries.size())
                break;
            const QRectF cell(g.content.left(), g.content.top() + top + r * rowHeight, g.content.width(), rowHeight);
            drawLine(painter, cell.adjusted(numberWidth, 0, 0, 0), entries[i].text, textOption(Qt::AlignRight, true));
            painter.drawText(QRectF(cell.left(), cell.top(), numberWidth, rowHeight), QString::number(entries[i].page),
                             textOption(Qt::AlignLeft, false));
            painter.save();
            painter.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0));
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            painter.restore();
        }
        painter.restore();
    }
    return true;
}

// A table laid out for its pages: the font that fits its columns across the page, each column's
// width, and the rows a page holds.
struct TableLayout {
    QFont font;
    QList<qreal> widths;
    qreal rowHeight = 0;
    int rowsPerPage = 1;
};

TableLayout layoutTable(QPaintDevice& device, const BookGeometry& g, const BookTable& table) {
    TableLayout layout;
    qreal pointSize = 8;
    for (int attempt = 0; attempt < 2; ++attempt) {
        layout.font = persianFont(pointSize);
        const QFontMetricsF metrics(layout.font, &device);
        const qreal padding = metrics.averageCharWidth() * 1.5;
        layout.widths.clear();
        for (qsizetype column = 0; column < table.headings.size(); ++column) {
            qreal width = metrics.horizontalAdvance(table.headings[column]);
            for (const QStringList& row : table.rows)
                width = std::max(width, metrics.horizontalAdvance(row.value(column)));
            layout.widths << width + padding;
        }
        qreal total = 0;
        for (qreal width : layout.widths)
            total += width;
        if (total <= g.content.width())
            break;
        // Too wide for the page: a smaller face, once, and the columns narrowed to fit after it.
        pointSize = std::max(5.0, pointSize * g.content.width() / total);
    }
    qreal total = 0;
    for (qreal width : layout.widths)
        total += width;
    if (total > g.content.width())
        for (qreal& width : layout.widths)
            width *= g.content.width() / total;
    layout.rowHeight = QFontMetricsF(layout.font, &device).height() * 1.6;
    const qreal below = g.content.height() - g.dpi * 0.5;
    // The headings' row on every page, then the rows; the notes follow the last row.
    layout.rowsPerPage = std::max(1, int(below / layout.rowHeight) - 1);
    return layout;
}

void paintTableRow(QPainter& painter, const TableLayout& layout, const BookTable& table, const QStringList& cells,
                   qreal left, qreal right, qreal top, bool heading, bool marked) {
    painter.save();
    const QRectF band(left, top, right - left, layout.rowHeight);
    if (heading)
        painter.fillRect(band, QColor(0xe4, 0xe8, 0xee));
    else if (marked)
        painter.fillRect(band, QColor(0xfb, 0xdc, 0xdc));
    QFont font = layout.font;
    font.setBold(heading);
    painter.setFont(font);
    // Read from the right: the first column at the right edge.
    qreal x = right;
    const qreal padding = QFontMetricsF(font, painter.device()).averageCharWidth() * 0.75;
    for (qsizetype column = 0; column < table.headings.size(); ++column) {
        const qreal width = layout.widths[column];
        const QRectF cell(x - width + padding, top, width - 2 * padding, layout.rowHeight);
        const bool rightToLeft = heading || table.rightToLeft.value(column);
        painter.setPen(marked && !heading && column == 5 ? QColor(0xa0, 0x10, 0x10) : QColor(Qt::black));
        drawLine(painter, cell, cells.value(column), textOption(Qt::AlignHCenter, rightToLeft));
        x -= width;
    }
    painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0));
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    painter.restore();
}

bool paintTable(BookFlow& flow, const BookGeometry& g, const BookTable& table, const TableLayout& layout) {
    const qsizetype rows = table.rows.size();
    qsizetype row = 0;
    qsizetype note = 0;
    const qreal noteHeight = g.dpi / 4;
    // Pages until every row and every note is on one: a page that the rows fill sends the notes over.
    for (bool first = true; first || row < rows || note < table.notes.size(); first = false) {
        if (!flow.nextPage())
            return false;
        qreal top = g.content.top() + paintTitle(flow, g, table.title);
        const qreal bottom = g.content.bottom();
        // Rows right to left across the whole width, their headings on every page with rows.
        qreal total = 0;
        for (qreal width : layout.widths)
            total += width;
        const qreal right = g.content.right();
        const qreal left = right - total;
        if (row < rows || first) {
            if (flow.painting())
                paintTableRow(flow.painter(), layout, table, table.headings, left, right, top, true, false);
            top += layout.rowHeight;
            for (int r = 0; r < layout.rowsPerPage && row < rows; ++r, ++row) {
                if (flow.painting())
                    paintTableRow(flow.painter(), layout, table, table.rows[row], left, right, top, false,
                                  table.marked.value(row));
                top += layout.rowHeight;
            }
            top += g.dpi * 0.15;
        }
        if (row < rows)
            continue;
        while (note < table.notes.size() && top + noteHeight <= bottom) {
            if (flow.painting()) {
                QPainter& painter = flow.painter();
                painter.save();
                painter.setFont(persianFont(10));
                drawLine(painter, QRectF(g.content.left(), top, g.content.width(), noteHeight), table.notes[note],
                         textOption(Qt::AlignRight, true));
                painter.restore();
            }
            top += noteHeight;
            ++note;
        }
    }
    return true;
}

// A mark whose inputs were refused: its name, its verdict and why, on a page of its own.
bool paintRefusedMark(BookFlow& flow, const BookGeometry& g, const BookMark& mark) {
    if (!flow.nextPage(mark.name))
        return false;
    const qreal top = paintTitle(flow, g, u"تيرچه "_s + isolated(mark.name));
    if (!flow.painting())
        return true;
    QPainter& painter = flow.painter();
    painter.save();
    painter.setFont(persianFont(11));
    const qreal row = g.dpi / 4;
    qreal y = g.content.top() + top;
    QStringList lines{u"تعداد: "_s + QString::number(mark.count), u"نتيجه: "_s + mark.verdictText};
    lines += mark.messages;
    for (const QString& line : lines) {
        if (y + row > g.content.bottom())
            break;
        drawLine(painter, QRectF(g.content.left(), y, g.content.width(), row), line, textOption(Qt::AlignRight, true));
        y += row;
    }
    painter.restore();
    return true;
}

// A mark as one project's PDF report shows it: the drawing, the bars and the vibration block,
// then the printout's lines.
bool paintMark(BookFlow& flow, const BookGeometry& g, const BookMark& mark) {
    if (!mark.report)
        return paintRefusedMark(flow, g, mark);
    if (!flow.nextPage(mark.name))
        return false;
    if (flow.painting()) {
        flow.painter().save();
        paintReportCover(flow.painter(), g.content, *mark.report);
        flow.painter().restore();
    }
    if (!flow.nextPage(mark.name))
        return false;
    if (!flow.painting()) {
        for (int p = 1; p < g.lines.pagesFor(mark.report->lines.size()); ++p)
            flow.nextPage(mark.name);
        return true;
    }
    return reportpages::paintRows(flow.painter(), g.lines, mark.report->lines,
                                  [&flow, &mark] { return flow.nextPage(mark.name); });
}

// The whole book in its order; each mark's first page into `firstPages` when it is given.
bool paintBook(BookFlow& flow, const BookGeometry& g, const CalculationBook& book, const TableLayout& schedule,
               const std::vector<TableLayout>& closing, std::vector<ContentsEntry>& contents,
               std::vector<int>* firstPages) {
    if (!paintCover(flow, g, book) || !paintContents(flow, g, contents))
        return false;
    if (firstPages)
        firstPages->push_back(flow.pages() + 1);
    if (!paintTable(flow, g, book.schedule, schedule))
        return false;
    for (const BookMark& mark : book.marks) {
        if (firstPages)
            firstPages->push_back(flow.pages() + 1);
        if (!paintMark(flow, g, mark))
            return false;
    }
    for (qsizetype i = 0; i < book.closing.size(); ++i) {
        if (firstPages)
            firstPages->push_back(flow.pages() + 1);
        if (!paintTable(flow, g, book.closing[i], closing[std::size_t(i)]))
            return false;
    }
    flow.finish();
    return true;
}

// A word of Persian after the name keeps the count from reading on with a Latin name.
QString contentsText(const BookMark& mark) {
    return u"تيرچه "_s + isolated(mark.name) + u"، تعداد " + QString::number(mark.count) + u"، " + mark.verdictText;
}

} // namespace

bool paintCalculationBook(const CalculationBook& book, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setPageLayout(pdfpageframe::pageLayout(QPageSize::A4));
    writer.setResolution(pdfpageframe::kResolution);
    writer.setCreator(u"PLANOX"_s);
    writer.setTitle(book.heading.isEmpty() ? u"PLANOX"_s : book.heading);

    BookGeometry g;
    g.dpi = writer.logicalDpiY();
    g.lines = reportpages::lineGrid(writer, pdfpageframe::footerHeight(pdfpageframe::kResolution));
    g.content = QRectF(0, 0, g.lines.page.width(),
                       g.lines.page.height() - pdfpageframe::footerHeight(pdfpageframe::kResolution));
    const TableLayout schedule = layoutTable(writer, g, book.schedule);
    std::vector<TableLayout> closing;
    for (const BookTable& table : book.closing)
        closing.push_back(layoutTable(writer, g, table));

    // The contents' rows: the schedule, then every mark; their pages from a pass that only counts.
    std::vector<ContentsEntry> contents;
    contents.push_back({book.schedule.title, 0});
    for (const BookMark& mark : book.marks)
        contents.push_back({contentsText(mark), 0});
    for (const BookTable& table : book.closing)
        contents.push_back({table.title, 0});
    std::vector<int> firstPages;
    BookFlow counting(writer);
    if (!paintBook(counting, g, book, schedule, closing, contents, &firstPages))
        return false;
    for (std::size_t i = 0; i < contents.size(); ++i)
        contents[i].page = firstPages[i];

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    BookFlow flow(writer, painter, book, counting.pages());
    if (!paintBook(flow, g, book, schedule, closing, contents, nullptr))
        return false;
    return painter.end();
}
