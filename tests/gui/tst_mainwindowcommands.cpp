// SPDX-License-Identifier: GPL-3.0-or-later
// NEW and EXIT on the main window: the question each asks, what only Yes changes, and that No
// leaves the program as it was.
#include "mainwindowdriver.h"
#include "printdialog.h"

#include "support/qtwarnings.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString kNewQuestion = u"مطمئنيد که ميخواهيد فايل جديدي را شروع کنيد؟"_s;
const QString kExitQuestion = u"مطمئنيد که ميخواهيد از برنامه خارج شويد؟"_s;

// Starts a command of the main window the way the user named in `how` would.
void start(MainWindowDriver& d, const QString& how, const char* buttonName, const char* entryName, Qt::Key key) {
    if (how == u"button") {
        QTest::mouseClick(d.button(buttonName), Qt::LeftButton);
    } else if (how == u"menu") {
        QAction* entry = d.window.findChild<QAction*>(QString::fromLatin1(entryName));
        QVERIFY(entry);
        entry->trigger();
    } else {
        // The shortcut pressed while typing in a field, where the focus usually is.
        d.field(Field::LiveLoad)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(d.field(Field::LiveLoad), key, Qt::ControlModifier);
    }
}

// Moves the focus from the fields to the buttons, so that the fields have been read and a click
// on a button changes no text by reading the field it leaves.
void focusOnButtons(MainWindowDriver& d) { d.button("Command1")->setFocus(Qt::TabFocusReason); }

// Leaves the window far from its start-up state: typed fields, lists, title, file name and the
// print dialog's ticks all changed.
void changeEverything(MainWindowDriver& d) {
    d.typeInto(Field::Span, u"7"_s);
    d.typeInto(Field::SlabThickness, u"6"_s);
    QTest::keyClick(d.field(Field::SlabThickness), Qt::Key_Tab);
    d.list(List::PlateWidth)->setCurrentIndex(5);
    d.list(List::Angle)->setCurrentIndex(3);
    d.list(List::TopBar)->setCurrentIndex(2);
    d.list(List::PlateSteel)->setCurrentIndex(1);
    d.window.showProjectTitle(u"beam.plx"_s);
    d.window.document().setCurrentFilePath(u"beam.plx"_s);
    d.window.document().setHasFileName(true);
    Form3* print = printDialogOf(d.window);
    for (QCheckBox* tick :
         {check(*print, "Check1"), check(*print, "Check2"), check(*print, "Check3"), check(*print, "Check11")})
        tick->setChecked(true);
    lineEdit(*print, "Text1")->setText(u"tables.txt"_s);
    focusOnButtons(d);
    d.prompter.clear();
}

struct Shown {
    QStringList texts;
    QList<int> selections;
    QString title;
    bool hasFileName;
    PrintState print;
    bool operator==(const Shown&) const = default;
};

Shown shown(const MainWindowDriver& d) {
    Shown s;
    for (int i = 0; i < kFieldCount; ++i)
        s.texts << d.field(Field(i))->text();
    for (int i = 0; i < kListCount; ++i)
        s.selections << d.list(List(i))->currentIndex();
    s.title = shownTitle(d.window);
    s.hasFileName = d.window.document().hasFileName();
    s.print = d.window.document().form().print;
    return s;
}

} // namespace

class TestMainWindowCommands : public QObject {
    Q_OBJECT
private slots:
    void startsUntitled();
    void newProjectAnsweredNoChangesNothing();
    void newProjectAnsweredYes_data();
    void newProjectAnsweredYes();
    void exitQuestion_data();
    void exitQuestion();
};

void TestMainWindowCommands::startsUntitled() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    const Shown now = shown(d);
    QCOMPARE(now.texts, (QStringList{u"4.0"_s, u"70"_s, u"500"_s, u"200"_s, u"300"_s, u"22.5"_s, u"25"_s, u"5.0"_s,
                                     u"60"_s, u"210"_s}));
    QCOMPARE(now.selections, (QList<int>{2, 1, 0, 9, 2, 9, 1, 0}));
    QCOMPARE(now.title, u"PLANOX......UNTITLED"_s);
    QVERIFY(!now.hasFileName);
    // Only the angle is loaded; the other inputs wait for their first read.
    QCOMPARE(d.window.document().design().input.angle.area, 1.74);
    QCOMPARE(d.window.document().design().input.plateWidth, 0.0);
    QCOMPARE(MainWindowDriver::focusName(), u"Text1"_s);
    QCOMPARE(d.prompter.questions.size(), 0);
}

void TestMainWindowCommands::newProjectAnsweredNoChangesNothing() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    changeEverything(d);
    const Shown before = shown(d);
    const JoistInput input = d.window.document().design().input;

    // The changes are dropped; NEW then asks its own question.
    d.prompter.saveChoice = SaveChoice::Discard;
    d.prompter.answer = false;
    QTest::mouseClick(d.button("Command1"), Qt::LeftButton);

    QCOMPARE(d.prompter.saveQuestions.size(), 1);
    QCOMPARE(d.prompter.questions.size(), 1);
    QCOMPARE(d.prompter.questions.first().text, kNewQuestion);
    QCOMPARE(d.prompter.questions.first().title, u"PLANOX"_s);
    QVERIFY(shown(d) == before);
    QCOMPARE(d.window.document().currentFilePath(), u"beam.plx"_s);
    QCOMPARE(d.window.document().design().input.angle.area, input.angle.area);
    QCOMPARE(d.window.document().design().input.span, input.span);
}

void TestMainWindowCommands::newProjectAnsweredYes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("NEW button") << u"button"_s;
    QTest::newRow("FILE menu entry") << u"menu"_s;
    QTest::newRow("Ctrl+N in a field") << u"shortcut"_s;
}

void TestMainWindowCommands::newProjectAnsweredYes() {
    QFETCH(QString, how);
    MainWindowDriver d;
    QVERIFY(d.ready());
    changeEverything(d);
    QCOMPARE(d.window.document().design().input.span, 700.0);

    d.prompter.saveChoice = SaveChoice::Discard;
    d.prompter.answer = true;
    start(d, how, "Command1", "NEW", Qt::Key_N);

    QCOMPARE(d.prompter.saveQuestions.size(), 1);
    QCOMPARE(d.prompter.questions.size(), 1);
    QCOMPARE(d.prompter.questions.first().text, kNewQuestion);
    QCOMPARE(d.prompter.texts(), QStringList());
    const Shown now = shown(d);
    QCOMPARE(now.texts, (QStringList{u"4.0"_s, u"70"_s, u"500"_s, u"200"_s, u"300"_s, u"22.5"_s, u"25"_s, u"5"_s,
                                     u"60"_s, u"210"_s}));
    QCOMPARE(now.selections, (QList<int>{2, 1, 0, 9, 2, 9, 1, 0}));
    QCOMPARE(now.title, u"PLANOX......UNTITLED"_s);
    QVERIFY(!now.hasFileName);
    // Selecting the first angle loaded it; the typed values wait until their fields are read.
    QCOMPARE(d.window.document().design().input.angle.area, 1.74);
    QCOMPARE(d.window.document().design().input.span, 700.0);

    Form3* print = printDialogOf(d.window);
    for (QCheckBox* tick :
         {check(*print, "Check1"), check(*print, "Check2"), check(*print, "Check3"), check(*print, "Check11")}) {
        QVERIFY2(!tick->isChecked(), qPrintable(tick->objectName()));
        QVERIFY2(tick->isEnabled(), qPrintable(tick->objectName()));
    }
    QVERIFY(lineEdit(*print, "Text1")->text().isEmpty());
    QVERIFY(!lineEdit(*print, "Text1")->isEnabled());
}

void TestMainWindowCommands::exitQuestion_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::newRow("EXIT button, No") << u"button"_s << false;
    QTest::newRow("FILE menu EXIT, No") << u"menu"_s << false;
    QTest::newRow("Ctrl+E in a field, No") << u"shortcut"_s << false;
    QTest::newRow("Ctrl+E in a field, Yes") << u"shortcut"_s << true;
    QTest::newRow("EXIT button, Yes") << u"button"_s << true;
}

void TestMainWindowCommands::exitQuestion() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    MainWindowDriver d;
    QVERIFY(d.ready());
    focusOnButtons(d);
    const Shown before = shown(d);
    d.prompter.answer = answer;

    // The command runs inside the application's event loop, as in the program. A loop that is still
    // running afterwards ends with the code 7 from here; Yes ends it with 0 on its own.
    QObject guard;
    constexpr int kStillRunning = 7;
    QTimer::singleShot(0, &guard, [&] {
        start(d, how, "Command4", "EXIT", Qt::Key_E);
        QTimer::singleShot(0, &guard, [] { QCoreApplication::exit(kStillRunning); });
    });
    const int code = QCoreApplication::exec();

    QCOMPARE(d.prompter.questions.size(), 1);
    QCOMPARE(d.prompter.questions.first().text, kExitQuestion);
    QCOMPARE(d.prompter.questions.first().title, u"PLANOX"_s);
    if (answer) {
        QCOMPARE(code, 0);
        QVERIFY(!d.window.isVisible());
    } else {
        QCOMPARE(code, kStillRunning);
        QVERIFY(d.window.isVisible());
        QVERIFY(d.window.isEnabled());
        QVERIFY(shown(d) == before);
    }
}

PLANOX_GUI_TEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
