// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialog.h"

#include "dialoghost.h"
#include "fonts.h"
#include "outputwindow.h"
#include "printing.h"
#include "reportpages.h"

#include "design/design.h"
#include "document/projectdocument.h"
#include "model/application.h"
#include "report/printfile.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

// Runs the PRINT TABLES dialog, from its ticks and file name to a written print file and then an
// output window or a printer. The controls hold the state: keepState copies it into the project,
// and a print state replaced in the project comes back through setState. While settingState_ is
// true that copying is held back, so the project does not receive half-set states. openDialog
// disables the main window and records the opening state; cancel and accept enable it again, and
// accept shows the dialog once more when a print does not go through.
QString askForTextFile(QWidget* parent) {
    QFileDialog dialog(parent, u"select *.txt file for save"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(u"text file(*.txt)"_s);
    // A name typed without an extension, such as report, comes back as report.txt.
    dialog.setDefaultSuffix(u"txt"_s);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

// The window flags leave out a close button, so the dialog is left by OK, CANCEL or Escape.
// choosePrinter stays empty here, while chooseTextFile starts as the file dialog above.
Form3::Form3(ProjectDocument& document, DialogHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), chooseTextFile(askForTextFile),
      document_(document), host_(host) {
    setObjectName(u"Form3"_s);
    setWindowTitle(u"PRINT TABLES"_s);
    setModal(false);
    setFont(persianFont(8.25, true));
    setLayoutDirection(Qt::RightToLeft);

    Check1 = new QCheckBox(u"اطلاعات ورودي"_s, this);
    Check2 = new QCheckBox(u"طراحي به روش الاستيک"_s, this);
    Check3 = new QCheckBox(u"طراحي به روش حدي "_s, this);
    Command1 = new QPushButton(u"SELECT ALL"_s, this);
    Command2 = new QPushButton(u"DESELECT ALL"_s, this);
    Check11 = new QCheckBox(u"PRINT TO TEXT FILE:"_s, this);
    Command3 = new QPushButton(u"BROWSE"_s, this);
    Text1 = new QLineEdit(this);
    OK = new QPushButton(u"OK"_s, this);
    CANCEL = new QPushButton(u"CANCEL"_s, this);
    const std::pair<QWidget*, const char16_t*> names[] = {
        {Check1, u"Check1"},     {Check2, u"Check2"},     {Check3, u"Check3"},
        {Command1, u"Command1"}, {Command2, u"Command2"}, {Check11, u"Check11"},
        {Command3, u"Command3"}, {Text1, u"Text1"},       {OK, u"OK"},
        {CANCEL, u"CANCEL"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromUtf16(name));
    // Push buttons in a QDialog are auto-default: Enter would press whichever has the focus. With
    // that off, Enter goes to OK.
    for (QPushButton* button : {Command1, Command2, Command3, OK, CANCEL})
        button->setAutoDefault(false);
    OK->setDefault(true);
    Text1->setLayoutDirection(Qt::LeftToRight);
    Text1->setMinimumWidth(320);

    auto* grid = new QGridLayout(this);
    // Column 0 is on the right, because the dialog is laid out right to left.
    grid->addWidget(Check1, 0, 0);
    grid->addWidget(Command1, 0, 1);
    grid->addWidget(Check2, 1, 0);
    grid->addWidget(Command2, 1, 1);
    grid->addWidget(Check3, 2, 0);
    grid->addWidget(Check11, 3, 0);
    grid->addWidget(Command3, 3, 1);
    grid->addWidget(Text1, 4, 0, 1, 2);
    grid->addWidget(OK, 5, 0);
    grid->addWidget(CANCEL, 5, 1);
    // A fixed frame: nothing to maximise, and no window manager offers to.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // A tick set from inside the program acts as a click when its value changes.
    connect(Check11, &QCheckBox::toggled, this, &Form3::textFileTicked);
    connect(Command1, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : {Check1, Check2, Check3})
            box->setChecked(true);
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : {Check1, Check2, Check3})
            box->setChecked(false);
    });
    connect(Command3, &QPushButton::clicked, this, &Form3::browse);
    connect(OK, &QPushButton::clicked, this, &Form3::accept);
    connect(CANCEL, &QPushButton::clicked, this, &Form3::cancel);
    // Slots run in the order of connection, so a change of Check11 reaches keepState here after
    // textFileTicked has set the enabled states.
    for (QCheckBox* box : {Check1, Check2, Check3, Check11})
        connect(box, &QCheckBox::toggled, this, &Form3::keepState);
    connect(Text1, &QLineEdit::textChanged, this, &Form3::keepState);

    {
        // form3load ends with keepState, and its inner guard puts the flag back to true, not
        // false. That call therefore stores nothing, and the project's own print state is still
        // there to be compared below.
        const QScopedValueRollback settling(settingState_, true);
        form3load();
    }
    // A project opened before the dialog was first wanted brings its own print state.
    if (state() != document_.form().print)
        setState(document_.form().print);
    followDocument();
}

// setState ends by storing into the project, so the comparison keeps a state that the controls
// already show from being applied again.
void Form3::followDocument() {
    connect(&document_, &ProjectDocument::printStateReplaced, this, [this] {
        if (state() != document_.form().print)
            setState(document_.form().print);
    });
}

void Form3::keepState() {
    if (!settingState_)
        document_.setPrintState(state());
}

Form3::~Form3() = default;

void Form3::textFileTicked() {
    const bool toFile = Check11->isChecked();
    Text1->setEnabled(toFile);
    Command3->setEnabled(toFile);
    // OK is off only for a text file without a name: tick set and name empty disables it, tick
    // clear enables it whatever the name.
    OK->setEnabled(!(toFile && Text1->text().isEmpty()));
    keepState();
}

void Form3::form3load() {
    {
        const QScopedValueRollback settling(settingState_, true);
        for (QCheckBox* box : {Check1, Check2, Check3}) {
            box->setChecked(false);
            box->setEnabled(true);
        }
        Check11->setChecked(false);
        // Called directly, because setChecked emits no toggled when the box was already clear.
        textFileTicked();
        OK->setEnabled(true);
        Text1->clear();
    }
    // Outside the guard's block the flag has its former value: a call on its own stores the
    // finished state once, a call under an outer guard stores nothing.
    keepState();
}

void Form3::def() {
    snapshot_ = {Check1->isChecked(),  Check2->isChecked(), Check3->isChecked(),
                 Check11->isChecked(), Text1->isEnabled(),  Text1->text()};
}

void Form3::candef() {
    {
        const QScopedValueRollback settling(settingState_, true);
        // The name goes back before the text-file tick, so that the tick's rule judges OK by the
        // name of the opening and not by one typed since.
        Text1->setText(snapshot_.fileName);
        Check1->setChecked(snapshot_.check1);
        Check2->setChecked(snapshot_.check2);
        Check3->setChecked(snapshot_.check3);
        Check11->setChecked(snapshot_.check11);
        // Follows the tick, whose handler sets this same flag by its own rule and would overwrite
        // the saved one.
        Text1->setEnabled(snapshot_.fileNameEnabled);
    }
    keepState();
}

// Reads the controls afresh, so the result includes what a handler has just enabled or disabled.
PrintState Form3::state() const {
    PrintState s;
    s.inputData = Check1->isChecked();
    s.elasticDesign = Check2->isChecked();
    s.ultimateDesign = Check3->isChecked();
    s.toTextFile = Check11->isChecked();
    s.elasticEnabled = Check2->isEnabled();
    s.ultimateEnabled = Check3->isEnabled();
    s.fileName = Text1->text();
    s.fileNameEnabled = Text1->isEnabled();
    s.okEnabled = OK->isEnabled();
    s.browseEnabled = Command3->isEnabled();
    return s;
}

void Form3::setState(const PrintState& s) {
    {
        const QScopedValueRollback settling(settingState_, true);
        Check1->setChecked(s.inputData);
        Check2->setChecked(s.elasticDesign);
        Check3->setChecked(s.ultimateDesign);
        // The tick's handler still sees the old name here, so the state it gives OK is provisional
        // until okEnabled replaces it below.
        Check11->setChecked(s.toTextFile);
        Check2->setEnabled(s.elasticEnabled);
        Check3->setEnabled(s.ultimateEnabled);
        Text1->setText(s.fileName);
        Text1->setEnabled(s.fileNameEnabled);
        OK->setEnabled(s.okEnabled);
        Command3->setEnabled(s.browseEnabled);
    }
    keepState();
}

// Enables without ticking: both options keep the value they had.
void Form3::enableDesignOptions() {
    Check2->setEnabled(true);
    Check3->setEnabled(true);
    keepState();
}

void Form3::openDialog() {
    host_.setMainEnabled(false);
    // Pairs with remember in hideEvent, and comes before show so that the window does not jump
    // after appearing.
    place_.restore(*this);
    show();
    raise();
    activateWindow();
    // Two records of the opening: the snapshot is what CANCEL puts back, atOpening_ is what accept
    // compares with to see whether the project changed.
    def();
    atOpening_ = state();
}

void Form3::browse() {
    const QString path = chooseTextFile(this);
    // An empty path means that no file was chosen, and the old name stays.
    if (path.isEmpty())
        return;
    Text1->setText(path);
    OK->setEnabled(!(Check11->isChecked() && Text1->text().isEmpty()));
    // textChanged has already stored a state, but one with OK's earlier enabled flag, so it is
    // stored again.
    keepState();
}

void Form3::cancel() {
    candef();
    // Enabled before the dialog hides, since a disabled window cannot take the focus that hiding
    // sets free.
    host_.setMainEnabled(true);
    hide();
    host_.bringMainToFront();
}

// QDialog sends Escape here, so that key also restores the snapshot and enables the main window.
void Form3::reject() { cancel(); }

void Form3::hideEvent(QHideEvent* event) {
    place_.remember(*this);
    QDialog::hideEvent(event);
}

// Made at first use and then reused. Its parent is the dialog's parent, so hiding the dialog does
// not hide the output.
Form5& Form3::outputWindow() {
    if (!output_)
        output_ = new Form5(parentWidget());
    return *output_;
}

// Takes no new snapshot, unlike openDialog, so CANCEL after an unsuccessful print still goes back
// to the state of the opening.
void Form3::showAgain() {
    host_.setMainEnabled(false);
    place_.restore(*this);
    show();
    raise();
}

void Form3::accept() {
    host_.setMainEnabled(true);
    hide();
    keepState();
    if (state() != atOpening_)
        document_.markChanged();

    const bool toTextFile = Check11->isChecked();
    const QString path = toTextFile ? Text1->text() : kPrintFileName;
    // Comes before the check for sections, so OK with nothing ticked still sets the path.
    document_.setCurrentFilePath(path);
    const PrintSections sections{Check1->isChecked(), Check2->isChecked(), Check3->isChecked()};
    if (!sections.any())
        return;
    // A name of blanks only is not empty for the rule that enables OK, and is caught here.
    if (path.trimmed().isEmpty()) {
        host_.prompter().showMessage(u"لطفا نام فايل متني خروجي را وارد نماييد"_s, kAppTitle);
        showAgain();
        return;
    }

    FormState form = document_.inputs();
    const PrintOutcome outcome = writePrintFile(document_.design(), form, path, sections);
    // The form is a local copy, handed back before the outcome is judged, so the project receives
    // it after an unsuccessful write too.
    document_.setInputs(form);
    if (outcome != PrintOutcome::Written) {
        showAgain();
        return;
    }

    // The print file's lines as written, not read back: the file may be a device or a FIFO.
    const ReportLines lines = document_.design().report.lines();
    Form5& output = outputWindow();
    output.setReport(lines);
    if (toTextFile) {
        output.show();
        output.raise();
        return;
    }

    output.hide();
    host_.bringMainToFront();
    // Cancelled, failed and module not loaded all arrive here as false.
    if (!printToPrinter(lines)) {
        showAgain();
        emit printed(false);
        return;
    }
    emit printed(true);
}

bool Form3::printToPrinter(const ReportLines& lines) {
    PrintJob job;
    job.parent = parentWidget();
    job.alwaysLetter = true; // the printout is always on Letter, whatever paper the dialog chose
    job.choosePrinter = choosePrinter;
    // Refers to accept's lines without copying them, so the job must not paint after this function
    // has returned.
    job.paint = [&lines](QPagedPaintDevice& printer) { return reportpages::paintLines(printer, lines); };
    const PrintResult result = printing::print(job);
    switch (result.outcome) {
    case PrintResult::Outcome::Printed:
        return true;
    case PrintResult::Outcome::Cancelled:
        // A cancelled printer dialog needs no word.
        return false;
    case PrintResult::Outcome::Failed:
        // A job that failed must not pass unnoticed.
        host_.prompter().showMessage(u"چاپ روي «"_s + result.detail + u"» انجام نشد", kAppTitle);
        return false;
    case PrintResult::Outcome::NoModule:
        host_.prompter().showMessage(printing::noModuleMessage(result.detail), kAppTitle);
        return false;
    }
    // An outcome for which no case returns counts as not printed.
    return false;
}
