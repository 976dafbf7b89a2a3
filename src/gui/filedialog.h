// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keptplace.h"

#include <QDialog>

class DialogHost;
class ProjectDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the save-and-open dialog was opened for.
enum class FileRequest { Save, Open };

// The save-and-open dialog: a drive (mounted volume), a folder, the files of that folder that match
// the chosen type, and a name. It saves and opens the project it is given, and lives as long as the
// main window, so its folder and name carry over from one use to the next; the direct SAVE of a
// named project writes to them.
class Form4 : public QDialog {
    Q_OBJECT
public:
    Form4(ProjectDocument& document, DialogHost& host, QWidget* parent = nullptr);

    // The caption of each request: "SAVE AS..." or "OPEN FILE...".
    static QString captionOf(FileRequest request);

    // Shows the dialog for the request over the disabled main window and takes the snapshot.
    void openDialog(FileRequest request);
    void def();
    void candef();

    // Writes or reads the project at the dialog's folder and name; a refusal sets stayOpen.
    void savefile();
    void openfile();

    // Opens the project at `path` without showing the dialog, as OPEN with that folder and name
    // would (the folder and name box then hold the file, so that SAVE writes back to it); false,
    // after its message, when the project is refused.
    bool openProject(const QString& path);

    // The folder whose files the list shows, in this platform's notation.
    QString folder() const { return folder_; }
    void setFolder(const QString& folder);
    void setDrive(const QString& root);
    QString drive() const;

    bool stayOpen = false;

signals:
    // CANCEL, or the window's close box: nothing was saved or opened.
    void cancelled();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void okClicked();
    void cancelClicked();
    void reject() override;
    void refreshFolders();
    void refreshFiles();
    QString formPath();

    struct Snapshot {
        QString fileFolder, drive, folder, currentFilePath, name;
    };
    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* Text1;
    QComboBox* Combo1;
    QPushButton* OK;
    QPushButton* CANCEL;

    ProjectDocument& document_;
    DialogHost& host_;
    FileRequest request_ = FileRequest::Save;
    QString folder_;
    QString fileFolder_;
    Snapshot snapshot_;
    KeptPlace place_;
};
