// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfdocument.h"

#include "pdfpageframe.h"
#include "reportcover.h"
#include "reportpages.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// The footer of every page: the project's name, the date of the export and the page's number.
reportpages::PageFooter footerOf(const PdfReport& report) {
    return {
        pdfpageframe::footerHeight(pdfpageframe::kResolution),
        [project = report.heading, date = report.date](QPainter& painter, const QRectF& area, int page, int pageCount) {
            pdfpageframe::paintFooter(painter, area, project, date, page, pageCount);
        }};
}

} // namespace

bool paintPdfReport(const PdfReport& report, QIODevice& out) {
    QPdfWriter writer(&out);
    // A4, the paper of the offices that file these reports (the printer keeps its Letter), fine
    // enough for every line to keep its character cells.
    writer.setPageLayout(pdfpageframe::pageLayout(QPageSize::A4));
    writer.setResolution(pdfpageframe::kResolution);
    writer.setCreator(u"PLANOX"_s);
    writer.setTitle(report.heading.isEmpty() ? u"PLANOX"_s : report.heading);
    return reportpages::paintLines(
        writer, report.lines,
        [&report](QPainter& painter, const QRectF& page) { paintReportCover(painter, page, report); },
        footerOf(report));
}
