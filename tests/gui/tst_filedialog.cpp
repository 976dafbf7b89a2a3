// SPDX-License-Identifier: GPL-3.0-or-later
// The save-and-open dialog over the main window: the 28 lines a save writes, a project that comes
// back from a file unchanged, the names a request forms, the overwrite question, the four
// refusals, CANCEL, the file types, the title, and what opening a file sets off.
#include "dialogsession.h"

#include "model/application.h"
#include "model/catalogues.h"
#include "support/qtwarnings.h"
#include "support/specialfiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Exercises saving and opening projects by typing into the dialog and clicking its buttons, then
// compares the file bytes, window title, recorded prompts and document state with what is
// expected. A fresh DialogSession is made before a test or data row and dropped after it. Most
// tests go through request, which opens the dialog, replaces the name and presses OK, leaving the
// test to check whether the dialog closed or stayed open. Expected files are built from the
// start-up lines with a few entries changed; list index n is line n + 1 of the file.
const QString kOverwriteQuestion = u"اين فايل هم اکنون موجود ميباشد . آيا ميخواهيد اين فايل را بازسازي نماييد؟"_s;
const QString kSaveNameMessage = u"لطفا يک اسم قابل قبول براي فايل وارد نماييد"_s;
const QString kOpenNameMessage = u"PLEASE ENTER AN ACCEPTABLE NAME FOR FILE"_s;
const QString kMissingFileMessage =
    u"اين فايل با نام و آدرس وارد شده موجود نميباشد . لطفا نام و آدرس فايل را اصلاح نماييد"_s;
const QString kUntitled = u"PLANOX......UNTITLED"_s;

// The main window at start-up with the print dialog in its starting state, line by line.
const QStringList kStartupLines{u"4.0"_s, u"70"_s,   u"500"_s,  u"200"_s,  u"300"_s,   u"22.5"_s, u"25"_s,
                                u"5.0"_s, u"60"_s,   u"210"_s,  u"2"_s,    u"1"_s,     u"0"_s,    u"9"_s,
                                u"2"_s,   u"9"_s,    u"1"_s,    u"0"_s,    u"0"_s,     u"0"_s,    u"0"_s,
                                u"0"_s,   u"True"_s, u"True"_s, QString(), u"False"_s, u"True"_s, u"False"_s};

QString title(const QString& path) { return u"PLANOX   "_s + path; }

// Selecting the old text and deleting it first lets an empty name work too: no keys are typed
// then, and the box is left blank.
void typeName(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Sorting makes the result independent of the widget's order. The comparison is case-sensitive, so
// "README" comes before "a.plx".
QStringList listed(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    names.sort();
    return names;
}

// The count check returns early when the name is not listed, before first() would be called on an
// empty list. The click goes to the viewport because visualItemRect gives its rectangle in
// viewport coordinates.
void clickFile(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of those with a
// _data slot, so a row may leave files, a changed form or an open dialog behind without touching
// the next one.
class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startupSave();
    void saveOpenSaveKeepsTheLines();
    void bearingSurvivesOpenAndSave();
    void namesFormThePath_data();
    void namesFormThePath();
    void rootFolderTakesNoSecondSeparator();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void directSaveAsksNothing();
    void refusals_data();
    void refusals();
    void unwritableSave_data();
    void unwritableSave();
    void fullDiskSave_data();
    void fullDiskSave();
    void openRefusesWhatIsNotARegularFile();
    void cancelRestoresTheOpeningState();
    void fileTypes();
    void malformedFileChangesNothing_data();
    void malformedFileChangesNothing();
    void openLoadsTheAngleAndShowsNoMessage();
    void openSetsTheNameBoxStatesAfterTheTick_data();
    void openSetsTheNameBoxStatesAfterTheTick();

private:
    // Opens the dialog as SAVE AS... or OPEN do, types the name and presses OK.
    void request(bool forOpen, const QString& name);
    // Opens the dialog without typing or confirming, for tests that must change the folder or file
    // type first.
    void show(bool forOpen);
    Form4& dialog() const { return session_->files(); }

    // Held by pointer so that a whole new window and folder can be made for the next row. It is
    // empty between cleanup and init.
    std::unique_ptr<DialogSession> session_;
};

void TestFileDialog::init() {
    session_ = std::make_unique<DialogSession>();
    QVERIFY(session_->ready());
    // The dialog is built at its first use; opened once and cancelled it is there to be driven, in
    // the session's working folder, where it starts.
    session_->window->saveAsCommand();
    QVERIFY(fileDialogOf(*session_->window));
    button(dialog(), "CANCEL")->click();
    QCOMPARE(dialog().folder(), session_->folder());
}

void TestFileDialog::cleanup() { session_.reset(); }

void TestFileDialog::show(bool forOpen) {
    if (forOpen)
        session_->window->openCommand();
    else
        session_->window->saveAsCommand();
    // The dialog must exist before dialog() is used on it. While it is open the main window is
    // disabled, which the tests later use as a sign that a request is still pending.
    QVERIFY(fileDialogOf(*session_->window));
    QVERIFY(dialog().isVisible());
    QVERIFY(!session_->window->isEnabled());
    QCOMPARE(dialog().windowTitle(), forOpen ? u"OPEN FILE..."_s : u"SAVE AS..."_s);
}

// Clicking OK, rather than calling savefile or openfile, also runs the button's own handling of
// stayOpen and of closing. Success leaves the dialog hidden; a refusal leaves it visible with the
// name still in the box.
void TestFileDialog::request(bool forOpen, const QString& name) {
    show(forOpen);
    typeName(lineEdit(dialog(), "Text1"), name);
    button(dialog(), "OK")->click();
}

void TestFileDialog::startupSave() {
    // SAVE on a project without a name asks for one.
    session_->window->saveCommand();
    QVERIFY(dialog().isVisible());
    QCOMPARE(dialog().windowTitle(), u"SAVE AS..."_s);
    QCOMPARE(lineEdit(dialog(), "Text1")->text(), u"TEXT1"_s);
    typeName(lineEdit(dialog(), "Text1"), u"beam"_s);
    button(dialog(), "OK")->click();

    const QString path = session_->path(u"beam.plx"_s);
    QCOMPARE(fileBytes(path), fileFormOf(kStartupLines));
    QVERIFY(!dialog().isVisible());
    QVERIFY(session_->window->isEnabled());
    QVERIFY(session_->window->document().hasFileName());
    QCOMPARE(session_->window->document().currentFilePath(), path);
    QCOMPARE(shownTitle(*session_->window), title(path));
    // The file list already shows the new file although the dialog has closed.
    QCOMPARE(listed(listWidget(dialog(), "File1")), QStringList{u"beam.plx"_s});
    QVERIFY(session_->prompter.messages.isEmpty());
    QVERIFY(session_->prompter.questions.isEmpty());
}

// Sends unusual but permitted values through save, new project, open and save again. The first
// file is checked against lines written out by hand, and the second against the first, so an error
// made alike in reading and writing is still caught.
void TestFileDialog::saveOpenSaveKeepsTheLines() {
    Form1& window = *session_->window;
    // Texts that the next read would refuse are kept as they are; a list may have no selection;
    // the print file may have a Persian name.
    fieldOf(window, Field::Span)->clear();
    fieldOf(window, Field::DiagonalAngle)->setText(u"abc"_s);
    listOf(window, List::Angle)->setCurrentIndex(5);
    listOf(window, List::PlateWidth)->setCurrentIndex(-1);
    PrintState print;
    print.inputData = 1;
    print.ultimateDesign = 1;
    print.toTextFile = 1;
    print.elasticEnabled = false;
    print.fileName = u"گزارش تيرچه.txt"_s;
    print.fileNameEnabled = print.browseEnabled = true;
    printDialogOf(window)->setState(print);
    QStringList lines = kStartupLines;
    lines[0] = QString();
    lines[8] = u"abc"_s;
    lines[12] = u"5"_s;
    lines[10] = u"-1"_s;
    lines[18] = lines[20] = lines[21] = u"1"_s;
    lines[22] = u"False"_s;
    lines[24] = print.fileName;
    lines[25] = lines[27] = u"True"_s;

    request(false, u"first"_s);
    const QString first = session_->path(u"first.plx"_s);
    QCOMPARE(fileBytes(first), fileFormOf(lines));

    // Set beforehand so that a question raised by newProject would be met with Yes. The reset
    // matters: without it the values checked after opening could simply be those left in the
    // window.
    session_->prompter.answer = true;
    window.newProject();
    QCOMPARE(shownTitle(window), kUntitled);
    request(true, u"first"_s);
    QVERIFY(!dialog().isVisible());
    QCOMPARE(shownTitle(window), title(first));
    QVERIFY(window.document().hasFileName());
    QCOMPARE(fieldOf(window, Field::Span)->text(), QString());
    QCOMPARE(listOf(window, List::PlateWidth)->currentIndex(), -1);
    QCOMPARE(window.document().form().print, print);

    request(false, u"second"_s);
    const QString second = session_->path(u"second.plx"_s);
    QCOMPARE(shownTitle(window), title(second));
    // Comparing the lists first reports which line differs; the byte comparison after it also
    // covers encoding and line ends.
    QCOMPARE(linesOfFile(fileBytes(second)), lines);
    QCOMPARE(fileBytes(second), fileBytes(first));
    QCOMPARE(session_->prompter.messages.size(), 0);
}

// The setting is stored as a key=value line after the 28 fixed ones, and it has to come back on
// saving with the same bytes.
void TestFileDialog::bearingSurvivesOpenAndSave() {
    Form1& window = *session_->window;
    // A project that sets how its joist sits on the supports keeps it through the window.
    QFile file(session_->path(u"seat.plx"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fileFormOf(kStartupLines + QStringList{u"fabrication.bearing=12.5"_s}));
    file.close();
    request(true, u"seat"_s);
    QCOMPARE(window.document().form().fabrication.bearing, 12.5);
    request(false, u"again"_s);
    QCOMPARE(fileBytes(session_->path(u"again.plx"_s)), fileBytes(session_->path(u"seat.plx"_s)));

    // The bearing belongs to the opened project, so a new project must go back to the default
    // settings instead of inheriting 12.5.
    session_->prompter.answer = true;
    window.newProject();
    QCOMPARE(window.document().form().fabrication, FabricationSettings());
}

// The suffix is matched with its case: "beam.plx" is left alone, while "beam.PLX" does not count
// as having it and becomes "beam.PLX.plx".
void TestFileDialog::namesFormThePath_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("beam") << u"beam"_s << u"beam.plx"_s;
    QTest::newRow("beam.plx") << u"beam.plx"_s << u"beam.plx"_s;
    QTest::newRow("beam.PLX") << u"beam.PLX"_s << u"beam.PLX.plx"_s;
    QTest::newRow("the name box as it opens") << u"TEXT1"_s << u"TEXT1.plx"_s;
}

void TestFileDialog::namesFormThePath() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    request(false, name);
    const QString path = session_->folder() + QDir::separator() + file;
    QCOMPARE(session_->window->document().currentFilePath(), path);
    // Listing the whole folder shows that one file was written and that no second one, under
    // another spelling or a temporary name, was left beside it.
    QCOMPARE(QDir(session_->dir.path()).entryList(QDir::Files), QStringList{file});
    QCOMPARE(shownTitle(*session_->window), title(path));

    // Opening by the same name finds the same file.
    request(true, name);
    QVERIFY(!dialog().isVisible());
    QCOMPARE(session_->window->document().currentFilePath(), path);
    QVERIFY(session_->prompter.messages.isEmpty());
}

// The root path already ends with a separator, so joining must not add another: on Unix "/" and
// the name give "/planox-no-such-project-8f3c.plx", not a path starting with "//".
void TestFileDialog::rootFolderTakesNoSecondSeparator() {
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    dialog().setFolder(root);
    QCOMPARE(dialog().folder(), root);
    const QString name = u"planox-no-such-project-8f3c"_s;
    // An open is used because it writes nothing to the root folder. The file is not expected to
    // exist, and a refused open still leaves the formed path in the document, where it can be
    // read.
    request(true, name);
    QCOMPARE(session_->window->document().currentFilePath(), root + name + u".plx"_s);
}

void TestFileDialog::overwriteQuestion_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestFileDialog::overwriteQuestion() {
    QFETCH(bool, answer);
    request(false, u"beam"_s);
    const QString path = session_->path(u"beam.plx"_s);
    const QByteArray before = fileBytes(path);
    // The changed span tells the two outcomes apart: after Yes the first line reads 6.0, after No
    // the file must still hold the bytes of the first save.
    fieldOf(*session_->window, Field::Span)->setText(u"6.0"_s);

    session_->prompter.answer = answer;
    request(false, u"beam"_s);
    // The count covers both saves, so it also shows that the first one, with no file there yet,
    // asked nothing.
    QCOMPARE(session_->prompter.questions.size(), 1);
    QCOMPARE(session_->prompter.questions.first().text, kOverwriteQuestion);
    QCOMPARE(session_->prompter.questions.first().title, u"WARNING BOX"_s);
    QVERIFY(session_->prompter.messages.isEmpty());
    QCOMPARE(dialog().isVisible(), !answer);
    // The flag is down after either answer, even though No leaves the dialog open: OK clears it
    // once it has been read.
    QVERIFY(!dialog().stayOpen);
    QStringList lines = kStartupLines;
    if (answer)
        lines[0] = u"6.0"_s;
    QCOMPARE(fileBytes(path), answer ? fileFormOf(lines) : before);
}

// The same change over the same file as in the overwrite test, but SAVE on a project that has a
// name goes straight to its file, without dialog or question.
void TestFileDialog::directSaveAsksNothing() {
    request(false, u"beam"_s);
    const QString path = session_->path(u"beam.plx"_s);
    fieldOf(*session_->window, Field::Span)->setText(u"6.0"_s);

    session_->window->saveCommand();
    QVERIFY(!dialog().isVisible());
    QVERIFY(session_->window->isEnabled());
    QVERIFY(session_->prompter.questions.isEmpty());
    QStringList lines = kStartupLines;
    lines[0] = u"6.0"_s;
    QCOMPARE(fileBytes(path), fileFormOf(lines));
    QCOMPARE(shownTitle(*session_->window), title(path));
}

void TestFileDialog::refusals_data() {
    QTest::addColumn<bool>("forOpen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("existing"); // a file already in the folder
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("messageTitle");
    QTest::addColumn<QString>("formed"); // the file currentFilePath names afterwards; none when untouched
    // The path is formed before the question is put, so currentFilePath names beam.plx even after
    // No.
    QTest::newRow("No to the overwrite question")
        << false << u"beam"_s << u"beam.plx"_s << false << true << QString() << QString() << u"beam.plx"_s;
    QTest::newRow("empty name on save") << false << QString() << QString() << false << false << kSaveNameMessage
                                        << kAppTitle << u".plx"_s;
    // An empty name still forms the path ".plx". With such a file present the question comes
    // first, and Yes is then followed by the refusal of the name, so the order of the two checks
    // shows here.
    QTest::newRow("empty name on save, a file named .plx there")
        << false << QString() << u".plx"_s << true << true << kSaveNameMessage << kAppTitle << u".plx"_s;
    // Opening checks the name before it forms a path, so currentFilePath stays as it was; saving
    // with an empty name does change it.
    QTest::newRow("empty name on open") << true << QString() << QString() << false << false << kOpenNameMessage
                                        << kAppTitle << QString();
    QTest::newRow("open a missing file") << true << u"missing"_s << QString() << false << false << kMissingFileMessage
                                         << u"errore BOX"_s << u"missing.plx"_s;
}

// Runs one refused request and checks that the form's title, the folder, the files and the
// dialog's own contents are untouched. What may change is currentFilePath, and the row says how.
void TestFileDialog::refusals() {
    QFETCH(bool, forOpen);
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(QString, message);
    QFETCH(QString, messageTitle);
    QFETCH(QString, formed);
    if (!existing.isEmpty())
        QVERIFY(writeBytes(session_->path(existing), "an older project\r\n"));
    // Hidden files are included because a name starting with a dot, as ".plx" does, is hidden on
    // Unix and would be left out of a plain listing.
    const QStringList filesBefore = QDir(session_->dir.path()).entryList(QDir::Files | QDir::Hidden);
    Form1& window = *session_->window;
    // A marker no request would form, so a path left alone can be told from one set again to the
    // same value.
    window.document().setCurrentFilePath(u"before"_s);
    session_->prompter.answer = answer;

    request(forOpen, name);
    QCOMPARE(session_->prompter.questions.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(session_->prompter.questions.first().title, u"WARNING BOX"_s);
    QCOMPARE(session_->prompter.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(session_->prompter.messages.first().text, message);
        QCOMPARE(session_->prompter.messages.first().title, messageTitle);
    }
    // The dialog stays open as the user left it; nothing else changes.
    QVERIFY(dialog().isVisible());
    QVERIFY(!window.isEnabled());
    QVERIFY(!dialog().stayOpen);
    QCOMPARE(lineEdit(dialog(), "Text1")->text(), name);
    QCOMPARE(dialog().folder(), session_->folder());
    QCOMPARE(shownTitle(window), kUntitled);
    QVERIFY(!window.document().hasFileName());
    QCOMPARE(QDir(session_->dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    if (!existing.isEmpty())
        QCOMPARE(fileBytes(session_->path(existing)), QByteArray("an older project\r\n"));
    QCOMPARE(window.document().currentFilePath(), formed.isEmpty() ? u"before"_s : session_->path(formed));

    // The operation itself leaves stayOpen set for the dialog's OK to read.
    if (forOpen)
        dialog().openfile();
    else
        dialog().savefile();
    // With no OK handler to clear it, the flag stays up after the direct call. This repeats the
    // refusal and may prompt a second time, so it has to come after the prompts are counted.
    QVERIFY(dialog().stayOpen);
}

// Pairs two causes of failure with the two ways to save. A folder in the way concerns the whole
// file and names no line; a character the code page cannot hold is traced to its line, here 1,
// where the span stands.
void TestFileDialog::unwritableSave_data() {
    QTest::addColumn<bool>("direct");  // the direct SAVE of a named project, or through the dialog
    QTest::addColumn<QString>("span"); // the span field's text
    QTest::addColumn<bool>("blocked"); // a folder stands where the file should go
    QTest::addColumn<int>("line");     // the line the message names; 0 for none
    QTest::newRow("a folder in the way") << false << u"4.0"_s << true << 0;
    QTest::newRow("a folder in the way, direct SAVE") << true << u"4.0"_s << true << 0;
    QTest::newRow("a text outside the code page") << false << u"4.0 中"_s << false << 1;
    QTest::newRow("a text outside the code page, direct SAVE") << true << u"4.0 中"_s << false << 1;
}

void TestFileDialog::unwritableSave() {
    QFETCH(bool, direct);
    QFETCH(QString, span);
    QFETCH(bool, blocked);
    QFETCH(int, line);
    Form1& window = *session_->window;
    const QString path = session_->path(u"beam.plx"_s);
    // Direct SAVE needs a project that already has a name, so it is saved once. That file must
    // then be removed in the blocked rows, since a folder cannot be made while a file has its
    // name.
    if (direct) {
        request(false, u"beam"_s);
        QVERIFY(!dialog().isVisible());
        if (blocked)
            QVERIFY(QFile::remove(path));
    }
    if (blocked)
        QVERIFY(QDir(session_->dir.path()).mkdir(u"beam.plx"_s));
    const QByteArray before = fileBytes(path);
    const QString titleBefore = shownTitle(window);
    fieldOf(window, Field::Span)->setText(span);
    // Yes is ready so that an overwrite question could not be what stops the save.
    session_->prompter.answer = true;

    if (direct)
        window.saveCommand();
    else
        request(false, u"beam"_s);
    QCOMPARE(session_->prompter.messages.size(), 1);
    const RecordingPrompter::Message message = session_->prompter.messages.first();
    QCOMPARE(message.title, kAppTitle);
    QVERIFY2(message.text.contains(path), qPrintable(message.text));
    if (line)
        QVERIFY2(message.text.contains(u"سطر "_s + QString::number(line)), qPrintable(message.text));
    // Nothing is written, nothing claims success, and a refused dialog stays open.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(shownTitle(window), titleBefore);
    // A failed save neither gives a name nor takes one away: the direct rows keep the name from
    // their first save, the others still have none.
    QCOMPARE(window.document().hasFileName(), direct);
    QCOMPARE(dialog().isVisible(), !direct);
    QVERIFY(!dialog().stayOpen);
}

void TestFileDialog::fullDiskSave_data() {
    QTest::addColumn<bool>("direct"); // the direct SAVE of a named project, or SAVE AS with Yes
    QTest::addColumn<bool>("tmpfs");  // a full tmpfs, or a file-size limit
    QTest::newRow("SAVE AS over a file, file-size limit") << false << false;
    QTest::newRow("direct SAVE, file-size limit") << true << false;
    QTest::newRow("SAVE AS over a file, full disk") << false << true;
    QTest::newRow("direct SAVE, full disk") << true << true;
}

// Saves a project, makes further writing fail, saves again, and expects the earlier file to be
// intact. The failure is brought about by a full file system or by a limit on file size, so that
// two different system errors reach the message.
void TestFileDialog::fullDiskSave() {
    QFETCH(bool, direct);
    QFETCH(bool, tmpfs);
    Form1& window = *session_->window;
    const QString disk = session_->path(u"disk"_s);
    std::unique_ptr<TinyFileSystem> small;
    if (tmpfs) {
        small = std::make_unique<TinyFileSystem>(disk, 8);
        // Where the mount is not permitted the row is skipped, and the file-size rows still cover
        // a failing write.
        if (!small->mounted())
            QSKIP("mounting a tiny tmpfs needs root");
    }
    const QString folder = tmpfs ? disk : session_->folder();
    const QString path = folder + u"/beam.plx";
    // A project saved before, as the user left it.
    show(false);
    dialog().setFolder(folder);
    typeName(lineEdit(dialog(), "Text1"), u"beam"_s);
    button(dialog(), "OK")->click();
    QVERIFY(!dialog().isVisible());
    const QByteArray before = fileBytes(path);
    QVERIFY(!before.isEmpty());
    const QString titleBefore = shownTitle(window);
    fieldOf(window, Field::Span)->setText(u"5.5"_s);
    // Dropping what the first save recorded lets the later count of one message stand for the
    // failing save alone.
    session_->prompter.clear();
    session_->prompter.answer = true;

    // The disk fills up, or every write past 64 bytes fails as if it had (SIGXFSZ ignored).
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    // The untouched copy is needed to put the limit back. Just the soft limit is lowered below,
    // and a process may raise that again up to the hard limit without privileges.
    const rlimit original = limit;
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
    // which is what the save has to report.
    auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    if (tmpfs) {
        QFile filler(disk + u"/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Writes until one fails. Without buffering the failure shows in write itself, not at a
        // later flush, and the filler file stays on the disk after it is closed, so the space
        // remains used up.
        while (filler.write(QByteArray(512, 'x')) > 0) {
        }
    } else {
        // The project is larger than this: its 28 lines hold 62 characters, and the line ends take
        // it past 64, so the save fails partway through.
        limit.rlim_cur = 64;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    if (direct)
        window.saveCommand();
    else
        request(false, u"beam"_s);
    ::setrlimit(RLIMIT_FSIZE, &original);
    // The limit and the signal handling are put back before the first check, because a failed
    // check returns at once and would leave them in force for the tests that follow.
    std::signal(SIGXFSZ, previousSignal);

    QCOMPARE(session_->prompter.messages.size(), 1);
    const QString message = session_->prompter.messages.first().text;
    QVERIFY2(message.contains(QFileInfo(path).absoluteFilePath()), qPrintable(message));
    // The reason stands on a line of its own after the Persian sentence: in Persian, with the
    // system's own words after it.
    const QStringList lines = message.split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1], tmpfs ? u"روي ديسک جاي خالي نمانده است (No space left on device)"_s
                             : u"فايل از بزرگترين اندازه اي که اجازه دارد بزرگتر ميشود (File too large)"_s);
    // The old project must survive a save that breaks off, so its bytes are compared in full, not
    // just its presence.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(shownTitle(window), titleBefore);
    QVERIFY(window.document().hasFileName());
    QCOMPARE(dialog().isVisible(), !direct);
}

void TestFileDialog::openRefusesWhatIsNotARegularFile() {
    // A FIFO would hold the window until something wrote to it: it is refused at once.
    const QString fifo = session_->path(u"bad.plx"_s);
    QVERIFY(makeFifo(fifo));
    Form1& window = *session_->window;
    // A copy taken before the request, to show that the refusal changed no field, list or print
    // setting.
    const FormState before = window.document().form();
    request(true, u"bad"_s);
    QCOMPARE(session_->prompter.messages.size(), 1);
    const QString message = session_->prompter.messages.first().text;
    QVERIFY2(message.contains(QFileInfo(fifo).absoluteFilePath()), qPrintable(message));
    QVERIFY2(message.contains(u"فايل عادي نيست"_s), qPrintable(message));
    QCOMPARE(window.document().form(), before);
    QCOMPARE(shownTitle(window), kUntitled);
    QVERIFY(dialog().isVisible());
}

// The state to return to is the one from when the dialog was last opened, not from the last
// refused OK: the name box goes back to "beam", though "missing" and then "elsewhere" were typed
// since.
void TestFileDialog::cancelRestoresTheOpeningState() {
    Form1& window = *session_->window;
    request(false, u"beam"_s);
    const QString saved = session_->path(u"beam.plx"_s);
    QVERIFY(QDir(session_->dir.path()).mkdir(u"other"_s));

    // A refused open changes currentFilePath; moving elsewhere changes the folder.
    request(true, u"missing"_s);
    QVERIFY(dialog().isVisible());
    QCOMPARE(window.document().currentFilePath(), session_->path(u"missing.plx"_s));
    dialog().setFolder(session_->path(u"other"_s));
    typeName(lineEdit(dialog(), "Text1"), u"elsewhere"_s);
    QVERIFY(listed(listWidget(dialog(), "File1")).isEmpty());

    button(dialog(), "CANCEL")->click();
    QVERIFY(!dialog().isVisible());
    QVERIFY(window.isEnabled());
    // The refused open had put missing.plx here. CANCEL has to undo that, since the next direct
    // SAVE depends on this path.
    QCOMPARE(window.document().currentFilePath(), saved);
    QCOMPARE(dialog().folder(), session_->folder());
    QCOMPARE(lineEdit(dialog(), "Text1")->text(), u"beam"_s);
    QCOMPARE(listed(listWidget(dialog(), "File1")), QStringList{u"beam.plx"_s});
    QCOMPARE(shownTitle(window), title(saved));
    QVERIFY(window.document().hasFileName());

    // The direct SAVE still writes to the file the title names.
    fieldOf(window, Field::Span)->setText(u"6.0"_s);
    window.saveCommand();
    QStringList lines = kStartupLines;
    lines[0] = u"6.0"_s;
    QCOMPARE(fileBytes(saved), fileFormOf(lines));
    // Nothing landed in the folder that was visited and then cancelled.
    QVERIFY(QDir(session_->path(u"other"_s)).isEmpty());
}

void TestFileDialog::fileTypes() {
    QVERIFY(writeBytes(session_->path(u"a.plx"_s), fileFormOf(kStartupLines)));
    QVERIFY(writeBytes(session_->path(u"notes.txt"_s), "notes\r\n"));
    QVERIFY(writeBytes(session_->path(u"README"_s), "readme\r\n"));
    // A folder whose name fits the filter, to show that the list takes files alone, under both
    // file types.
    QVERIFY(QDir(session_->dir.path()).mkdir(u"folder.plx"_s));
    // The files were put on disk directly, not through the dialog, so the folder is set again
    // before the list is read.
    dialog().setFolder(session_->folder());
    show(true);
    QComboBox* types = comboBox(dialog(), "Combo1");
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(0), u"PLX"_s);
    QCOMPARE(types->itemText(1), u"ALL FILES"_s);
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(listed(listWidget(dialog(), "File1")), QStringList{u"a.plx"_s});

    types->setCurrentIndex(1);
    // The expected order is that of listed(), with capitals first.
    QCOMPARE(listed(listWidget(dialog(), "File1")), (QStringList{u"README"_s, u"a.plx"_s, u"notes.txt"_s}));

    // A clicked name goes into the name box whole; OK adds ".plx" to a name without it.
    clickFile(listWidget(dialog(), "File1"), u"notes.txt"_s);
    QCOMPARE(lineEdit(dialog(), "Text1")->text(), u"notes.txt"_s);
    button(dialog(), "OK")->click();
    QCOMPARE(session_->prompter.texts(), QStringList{kMissingFileMessage});
    // The path is formed from the whole clicked name, "notes.txt" plus ".plx", so the existing
    // notes.txt is not what gets looked for.
    QCOMPARE(session_->window->document().currentFilePath(), session_->path(u"notes.txt.plx"_s));

    // The dialog is still open after the refusal, and the click replaces the refused name.
    clickFile(listWidget(dialog(), "File1"), u"a.plx"_s);
    QCOMPARE(lineEdit(dialog(), "Text1")->text(), u"a.plx"_s);
    button(dialog(), "OK")->click();
    QVERIFY(!dialog().isVisible());
    QCOMPARE(shownTitle(*session_->window), title(session_->path(u"a.plx"_s)));

    // Changing the type filters the list again even while the dialog is hidden.
    types->setCurrentIndex(0);
    QCOMPARE(listed(listWidget(dialog(), "File1")), QStringList{u"a.plx"_s});
}

// Line numbers count from 1, as the message gives them. An empty text means the file is cut short:
// for 28, the first 27 lines are kept.
void TestFileDialog::malformedFileChangesNothing_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text"); // the line's text; none to end the file before it
    QTest::newRow("ends before line 28") << 28 << QString();
    QTest::newRow("ends before line 12") << 12 << QString();
    QTest::newRow("index past the list") << 13 << u"9"_s;
    QTest::newRow("index below -1") << 11 << u"-2"_s;
    QTest::newRow("tick neither 0 nor 1") << 22 << u"2"_s;
    QTest::newRow("enabled neither True nor False") << 27 << u"Yes"_s;
}

void TestFileDialog::malformedFileChangesNothing() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QStringList lines = kStartupLines;
    lines[0] = u"7.5"_s; // a field the refused file would change first
    if (text.isEmpty())
        lines = lines.mid(0, line - 1);
    else
        lines[line - 1] = text;
    const QString path = session_->path(u"damaged.plx"_s);
    QVERIFY(writeBytes(path, fileFormOf(lines)));

    Form1& window = *session_->window;
    // Moves the window away from its start-up state, so that a refusal which reset the form would
    // be noticed as well as one which loaded part of the file.
    listOf(window, List::Angle)->setCurrentIndex(3);
    check(*printDialogOf(window), "Check2")->click();
    const FormState before = window.document().form();
    // The angle's area is kept in the design, apart from the form, so it is compared separately.
    const double angleArea = window.document().design().input.angle.area;

    request(true, u"damaged"_s);
    QCOMPARE(session_->prompter.messages.size(), 1);
    const RecordingPrompter::Message message = session_->prompter.messages.first();
    QCOMPARE(message.title, kAppTitle);
    QVERIFY2(message.text.contains(QFileInfo(path).absoluteFilePath()), qPrintable(message.text));
    QVERIFY2(message.text.contains(QString::number(line)), qPrintable(message.text));
    QCOMPARE(window.document().form(), before);
    QCOMPARE(window.document().design().input.angle.area, angleArea);
    QCOMPARE(shownTitle(window), kUntitled);
    QVERIFY(!window.document().hasFileName());
    QVERIFY(dialog().isVisible());
    QVERIFY(!dialog().stayOpen);
}

// Opening must do more than set the angle list: the section behind the chosen index has to reach
// the design input. The unreadable span shows that fields are not checked at this point.
void TestFileDialog::openLoadsTheAngleAndShowsNoMessage() {
    QStringList lines = kStartupLines;
    lines[0] = u"abc"_s; // refused at the next read, not now
    lines[12] = u"4"_s;
    QVERIFY(writeBytes(session_->path(u"angle.plx"_s), fileFormOf(lines)));
    Form1& window = *session_->window;
    const AngleSection& wanted = catalogues::angles()[4].section;
    // The wanted area must differ from the start-up one, or the comparison after opening would
    // prove nothing.
    QVERIFY(window.document().design().input.angle.area != wanted.area);

    request(true, u"angle"_s);
    QVERIFY(!dialog().isVisible());
    QCOMPARE(listOf(window, List::Angle)->currentIndex(), 4);
    QCOMPARE(window.document().design().input.angle.area, wanted.area);
    QCOMPARE(window.document().design().input.angle.inertia, wanted.inertia);
    QCOMPARE(fieldOf(window, Field::Span)->text(), u"abc"_s);
    QVERIFY(session_->prompter.messages.isEmpty());
}

void TestFileDialog::openSetsTheNameBoxStatesAfterTheTick_data() {
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<int>("tick");
    QTest::addColumn<bool>("nameEnabled");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("browseEnabled");
    // Each row gives states that the tick's own rule would not.
    QTest::newRow("ticked, name box closed") << false << 1 << false << true << false;
    QTest::newRow("cleared, name box open") << true << 0 << true << false << true;
}

// The file stores the tick and the enabled states separately, and the stored states must win over
// those the tick sets by itself.
void TestFileDialog::openSetsTheNameBoxStatesAfterTheTick() {
    QFETCH(bool, tickedBefore);
    QFETCH(int, tick);
    QFETCH(bool, nameEnabled);
    QFETCH(bool, okEnabled);
    QFETCH(bool, browseEnabled);
    Form3& print = session_->print();
    // The box starts opposite to the tick in the file, so opening really toggles it. If the
    // enabled states were applied first, the toggle could overwrite them.
    if (tickedBefore)
        check(print, "Check11")->click();
    // Gives the two spellings the file accepts for an enabled state; ticks are written as 0 or 1
    // instead.
    auto enabled = [](bool on) { return on ? u"True"_s : u"False"_s; };
    QStringList lines = kStartupLines;
    lines[21] = QString::number(tick);
    lines[24] = QString();
    lines[25] = enabled(nameEnabled);
    lines[26] = enabled(okEnabled);
    lines[27] = enabled(browseEnabled);
    QVERIFY(writeBytes(session_->path(u"states.plx"_s), fileFormOf(lines)));

    request(true, u"states"_s);
    QVERIFY(!dialog().isVisible());
    // The tick is checked along with the three states, since the states alone would not show that
    // the file's tick was taken over.
    QCOMPARE(check(print, "Check11")->isChecked(), tick == 1);
    QCOMPARE(lineEdit(print, "Text1")->isEnabled(), nameEnabled);
    QCOMPARE(button(print, "OK")->isEnabled(), okEnabled);
    QCOMPARE(button(print, "Command3")->isEnabled(), browseEnabled);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header; without it the class's meta-object code would be undefined at link time.
PLANOX_GUI_TEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
