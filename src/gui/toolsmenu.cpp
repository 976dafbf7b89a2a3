// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolsmenu.h"

#include "dxfwriter.h"
#include "floordrawing.h"
#include "mainwindow.h"
#include "pdfdocument.h"
#include "sizingdialog.h"
#include "spantabledialog.h"
#include "vibrationdialog.h"
#include "workshopdialog.h"

#include "design/validateall.h"
#include "files/filemessage.h"
#include "model/application.h"
#include "tables/spantableexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// The inputs as PRINT TABLES validates them: a refused field says so and takes the focus.
bool validateWindowInputs(Form1& window) {
    // The check works on a local FormState, which goes back into the project whether or not it was
    // found valid.
    ProjectDocument& project = window.document();
    FormState form = project.inputs();
    const bool valid = validateInputs(project.design(), form);
    project.setInputs(form);
    return valid;
}

// The PDF report of inputs already validated, and a message once it is written.
bool writeValidatedPdfReport(Form1& window, const QString& path) {
    // Does not validate anything itself: callers run validateWindowInputs first.
    ProjectDocument& project = window.document();
    FormState form = project.inputs();
    const PrintOutcome outcome = writePdfFile(project.design(), form, path, PrintSections{true, true, true},
                                              project.projectName(), paintPdfReport);
    // Stored before the outcome is looked at, so the project gets the form back even when no file
    // was written.
    project.setInputs(form);
    if (outcome != PrintOutcome::Written)
        return false;
    window.prompter().showMessage(filemessage::written(path), kAppTitle);
    return true;
}

} // namespace

// The lambdas hold the window by reference. Passing the window as the connection's context object
// makes Qt drop the connections when it is destroyed, so none of them can run on a window that is
// gone.
void addToolsMenu(Form1& window) {
    QMenu* tools = window.menuBar()->addMenu(u"&TOOLS"_s);
    // The RUN button's command from the keyboard too.
    QAction* run = tools->addAction(u"&RUN"_s);
    // The object names are fixed keys by which QObject::findChild can reach the actions,
    // independent of the visible titles and their "&" mnemonics.
    run->setObjectName(u"RUN"_s);
    run->setShortcut(QKeySequence(Qt::Key_F5));
    QObject::connect(run, &QAction::triggered, &window, [&window] { window.runCommand(); });
    QAction* size = tools->addAction(u"&SIZE JOIST..."_s);
    size->setObjectName(u"SIZEJOIST"_s);
    QObject::connect(size, &QAction::triggered, &window, [&window] { openSizingDialog(window); });
    QAction* table = tools->addAction(u"SPAN &TABLE..."_s);
    table->setObjectName(u"SPANTABLE"_s);
    QObject::connect(table, &QAction::triggered, &window, [&window] { openSpanTableDialog(window); });
    QAction* pdf = tools->addAction(u"&EXPORT PDF REPORT..."_s);
    pdf->setObjectName(u"EXPORTPDF"_s);
    // No chooser is passed, so the path is asked with the default, choosePdfPathInDialog.
    QObject::connect(pdf, &QAction::triggered, &window, [&window] { askAndExportPdfReport(window); });
    QAction* vibration = tools->addAction(u"&FLOOR VIBRATION..."_s);
    vibration->setObjectName(u"FLOORVIBRATION"_s);
    QObject::connect(vibration, &QAction::triggered, &window, [&window] { openVibrationDialog(window); });
    QAction* cutList = tools->addAction(u"&CUT LIST..."_s);
    cutList->setObjectName(u"CUTLIST"_s);
    QObject::connect(cutList, &QAction::triggered, &window,
                     [&window] { openWorkshopDialog(window, WorkshopDialog::List::CutList); });
    QAction* order = tools->addAction(u"&ORDER LIST..."_s);
    order->setObjectName(u"ORDERLIST"_s);
    QObject::connect(order, &QAction::triggered, &window,
                     [&window] { openWorkshopDialog(window, WorkshopDialog::List::Order); });
}

namespace {

// The project as a floor of one mark, named after its file.
WorkshopFloor floorOfTheWindow(Form1& window) {
    // completeBaseName drops the folder and the last extension only: "jobs/roof.v2.plx" gives
    // "roof.v2". A project without a name becomes "UNTITLED" below.
    const QString name = QFileInfo(window.document().projectName()).completeBaseName();
    WorkshopFloor floor;
    floor.marks << WorkshopMark{name.isEmpty() ? u"UNTITLED"_s : name, 1, window.document().inputs()};
    return floor;
}

} // namespace

WorkshopDialog* openWorkshopDialog(Form1& window, WorkshopDialog::List list) {
    // The lists are of the inputs the window shows, read and checked as a run reads them.
    if (!validateWindowInputs(window))
        return nullptr;
    const WorkshopFloor floor = floorOfTheWindow(window);
    auto* dialog = new WorkshopDialog(list, floor, window.prompter(), &window);
    // The dialog deletes itself when it closes, and show() returns without waiting for that. A
    // caller may use the returned pointer only while the dialog is open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

// Unlike the vibration and workshop dialogs, this one opens without validating first, so it does
// not return null. The chosen section reaches the project through window.selectSection.
SizingDialog* openSizingDialog(Form1& window, const SizingOptions& options) {
    auto* dialog = new SizingDialog(
        window.document().form(), [&window](const SectionChoice& choice) { window.selectSection(choice); }, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    // The dialog is on screen before its search is started.
    dialog->start(options);
    return dialog;
}

VibrationDialog* openVibrationDialog(Form1& window) {
    // The estimate is of the inputs the window shows, read and checked as a run reads them.
    if (!validateWindowInputs(window))
        return nullptr;
    // design().input is read only after validateWindowInputs has passed, since that call works on
    // the same design.
    ProjectDocument& project = window.document();
    auto* dialog = new VibrationDialog(
        project.design().input, project.form().vibration, window.prompter(),
        [&project](const VibrationSettings& settings) {
            // Takes the inputs as they are when OK is pressed, not as they were when the dialog
            // opened, so that only the vibration settings are replaced.
            FormState form = project.inputs();
            // OK with nothing changed leaves the project as it was, without marking it as work to
            // save.
            if (form.vibration == settings)
                return;
            form.vibration = settings;
            project.setInputs(form);
            // The settings belong to the project: changed, they are work to save.
            project.markChanged();
        },
        &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

SpanTableDialog* openSpanTableDialog(Form1& window, const SpanTableOptions& options) {
    ProjectDocument& project = window.document();
    // The callback holds the project by reference, so the document has to outlive the dialog. The
    // dialog is a child of the window the document was taken from.
    auto* dialog = new SpanTableDialog(
        project.form(), project.projectName(),
        [&project](const FormState& cell) {
            // The cell's FormState replaces the inputs as a whole, and the project is marked
            // changed without comparing old and new.
            project.setInputs(cell);
            // A cell taken into the window is the engineer's change, to be saved.
            project.markChanged();
        },
        window.prompter(), &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->start(options);
    return dialog;
}

// A separate overload stands in for a default argument: the header only forward-declares
// SpanTableOptions, and `= {}` there would need the complete type.
SpanTableDialog* openSpanTableDialog(Form1& window) { return openSpanTableDialog(window, SpanTableOptions{}); }

bool exportPdfReport(Form1& window, const QString& path) {
    // As PRINT TABLES does, the inputs are validated before anything is written.
    return validateWindowInputs(window) && writeValidatedPdfReport(window, path);
}

// The project /jobs/roof.plx is offered /jobs/roof.pdf. A project without a name gets a fixed file
// name in the current directory.
QString proposedPdfPath(const Form1& window) {
    if (window.document().projectName().isEmpty())
        return QDir::current().absoluteFilePath(u"natayej.pdf"_s);
    const QFileInfo project(window.document().filePath());
    return project.dir().absoluteFilePath(project.completeBaseName() + u".pdf");
}

QString choosePdfPathInDialog(QWidget* parent, const QString& proposedPath) {
    // The dialog takes the folder here and the file name through selectFile, so the proposed path
    // is split in two.
    QFileDialog dialog(parent, u"EXPORT PDF REPORT"_s, QFileInfo(proposedPath).absolutePath(), u"PDF file (*.pdf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its extension still makes a .pdf file.
    dialog.setDefaultSuffix(u"pdf"_s);
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // Cancelling gives an empty string, which the callers take as "write nothing"; value(0) also
    // gives an empty string if the list is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void askAndExportPdfReport(Form1& window, const PdfPathChooser& choose) {
    if (!validateWindowInputs(window))
        return;
    const QString path = choose(&window, proposedPdfPath(window));
    // Calls the writing step directly instead of exportPdfReport, since the inputs were validated
    // above and a refusal need not be told twice.
    if (!path.isEmpty())
        writeValidatedPdfReport(window, path);
}

bool exportDxf(Form1& window, const QString& path) {
    if (!validateWindowInputs(window))
        return false;
    const WorkshopFloor floor = floorOfTheWindow(window);
    // first() is valid because floorOfTheWindow puts exactly one mark in the floor. For roof.plx
    // the title is "PROJECT roof".
    const FloorDrawings drawings = floorDrawingsOf(floor, u"PROJECT "_s + floor.marks.first().name);
    QString message;
    // The drawings are stacked into one and turned into DXF content before the path is handed over
    // for writing. On failure, the text to show comes back through `message`.
    if (!spantableexport::write(path, dxfwriter::write(stacked(drawings.drawings)), &message)) {
        window.prompter().showMessage(message, kAppTitle);
        return false;
    }
    QString said = filemessage::written(path);
    // Looked at after the file is written: a joist that does not pass adds a line to the message,
    // and the function still returns true.
    if (!drawings.cutList.allPass())
        said += u"\n"_s + u"تيرچه اين پروژه طراحي را نمي گذراند"_s;
    window.prompter().showMessage(said, kAppTitle);
    return true;
}

// Follows the same rule as proposedPdfPath: beside a named project, otherwise in the current
// directory.
QString proposedDxfPath(const Form1& window) {
    if (window.document().projectName().isEmpty())
        return QDir::current().absoluteFilePath(u"UNTITLED.dxf"_s);
    const QFileInfo project(window.document().filePath());
    return project.dir().absoluteFilePath(project.completeBaseName() + u".dxf");
}

QString chooseDxfPathInDialog(QWidget* parent, const QString& proposedPath) {
    QFileDialog dialog(parent, u"EXPORT DXF"_s, QFileInfo(proposedPath).absolutePath(), u"DXF drawing (*.dxf)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "roof" typed without an extension is saved as "roof.dxf".
    dialog.setDefaultSuffix(u"dxf"_s);
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void askAndExportDxf(Form1& window, const PdfPathChooser& choose) {
    // Refuses bad inputs before a file name is asked; exportDxf makes the same check again for
    // callers that come with a path.
    if (!validateWindowInputs(window))
        return;
    const QString path = choose(&window, proposedDxfPath(window));
    if (!path.isEmpty())
        exportDxf(window, path);
}
