// SPDX-License-Identifier: GPL-3.0-or-later
// No lost work in the main window: the mark of changes not saved, the offer to save them before
// NEW, OPEN, EXIT and the close box, the close box of a window a dialog holds, a number typed in
// Persian digits and saved before its field is left, the recent projects, a project opened from
// the program's argument, RUN from the keyboard, and a window that fits a laptop's screen.
#include "desktopsettings.h"
#include "dialogsession.h"

#include "project/projectfile.h"
#include "support/qtwarnings.h"
#include "support/testfiles.h"
#include "text/codepage.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kNewQuestion = u"مطمئنيد که ميخواهيد فايل جديدي را شروع کنيد؟"_s;
const QString kExitQuestion = u"مطمئنيد که ميخواهيد از برنامه خارج شويد؟"_s;
const QString kUntitled = u"PLANOX......UNTITLED"_s;

void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QStringList recentEntries(const Form1& window) {
    QStringList entries;
    for (const QAction* action : window.findChild<QMenu*>(u"RECENT"_s)->actions())
        entries << action->text();
    return entries;
}

} // namespace

class TestUnsavedWork : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleMarksChangesNotSaved();
    void titleShowsAPathAsItIs_data();
    void titleShowsAPathAsItIs();
    void commandsOfferToSave_data();
    void commandsOfferToSave();
    void saveThroughTheDialogThenGoOn();
    void closeBoxAsksNothingWithoutChanges();
    void closeBoxWaitsForADialog();
    void persianDigitsSavedBeforeLeavingTheField();
    void recentProjects();
    void missingRecentProjectLeavesTheList();
    void openedFromTheProgramsArgument();
    void refusedProjectLeavesTheSaveWhereTheTitleSays();
    void printStateOfAProjectOpenedFirst();
    void runFromTheKeyboardAndTheToolsMenu();
    void runRestoresAMinimisedResultsWindow();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();

private:
    Form1& window() const { return *session_->window; }
    // A project saved as beam.plx, the window then named by it and with no change left.
    QString savedProject();

    std::unique_ptr<DialogSession> session_;
};

void TestUnsavedWork::init() {
    // Each case starts with no recent project, and with the window active, as a user's is, so
    // that its shortcuts and its focus work.
    desktopsettings::setRecentProjects({});
    session_ = std::make_unique<DialogSession>();
    QVERIFY(session_->ready());
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void TestUnsavedWork::cleanup() { session_.reset(); }

QString TestUnsavedWork::savedProject() {
    window().saveAsCommand();
    lineEdit(session_->files(), "Text1")->setText(u"beam"_s);
    button(session_->files(), "OK")->click();
    QString path = session_->path(u"beam.plx"_s);
    if (!window().document().hasFileName() || window().document().isModified())
        qWarning("the project was not saved");
    return path;
}

void TestUnsavedWork::titleMarksChangesNotSaved() {
    QCOMPARE(shownTitle(window()), kUntitled);
    // Reading a field rewrites its text ("4.0" to "4."), which is no change of the user's.
    window().runCommand();
    QCOMPARE(shownTitle(window()), kUntitled);
    typeInto(fieldOf(window(), Field::Span), u"5"_s);
    QCOMPARE(shownTitle(window()), kUntitled + u'*');
    QVERIFY(window().isWindowModified());

    const QString path = savedProject();
    QCOMPARE(shownTitle(window()), Form1::fileTitle(path));
    listOf(window(), List::Angle)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(listOf(window(), List::Angle), Qt::Key_Down);
    QCOMPARE(shownTitle(window()), Form1::fileTitle(path) + u'*');
    window().saveCommand();
    QCOMPARE(shownTitle(window()), Form1::fileTitle(path));
}

void TestUnsavedWork::titleShowsAPathAsItIs_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << u"/home/user/beam.plx"_s;
    QTest::newRow("the mark's placeholder inside") << u"/home/user/[*]/beam.plx"_s;
    QTest::newRow("the placeholder at the end") << u"/home/user/beam[*]"_s;
    QTest::newRow("two placeholders") << u"/a[*][*]b.plx"_s;
    QTest::newRow("a lone star") << u"/home/user/*.plx"_s;
}

void TestUnsavedWork::titleShowsAPathAsItIs() {
    QFETCH(QString, path);
    window().showProjectTitle(path);
    QCOMPARE(shownTitle(window()), Form1::fileTitle(path));
    typeInto(fieldOf(window(), Field::Span), u"5"_s);
    QCOMPARE(shownTitle(window()), Form1::fileTitle(path) + u'*');
}

void TestUnsavedWork::commandsOfferToSave_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<SaveChoice>("choice");
    for (const QString& command : {u"new"_s, u"open"_s, u"exit"_s, u"close box"_s}) {
        QTest::newRow(qPrintable(command + u", cancel")) << command << SaveChoice::Cancel;
        QTest::newRow(qPrintable(command + u", discard")) << command << SaveChoice::Discard;
        QTest::newRow(qPrintable(command + u", save")) << command << SaveChoice::Save;
    }
}

void TestUnsavedWork::commandsOfferToSave() {
    QFETCH(QString, command);
    QFETCH(SaveChoice, choice);
    const QString path = savedProject();
    const QByteArray before = contentsOf(path);
    typeInto(fieldOf(window(), Field::DeadLoad), u"650"_s);
    session_->prompter.clear();
    session_->prompter.saveChoice = choice;
    session_->prompter.answer = false; // NEW and EXIT then stop at their own question

    if (command == u"new")
        window().newProject();
    else if (command == u"open")
        window().openCommand();
    else if (command == u"exit")
        window().confirmExit();
    else
        window().close();
    QCoreApplication::processEvents();

    QCOMPARE(session_->prompter.saveQuestions.size(), 1);
    const bool goesOn = choice != SaveChoice::Cancel;
    QStringList ownQuestions;
    if (goesOn && command == u"new")
        ownQuestions << kNewQuestion;
    if (goesOn && command == u"exit")
        ownQuestions << kExitQuestion;
    QCOMPARE(session_->prompter.questions.size(), ownQuestions.size());
    if (!ownQuestions.isEmpty())
        QCOMPARE(session_->prompter.questions.first().text, ownQuestions.first());
    QCOMPARE(session_->files().isVisible(), goesOn && command == u"open");
    QCOMPARE(window().isVisible(), !(goesOn && command == u"close box"));
    // Only Save writes, and then the title loses its mark.
    const bool saved = choice == SaveChoice::Save;
    QCOMPARE(contentsOf(path) != before, saved);
    QCOMPARE(window().document().isModified(), !saved);
}

void TestUnsavedWork::saveThroughTheDialogThenGoOn() {
    // An untitled project: Save opens SAVE AS, and NEW goes on once the dialog has saved.
    typeInto(fieldOf(window(), Field::Span), u"6"_s);
    session_->prompter.saveChoice = SaveChoice::Save;
    session_->prompter.answer = true;
    window().newProject();
    QVERIFY(fileDialogOf(window()) && session_->files().isVisible());
    QCOMPARE(session_->prompter.questions.size(), 0);
    lineEdit(session_->files(), "Text1")->setText(u"first"_s);
    button(session_->files(), "OK")->click();

    // The field still had the focus: it was read before the save, as leaving it would read it.
    QCOMPARE(codepage::decodeLines(contentsOf(session_->path(u"first.plx"_s))).first(), u"6."_s);
    QCOMPARE(session_->prompter.questions.size(), 1);
    QCOMPARE(session_->prompter.questions.first().text, kNewQuestion);
    QCOMPARE(shownTitle(window()), kUntitled);

    // Cancelling the dialog drops the command it waited for.
    typeInto(fieldOf(window(), Field::Span), u"7"_s);
    session_->prompter.clear();
    window().newProject();
    button(session_->files(), "CANCEL")->click();
    QCOMPARE(session_->prompter.questions.size(), 0);
    QVERIFY(window().document().isModified());
}

void TestUnsavedWork::closeBoxAsksNothingWithoutChanges() {
    window().close();
    QVERIFY(!window().isVisible());
    QVERIFY(session_->prompter.saveQuestions.isEmpty());
    QVERIFY(session_->prompter.questions.isEmpty());
}

void TestUnsavedWork::closeBoxWaitsForADialog() {
    QVERIFY(window().printTablesCommand());
    QVERIFY(!window().isEnabled());
    window().close();
    QVERIFY(window().isVisible());
    QVERIFY(session_->print().isVisible());
    QVERIFY(session_->prompter.questions.isEmpty());
}

void TestUnsavedWork::persianDigitsSavedBeforeLeavingTheField() {
    const QString path = savedProject();
    // Typed with Persian digits and the Persian decimal sign, and saved with the focus still in the field.
    QLineEdit* span = fieldOf(window(), Field::Span);
    span->setFocus(Qt::MouseFocusReason);
    span->selectAll();
    span->insert(u"\u06F4\u066B\u06F5"_s);
    QTest::keyClick(fieldOf(window(), Field::Span), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(session_->prompter.messages.isEmpty(), qPrintable(session_->prompter.texts().join(u'\n')));
    QCOMPARE(codepage::decodeLines(contentsOf(path)).first(), u"4.5"_s);
    QCOMPARE(fieldOf(window(), Field::Span)->text(), u"4.5"_s);
}

void TestUnsavedWork::recentProjects() {
    QVERIFY(recentEntries(window()).isEmpty());
    // Nine projects saved in turn: the list keeps the last eight, the latest first.
    for (int i = 1; i <= 9; ++i) {
        window().saveAsCommand();
        lineEdit(session_->files(), "Text1")->setText(u"p"_s + QString::number(i));
        button(session_->files(), "OK")->click();
    }
    QStringList entries = recentEntries(window());
    QCOMPARE(entries.size(), 8);
    QVERIFY(entries.first().endsWith(session_->path(u"p9.plx"_s)));
    QVERIFY(entries.last().endsWith(session_->path(u"p2.plx"_s)));

    // Opening one from the list puts it at the top and names the window by it.
    window().findChild<QMenu*>(u"RECENT"_s)->actions().at(3)->trigger();
    QCOMPARE(shownTitle(window()), Form1::fileTitle(session_->path(u"p6.plx"_s)));
    QVERIFY(recentEntries(window()).first().endsWith(session_->path(u"p6.plx"_s)));
    QCOMPARE(recentEntries(window()).size(), 8);

    // The list outlives the window: a new one finds it.
    Form1 next(session_->prompter);
    QCOMPARE(recentEntries(next), recentEntries(window()));
}

void TestUnsavedWork::missingRecentProjectLeavesTheList() {
    const QString path = savedProject();
    QCOMPARE(recentEntries(window()).size(), 1);
    QVERIFY(QFile::remove(path));
    session_->prompter.clear();
    window().findChild<QMenu*>(u"RECENT"_s)->actions().first()->trigger();
    QCOMPARE(session_->prompter.messages.size(), 1);
    QVERIFY(session_->prompter.messages.first().text.contains(QFileInfo(path).absoluteFilePath()));
    QVERIFY(recentEntries(window()).isEmpty());

    // A name's control characters are shown as escapes, never sent raw into the message.
    const QString odd = session_->path(u"odd\x1b[2Jname\x07.plx"_s);
    desktopsettings::setRecentProjects({QFileInfo(odd).absoluteFilePath()});
    session_->prompter.clear();
    window().openProjectFile(odd);
    QCOMPARE(session_->prompter.messages.size(), 1);
    const QString text = session_->prompter.messages.first().text;
    QVERIFY2(text.contains(u"odd\\x1b[2Jname\\x07.plx"_s), qPrintable(text));
    QVERIFY(!text.contains(QChar(0x1b)) && !text.contains(QChar(0x07)));
    QVERIFY(desktopsettings::recentProjects().isEmpty());
}

void TestUnsavedWork::openedFromTheProgramsArgument() {
    FormState form = FormState::startup();
    form.text(Field::Span) = u"5.5"_s;
    const QString path = session_->path(u"argument.plx"_s);
    QVERIFY(saveProjectFile(path, form, nullptr));
    window().openProjectFile(path);
    QCOMPARE(fieldOf(window(), Field::Span)->text(), u"5.5"_s);
    QCOMPARE(shownTitle(window()), Form1::fileTitle(path));
    QVERIFY(window().document().hasFileName());
    // The save-and-open dialog holds the file, so that SAVE writes back to it.
    QCOMPARE(lineEdit(session_->files(), "Text1")->text(), u"argument.plx"_s);
    typeInto(fieldOf(window(), Field::Span), u"6.5"_s);
    window().saveCommand();
    QCOMPARE(codepage::decodeLines(contentsOf(path)).first(), u"6.5"_s);
}

void TestUnsavedWork::refusedProjectLeavesTheSaveWhereTheTitleSays() {
    const QString saved = savedProject();
    const QString title = shownTitle(window());
    const QString damaged = session_->path(u"damaged.plx"_s);
    const QByteArray garbage("not a project\r\n");
    QVERIFY(writeBytes(damaged, garbage));
    session_->prompter.clear();
    window().openProjectFile(damaged);
    QCOMPARE(session_->prompter.messages.size(), 1);
    QCOMPARE(shownTitle(window()), title);

    // The direct SAVE writes to the project the title names, never over the file refused.
    typeInto(fieldOf(window(), Field::Span), u"6.5"_s);
    window().saveCommand();
    QCOMPARE(codepage::decodeLines(contentsOf(saved)).first(), u"6.5"_s);
    QCOMPARE(contentsOf(damaged), garbage);
    QCOMPARE(shownTitle(window()), title);
    QCOMPARE(window().document().projectName(), u"beam.plx"_s);
}

void TestUnsavedWork::printStateOfAProjectOpenedFirst() {
    FormState form = FormState::startup();
    form.print.inputData = 1;
    form.print.toTextFile = 1;
    form.print.fileName = u"tables.txt"_s;
    form.print.fileNameEnabled = form.print.browseEnabled = true;
    const QString path = session_->path(u"ticked.plx"_s);
    QVERIFY(saveProjectFile(path, form, nullptr));
    window().openProjectFile(path);
    // The print dialog is made after the project was opened, and shows what the project keeps.
    QVERIFY(!window().findChild<Form3*>());
    Form3& print = session_->print();
    QCOMPARE(print.state(), form.print);
    QVERIFY(check(print, "Check1")->isChecked());
    QCOMPARE(lineEdit(print, "Text1")->text(), u"tables.txt"_s);
    QVERIFY(!window().document().isModified());
}

void TestUnsavedWork::runFromTheKeyboardAndTheToolsMenu() {
    QTest::keyClick(fieldOf(window(), Field::Span), Qt::Key_F5);
    QCOMPARE(session_->prompter.texts(), QStringList{u"مقطع با مشخصات وارد شده جوابگو نميباشد"_s});
    QVERIFY(resultsWindow() && resultsWindow()->isVisible());
    session_->prompter.clear();
    window().findChild<QAction*>(u"RUN"_s)->trigger();
    QCOMPARE(session_->prompter.texts().size(), 1);
}

void TestUnsavedWork::runRestoresAMinimisedResultsWindow() {
    window().runCommand();
    Form2* results = resultsWindow();
    QVERIFY(results);
    results->showMinimized();
    QVERIFY(results->windowState() & Qt::WindowMinimized);
    window().runCommand();
    QVERIFY(!(results->windowState() & Qt::WindowMinimized));
    QVERIFY(results->isVisible());
    results->hide();
    window().runCommand();
    QVERIFY(results->isVisible());
}

void TestUnsavedWork::windowFitsTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("expected");
    // A window of 960 by 798, a frame of 30 beyond it and scroll bars 16 wide. A large screen: the natural size.
    QTest::newRow("1600 by 1000") << QSize(1600, 1000) << QRect(0, 0, 1600, 1000) << QSize(960, 798);
    // A laptop whose panel the screen does not count out: 740 high at most, frame included.
    QTest::newRow("1366 by 768") << QSize(1366, 768) << QRect(0, 0, 1366, 768) << QSize(976, 740 - 30);
    QTest::newRow("1366 by 768 with a panel") << QSize(1366, 768) << QRect(0, 0, 1366, 728) << QSize(976, 728 - 30);
    QTest::newRow("1280 by 720") << QSize(1280, 720) << QRect(0, 0, 1280, 720) << QSize(976, 692 - 30);
    QTest::newRow("1024 by 700") << QSize(1024, 700) << QRect(0, 0, 1024, 700) << QSize(976, 672 - 30);
}

void TestUnsavedWork::windowFitsTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QRect, available);
    QFETCH(QSize, expected);
    const QSize size = Form1::windowSizeFor(QSize(960, 798), available, screen, 30, 16);
    QCOMPARE(size, expected);
    QVERIFY(size.height() + 30 <= available.height());
}

PLANOX_GUI_TEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
