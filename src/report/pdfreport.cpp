/*
 * Builds a design report in memory and writes it as a PDF with a cover page. writePdfFile drives
 * both steps: preparePdfReport collects the printout's lines from the session, then the drawing's
 * input and the bars from a separate silent run, and writePdfReport lays them out. The heading is
 * filled in between the two. The cover is painted through a callback handed to printLines, so it
 * shares the writer and the page area with the lines that follow.
 */
#include "pdfreport.h"

#include "reportprinter.h"
#include "utilisationpanel.h"

#include "design/codepage.h"
#include "design/design.h"
#include "design/rundesign.h"
#include "files/filemessage.h"
#include "files/outputfile.h"
#include "model/silentprompter.h"
#include "ui/sectiondrawing.h"
#include "ui/uifont.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// The first page: a heading, the drawing on the upper half, the utilisation bars below it.
void paintCover(QPainter& painter, const QRectF& page, const PdfReport& report) {
    // Distances in inches go through the device's resolution: the heading's half inch is 600 units
    // at 1200 dpi.
    const qreal dpi = painter.device()->logicalDpiY();
    QFont heading = persianFont(16, true);
    painter.setFont(heading);
    const qreal headingHeight = dpi * 0.5;
    QString title = u"PLANOX"_qs;
    if (!report.heading.isEmpty())
        title += u"   "_qs + report.heading;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight), Qt::AlignCenter, title);

    // The drawing is painted by the window's own picture at its natural size, scaled to fit.
    Picture1 picture;
    // The widget is never shown, so its size is set by hand; the scale below divides by it.
    picture.resize(picture.sizeHint());
    picture.showInput(report.input);
    const QRectF drawingArea(page.left(), page.top() + headingHeight, page.width(), page.height() * 0.5);
    // The smaller ratio fits both ways without distortion: a picture of 800 by 400 in an area of
    // 8000 by 5000 gives min(10, 12.5) = 10.
    const qreal scale = std::min(drawingArea.width() / picture.width(), drawingArea.height() / picture.height());
    painter.save();
    painter.translate(drawingArea.center().x() - picture.width() * scale / 2, drawingArea.top());
    painter.scale(scale, scale);
    picture.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();

    if (report.utilisation.isEmpty())
        return;
    painter.setFont(persianFont(9));
    const qreal top = drawingArea.bottom() + dpi * 0.2;
    paintUtilisation(painter, QRectF(page.left(), top, page.width(), page.bottom() - top), report.utilisation);
}

} // namespace

std::optional<PdfReport> preparePdfReport(Design& design, FormState& form, PrintSections sections,
                                          RefusedPrintout refused, PrintOutcome* outcome, RunOutcome* verdict) {
    // The print file's lines, written as PRINT TABLES writes them but kept in memory.
    design.report.openInMemory();
    *outcome = writePrintout(design, form, sections, refused, verdict);
    if (*outcome != PrintOutcome::Written)
        return std::nullopt;
    design.report.close();

    PdfReport report;
    report.lines = codepage::decodeLines(design.report.contents());
    // The drawing and the bars come from a silent run of its own, its report kept in memory.
    SilentPrompter silent;
    Design run(silent);
    // The silent run works on a copy, so nothing it does to the form's texts reaches the caller.
    FormState copy = form;
    run.report.openInMemory();
    const bool validated = prepareRun(run, copy);
    if (validated)
        runAllSteps(run);
    // Closed even when validation failed; a failed close also leaves the bars out.
    const bool written = run.report.close();
    // Taken whatever the run's result, so the cover has a drawing even when it has no bars.
    report.input = run.input;
    if (validated && written && !run.state.notComputable)
        report.utilisation = utilisationSummary(run.input, run.state);
    return report;
}

bool writePdfReport(const QString& path, const PdfReport& report, QString* message) {
    OutputFile file(path);
    if (!file.open()) {
        *message = filemessage::notWritten(path, file.errorText());
        return false;
    }
    bool painted = false;
    {
        // The pages, margins and resolution of a print to PDF, so that the lines fall as they do there.
        QPrinter reference(QPrinter::HighResolution);
        reference.setOutputFormat(QPrinter::PdfFormat);
        reportprinter::preparePrinter(reference);
        // The writer is destroyed at the end of this block, before the file under it is committed
        // or discarded.
        QPdfWriter writer(&file.device());
        writer.setPageLayout(reference.pageLayout());
        writer.setResolution(reference.resolution());
        writer.setCreator(u"PLANOX"_qs);
        writer.setTitle(report.heading.isEmpty() ? u"PLANOX"_qs : report.heading);
        painted = reportprinter::printLines(writer, report.lines, [&report](QPainter& painter, const QRectF& page) {
            paintCover(painter, page, report);
        });
    }
    if (!painted) {
        file.discard();
        *message = filemessage::notWritten(path, QString());
        return false;
    }
    // The pages may be painted and the file still fail here, so success is reported only after the
    // commit.
    if (!file.commit()) {
        *message = filemessage::notWritten(path, file.errorText());
        return false;
    }
    return true;
}

PrintOutcome writePdfFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                          const QString& heading, RefusedPrintout refused, RunOutcome* verdict) {
    PrintOutcome outcome = PrintOutcome::NothingChosen;
    std::optional<PdfReport> report = preparePdfReport(design, form, sections, refused, &outcome, verdict);
    if (!report)
        return outcome;
    // Set only now because preparePdfReport leaves the heading empty.
    report->heading = heading;
    QString message;
    if (!writePdfReport(path, *report, &message)) {
        design.prompter.showMessage(message, kAppTitle);
        return PrintOutcome::NotWritten;
    }
    return PrintOutcome::Written;
}
