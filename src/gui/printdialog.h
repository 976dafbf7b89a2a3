// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keptplace.h"

#include "model/formstate.h"
#include "text/reportline.h"

#include <QDialog>

#include <functional>

class DialogHost;
class Form5;
class ProjectDocument;
class QCheckBox;
class QLineEdit;
class QPrinter;
class QPushButton;

// The print dialog: which sections to print (input data, elastic design, ultimate design) and
// whether to a text file or a printer. It shows and edits the print state of the project it is
// given, follows that state when others change it, and lives as long as the main window; opening
// it takes a snapshot that CANCEL puts back.
class Form3 : public QDialog {
    Q_OBJECT
public:
    Form3(ProjectDocument& document, DialogHost& host, QWidget* parent = nullptr);
    ~Form3() override;

    // Resets every control to the starting state.
    void form3load();
    // Takes the snapshot CANCEL restores, and candef puts it back.
    void def();
    void candef();

    // The dialog's state as a project file keeps it, and applying one (the text-file tick first,
    // so that its rule runs before the enabled states are set).
    PrintState state() const;
    void setState(const PrintState& state);

    // A design run in which every check passed enables the two design options.
    void enableDesignOptions();

    // Shows the dialog over the disabled main window and takes the snapshot.
    void openDialog();

    // How BROWSE asks for a file and how the printer is chosen, the platform's dialogs unless
    // replaced (an empty printer chooser is the system's printer dialog). The printer chooser sets
    // orientation and copies (or any other output of the printer, a PDF file among them) and
    // returns false when the user cancels.
    std::function<QString(QWidget*)> chooseTextFile;
    std::function<bool(QPrinter&, QWidget*)> choosePrinter;

signals:
    // A print through the printer path finished (true) or failed and brought the dialog back.
    void printed(bool succeeded);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QCheckBox* Check11;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* OK;
    QPushButton* CANCEL;
    QLineEdit* Text1;

    Form5& outputWindow();
    void textFileTicked();
    void browse();
    void cancel();
    void accept() override;
    void reject() override;
    void showAgain();
    bool printToPrinter(const ReportLines& lines);
    // Puts the state the controls show into the project, unless the controls are being set as a
    // whole and are not done yet.
    void keepState();
    void followDocument();

    struct Snapshot {
        int check1 = 0, check2 = 0, check3 = 0, check11 = 0;
        bool fileNameEnabled = false;
        QString fileName;
    };
    ProjectDocument& document_;
    DialogHost& host_;
    bool settingState_ = false;
    Snapshot snapshot_;
    KeptPlace place_;
    PrintState atOpening_; // what a project file would keep of the dialog when it was opened
    Form5* output_ = nullptr;
};
