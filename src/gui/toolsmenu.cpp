#include "toolsmenu.h"

#include "mainwindow.h"
#include "pdfdocument.h"
#include "sizingdialog.h"
#include "vibrationdialog.h"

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
    QAction* pdf = tools->addAction(u"&EXPORT PDF REPORT..."_qs);
    pdf->setObjectName(u"EXPORTPDF"_qs);
    QObject::connect(pdf, &QAction::triggered, &window, [&window] { askAndExport(window); });
    QAction* vibration = tools->addAction(u"&FLOOR VIBRATION..."_qs);
    vibration->setObjectName(u"FLOORVIBRATION"_qs);
    QObject::connect(vibration, &QAction::triggered, &window, [&window] { openVibrationDialog(window); });
}

SizingDialog* openSizingDialog(Form1& window, const SizingOptions& options) {
    auto* dialog = new SizingDialog(
        window.formState(), [&window](const SectionChoice& choice) { window.selectSection(choice); }, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->start(options);
    return dialog;
}

VibrationDialog* openVibrationDialog(Form1& window) {
    // The estimate is of the inputs the window shows, read and checked as a run reads them.
    FormState form = window.mainForm();
    const bool valid = validateInputs(window.design(), form);
    window.applyMainForm(form);
    if (!valid)
        return nullptr;
    auto* dialog = new VibrationDialog(
        window.design().input, form.vibration, window.prompter(),
        [&window](const VibrationSettings& settings) {
            FormState project = window.mainForm();
            project.vibration = settings;
            window.applyMainForm(project);
        },
        &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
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
