#include "toolsmenu.h"

#include "mainwindow.h"
#include "pdfdocument.h"
#include "sizingdialog.h"
#include "spantabledialog.h"

#include "design/validateall.h"

#include <QFileDialog>
#include <QMenuBar>

namespace {

void askAndExport(Form1& window) {
    const QString path =
        QFileDialog::getSaveFileName(&window, u"EXPORT PDF REPORT"_qs, u"report.pdf"_qs, u"PDF file (*.pdf)"_qs);
    if (!path.isEmpty())
        exportPdfReport(window, path);
}

} // namespace

void addToolsMenu(Form1& window) {
    QMenu* tools = window.menuBar()->addMenu(u"&TOOLS"_qs);
    QAction* size = tools->addAction(u"&SIZE JOIST..."_qs);
    size->setObjectName(u"SIZEJOIST"_qs);
    QObject::connect(size, &QAction::triggered, &window, [&window] { openSizingDialog(window); });
    QAction* table = tools->addAction(u"SPAN &TABLE..."_qs);
    table->setObjectName(u"SPANTABLE"_qs);
    QObject::connect(table, &QAction::triggered, &window, [&window] { openSpanTableDialog(window); });
    QAction* pdf = tools->addAction(u"&EXPORT PDF REPORT..."_qs);
    pdf->setObjectName(u"EXPORTPDF"_qs);
    QObject::connect(pdf, &QAction::triggered, &window, [&window] { askAndExport(window); });
}

SizingDialog* openSizingDialog(Form1& window, const SizingOptions& options) {
    auto* dialog = new SizingDialog(
        window.formState(), [&window](const SectionChoice& choice) { window.selectSection(choice); }, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->start(options);
    return dialog;
}

SpanTableDialog* openSpanTableDialog(Form1& window, const SpanTableOptions& options) {
    auto* dialog = new SpanTableDialog(
        window.formState(), window.projectName(), [&window](const FormState& cell) { window.applyMainForm(cell); },
        window.prompter(), &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->start(options);
    return dialog;
}

SpanTableDialog* openSpanTableDialog(Form1& window) { return openSpanTableDialog(window, SpanTableOptions{}); }

bool exportPdfReport(Form1& window, const QString& path) {
    // As PRINT TABLES does, the inputs are validated before anything is written.
    FormState form = window.mainForm();
    const bool valid = validateInputs(window.design(), form);
    window.applyMainForm(form);
    if (!valid)
        return false;
    const PrintOutcome outcome = writePdfFile(window.design(), form, path, PrintSections{true, true, true},
                                              window.projectName(), paintPdfReport);
    window.applyMainForm(form);
    return outcome == PrintOutcome::Written;
}
