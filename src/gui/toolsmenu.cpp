#include "toolsmenu.h"

#include "mainwindow.h"
#include "pdfdocument.h"
#include "sizingdialog.h"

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
    // The RUN button's command from the keyboard too.
    QAction* run = tools->addAction(u"&RUN"_qs);
    run->setObjectName(u"RUN"_qs);
    run->setShortcut(QKeySequence(Qt::Key_F5));
    QObject::connect(run, &QAction::triggered, &window, [&window] { window.runCommand(); });
    QAction* size = tools->addAction(u"&SIZE JOIST..."_qs);
    size->setObjectName(u"SIZEJOIST"_qs);
    QObject::connect(size, &QAction::triggered, &window, [&window] { openSizingDialog(window); });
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
