// SPDX-License-Identifier: GPL-3.0-or-later
#include "filedialog.h"

#include "dialoghost.h"
#include "fonts.h"

#include "document/projectdocument.h"
#include "model/application.h"
#include "model/prompter.h"
#include "project/projectfile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace {

// Lets the user pick a project file to save or open, and also opens a given path without being
// shown. Volume, folder and file lists follow folder_ and fileFolder_, which setFolder() moves
// together. openDialog() takes a snapshot with def(), and cancelling puts it back with candef().
// savefile() and openfile() return nothing: they report a refusal through stayOpen, which
// okClicked() and openProject() read and clear.
constexpr int kPathRole = Qt::UserRole;

// The mounted volume that holds `path`: its root, in this platform's notation.
QString rootOf(const QString& path) { return QDir::toNativeSeparators(QStorageInfo(path).rootPath()); }

} // namespace

Form4::Form4(ProjectDocument& document, DialogHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), document_(document), host_(host) {
    setObjectName(u"Form4"_s);
    setModal(false);
    setFont(persianFont(9));

    Drive1 = new QComboBox(this);
    Dir1 = new QListWidget(this);
    File1 = new QListWidget(this);
    Text1 = new QLineEdit(u"TEXT1"_s, this);
    Combo1 = new QComboBox(this);
    OK = new QPushButton(u"OK"_s, this);
    CANCEL = new QPushButton(u"CANCEL"_s, this);
    Drive1->setObjectName(u"Drive1"_s);
    Dir1->setObjectName(u"Dir1"_s);
    File1->setObjectName(u"File1"_s);
    Text1->setObjectName(u"Text1"_s);
    Combo1->setObjectName(u"Combo1"_s);
    OK->setObjectName(u"OK"_s);
    CANCEL->setObjectName(u"CANCEL"_s);
    OK->setDefault(true);
    // With autoDefault off, CANCEL does not become the default button when it gets the focus.
    CANCEL->setAutoDefault(false);
    Combo1->addItems({u"PLX"_s, u"ALL FILES"_s});
    Dir1->setMinimumSize(260, 220);
    File1->setMinimumSize(220, 220);

    // Volumes that are not ready, such as an empty drive, are left out.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            Drive1->addItem(QDir::toNativeSeparators(volume.rootPath()));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"FILENAME:"_s, this), 0, 0);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(File1, 2, 0);
    grid->addWidget(new QLabel(u"FILES OF TYPE:"_s, this), 3, 0);
    grid->addWidget(Combo1, 4, 0);
    grid->addWidget(Dir1, 0, 1, 3, 1);
    grid->addWidget(Drive1, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(CANCEL);
    grid->addLayout(buttons, 5, 0, 1, 2);

    setTabOrder(Dir1, File1);
    setTabOrder(File1, Drive1);
    setTabOrder(Drive1, Text1);
    setTabOrder(Text1, OK);
    setTabOrder(OK, CANCEL);
    setTabOrder(CANCEL, Combo1);

    // activated comes only from the user's choice, so the setCurrentIndex() in setFolder() does
    // not lead back here.
    connect(Drive1, &QComboBox::activated, this, [this] { setDrive(Drive1->currentText()); });
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(item->data(kPathRole).toString()); });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Text1->setText(item->text()); });
    // Connected after the types were added, so filling the box does not trigger a refresh before
    // there is a folder.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form4::refreshFiles);
    connect(OK, &QPushButton::clicked, this, &Form4::okClicked);
    connect(CANCEL, &QPushButton::clicked, this, &Form4::cancelClicked);

    setFolder(QDir::currentPath());
}

QString Form4::drive() const { return Drive1->currentText(); }

void Form4::setDrive(const QString& root) {
    // Moving to another volume starts at its root, unless the folder already lies on it.
    if (rootOf(folder_) != root)
        setFolder(root);
    else
        refreshFolders();
}

// A path that is not an existing folder changes nothing. Otherwise the path is made absolute and
// cleaned first, so that "/a/b/../c" is kept as "/a/c", and both lists are filled again.
void Form4::setFolder(const QString& folder) {
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (!QFileInfo(native).isDir())
        return;
    folder_ = native;
    fileFolder_ = native;
    const int index = Drive1->findText(rootOf(native));
    // A volume that was not listed when the dialog was built leaves the choice as it is.
    if (index >= 0)
        Drive1->setCurrentIndex(index);
    refreshFolders();
    refreshFiles();
}

void Form4::refreshFolders() {
    Dir1->clear();
    // The folders from the volume's root down to the current one, then those inside it.
    QStringList chain;
    QDir dir(QDir::fromNativeSeparators(folder_));
    const QString root = QDir::fromNativeSeparators(QStorageInfo(folder_).rootPath());
    for (;;) {
        chain.prepend(dir.absolutePath());
        // Ends at the volume's root, or where there is no parent to go up to.
        if (QDir::cleanPath(dir.absolutePath()) == QDir::cleanPath(root) || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        // Two spaces per level. For /data/work/joists on a volume mounted at /data, the rows are
        // "/data", "work" after 2 spaces and "joists" after 4; the folders inside follow after 6.
        // The full path goes into the item's data, since the shown name cannot be used as one.
        auto* item = new QListWidgetItem(QString(qsizetype(depth) * 2, u' ') + name, Dir1);
        item->setData(kPathRole, QDir::toNativeSeparators(path));
        ++depth;
    }
    // The current folder is the last row only until its subfolders are added below.
    Dir1->setCurrentRow(Dir1->count() - 1);
    const QDir current(QDir::fromNativeSeparators(folder_));
    for (const QString& child : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(qsizetype(depth) * 2, u' ') + child, Dir1);
        item->setData(kPathRole, QDir::toNativeSeparators(current.filePath(child)));
    }
}

void Form4::refreshFiles() {
    File1->clear();
    const QString pattern = Combo1->currentIndex() == 1 ? u"*"_s : u"*.plx"_s;
    const QDir dir(QDir::fromNativeSeparators(fileFolder_));
    File1->addItems(dir.entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString Form4::captionOf(FileRequest request) {
    return request == FileRequest::Save ? u"SAVE AS..."_s : u"OPEN FILE..."_s;
}

void Form4::openDialog(FileRequest request) {
    host_.setMainEnabled(false);
    request_ = request;
    setWindowTitle(captionOf(request));
    place_.restore(*this);
    show();
    raise();
    activateWindow();
    // Taken on each opening, so CANCEL returns to the state of this opening and not of an earlier
    // one.
    def();
}

void Form4::def() { snapshot_ = {fileFolder_, drive(), folder_, document_.currentFilePath(), Text1->text()}; }

void Form4::candef() {
    fileFolder_ = snapshot_.fileFolder;
    setFolder(snapshot_.folder);
    // setFolder() has selected the folder's own volume; the one shown at the snapshot is put back
    // after it.
    const int index = Drive1->findText(snapshot_.drive);
    if (index >= 0)
        Drive1->setCurrentIndex(index);
    document_.setCurrentFilePath(snapshot_.currentFilePath);
    Text1->setText(snapshot_.name);
}

// Besides building the path, this makes it the document's current file, before anything is read or
// written. candef() restores the earlier one.
QString Form4::formPath() {
    QString path = formProjectPath(folder_, Text1->text(), QDir::separator());
    document_.setCurrentFilePath(path);
    return path;
}

void Form4::savefile() {
    const QString path = formPath();
    Prompter& prompter = host_.prompter();
    // The question is asked only while the dialog is on screen; a save made with it hidden
    // replaces the file without asking.
    if (isVisible() && QFileInfo::exists(path) &&
        !prompter.askYesNo(u"اين فايل هم اکنون موجود ميباشد . آيا ميخواهيد اين فايل را بازسازي نماييد؟"_s,
                           u"WARNING BOX"_s)) {
        stayOpen = true;
        return;
    }
    if (Text1->text().isEmpty()) {
        prompter.showMessage(u"لطفا يک اسم قابل قبول براي فايل وارد نماييد"_s, kAppTitle);
        stayOpen = true;
        return;
    }
    QString message;
    if (!saveProjectFile(path, document_.form(), &message)) {
        prompter.showMessage(message, kAppTitle);
        stayOpen = true;
        return;
    }
    refreshFiles();
}

void Form4::openfile() {
    Prompter& prompter = host_.prompter();
    // Checked before formPath(), so an empty name leaves the document's current path alone.
    if (Text1->text().isEmpty()) {
        prompter.showMessage(u"PLEASE ENTER AN ACCEPTABLE NAME FOR FILE"_s, kAppTitle);
        stayOpen = true;
        return;
    }
    const QString path = formPath();
    if (!QFileInfo::exists(path)) {
        prompter.showMessage(u"اين فايل با نام و آدرس وارد شده موجود نميباشد . لطفا نام و آدرس فايل را اصلاح نماييد"_s,
                             u"errore BOX"_s);
        stayOpen = true;
        return;
    }
    QString message;
    // Only a regular file is opened: a FIFO would hold the window until something wrote to it.
    const std::optional<FormState> form = readProjectFile(path, &message, FileKinds::RegularOnly);
    if (!form) {
        // A damaged file changes nothing on screen.
        prompter.showMessage(message, kAppTitle);
        stayOpen = true;
        return;
    }
    // Reached only once the whole file has been read, so the document changes in one step or not
    // at all.
    document_.open(path, *form);
    refreshFiles();
    // Done here as well as in okClicked(), because openProject() calls this method directly.
    host_.setMainEnabled(true);
    host_.bringMainToFront();
    hide();
}

void Form4::okClicked() {
    if (request_ == FileRequest::Save)
        savefile();
    else
        openfile();
    if (stayOpen) {
        // Cleared so that the next attempt starts without the old refusal.
        stayOpen = false;
        return;
    }
    host_.setMainEnabled(true);
    host_.bringMainToFront();
    hide();
    // An open has taken the project's file already.
    if (request_ == FileRequest::Save)
        document_.markSaved(document_.currentFilePath());
}

// Works through the dialog's own fields: "/work/roof.plx" sets the folder to "/work" and the name
// to "roof.plx", then openfile() runs as it does for OK. Returns false after a refusal, once the
// message has been shown.
bool Form4::openProject(const QString& path) {
    const QFileInfo file(path);
    // A refused file leaves the folder and name of the project's own file, to which the direct
    // SAVE writes.
    def();
    setFolder(file.absolutePath());
    Text1->setText(file.fileName());
    openfile();
    if (stayOpen) {
        stayOpen = false;
        candef();
        return false;
    }
    return true;
}

void Form4::cancelClicked() {
    // Emitted before candef(), so a directly connected slot still sees the folder and name the
    // user had chosen.
    emit cancelled();
    candef();
    host_.setMainEnabled(true);
    host_.bringMainToFront();
    hide();
}

void Form4::reject() { cancelClicked(); }

void Form4::hideEvent(QHideEvent* event) {
    // Hiding is how OK, CANCEL and Escape end the dialog, so its place is noted here for the
    // restore in openDialog().
    place_.remember(*this);
    QDialog::hideEvent(event);
}
