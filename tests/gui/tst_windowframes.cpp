// SPDX-License-Identifier: GPL-3.0-or-later
// Each window's frame as the engineer meets it: the buttons its title bar may offer, a fixed size
// where nothing is to be resized, a close that a window manager still sends (Alt+F4) taken as the
// dialog's own way out so that the main window is never left disabled, and a dialog hidden between
// uses opening again where it was.
#include "aboutbox.h"
#include "dialogsession.h"

#include "support/qtwarnings.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

class TestWindowFrames : public QObject {
    Q_OBJECT
private slots:
    void titleBarButtons_data();
    void titleBarButtons();
    void managersCloseIsTheDialogsWayOut_data();
    void managersCloseIsTheDialogsWayOut();
    void aboutBoxClosesLikeItsOk();
    void dialogsOpenAgainWhereTheyWere_data();
    void dialogsOpenAgainWhereTheyWere();
};

namespace {

constexpr Qt::WindowFlags kButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

bool isFixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

enum class Dialog { Print, Files };

void openDialog(DialogSession& session, Dialog dialog) {
    if (dialog == Dialog::Print)
        session.window->printTablesCommand();
    else
        session.window->openCommand();
}

QWidget& dialogOf(DialogSession& session, Dialog dialog) {
    return dialog == Dialog::Print ? static_cast<QWidget&>(session.print()) : session.files();
}

} // namespace

void TestWindowFrames::titleBarButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowFlags>("buttons");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("main window: no maximise") << u"Form1"_s << (kButtons & ~Qt::WindowMaximizeButtonHint) << false;
    QTest::newRow("results: close box only, fixed") << u"Form2"_s << Qt::WindowFlags(Qt::WindowCloseButtonHint) << true;
    QTest::newRow("PRINT TABLES: no control box, fixed") << u"Form3"_s << Qt::WindowFlags() << true;
    QTest::newRow("program output: close box only")
        << u"Form5"_s << Qt::WindowFlags(Qt::WindowCloseButtonHint) << false;
    QTest::newRow("About: no control box, fixed") << u"frmAbout"_s << Qt::WindowFlags() << true;
}

void TestWindowFrames::titleBarButtons() {
    QFETCH(QString, window);
    QFETCH(Qt::WindowFlags, buttons);
    QFETCH(bool, fixed);
    DialogSession session;
    QVERIFY(session.ready());
    std::unique_ptr<QWidget> own;
    QWidget* shown = nullptr;
    if (window == u"Form1")
        shown = session.window.get();
    else if (window == u"Form2")
        own = std::make_unique<Form2>(), shown = own.get();
    else if (window == u"Form3")
        session.window->printTablesCommand(), shown = &session.print();
    else if (window == u"Form5")
        own = std::make_unique<Form5>(), shown = own.get();
    else
        shown = frmAbout::open(session.window.get());
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->windowFlags() & kButtons, buttons);
    QVERIFY(shown->windowFlags().testFlag(Qt::WindowTitleHint));
    QCOMPARE(isFixedSize(*shown), fixed);
}

void TestWindowFrames::managersCloseIsTheDialogsWayOut_data() {
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("PRINT TABLES") << Dialog::Print;
    QTest::newRow("save-and-open dialog") << Dialog::Files;
}

void TestWindowFrames::managersCloseIsTheDialogsWayOut() {
    QFETCH(Dialog, dialog);
    DialogSession session;
    QVERIFY(session.ready());
    openDialog(session, dialog);
    QWidget& shown = dialogOf(session, dialog);
    QVERIFY(shown.isVisible());
    QVERIFY(!session.window->isEnabled());
    if (dialog == Dialog::Print)
        check(shown, "Check1")->setChecked(true);
    else
        lineEdit(shown, "Text1")->setText(u"changed.plx"_s);

    // What a window manager sends for its close button or Alt+F4.
    QVERIFY(shown.close());
    QVERIFY(!shown.isVisible());
    QVERIFY(session.window->isEnabled());
    // As CANCEL, the dialog is put back as it was when it was opened.
    openDialog(session, dialog);
    if (dialog == Dialog::Print)
        QVERIFY(!check(shown, "Check1")->isChecked());
    else
        QCOMPARE(lineEdit(shown, "Text1")->text(), u"TEXT1"_s);
    QCOMPARE(session.prompter.messages.size(), 0);
}

void TestWindowFrames::aboutBoxClosesLikeItsOk() {
    DialogSession session;
    QVERIFY(session.ready());
    QPointer<frmAbout> about = frmAbout::open(session.window.get());
    QVERIFY(!session.window->isEnabled());
    // A close through the platform window, as a window manager's arrives.
    QVERIFY(about->windowHandle());
    about->windowHandle()->close();
    QTest::qWait(0);
    QVERIFY(session.window->isEnabled());
    QVERIFY(!about || !about->isVisible());
}

void TestWindowFrames::dialogsOpenAgainWhereTheyWere_data() { managersCloseIsTheDialogsWayOut_data(); }

void TestWindowFrames::dialogsOpenAgainWhereTheyWere() {
    QFETCH(Dialog, dialog);
    DialogSession session;
    QVERIFY(session.ready());
    openDialog(session, dialog);
    QWidget& shown = dialogOf(session, dialog);
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.move(140, 120);
    QTest::qWait(0);
    const QRect frame = shown.frameGeometry();
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(shown.close());
        openDialog(session, dialog);
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QCOMPARE(shown.frameGeometry(), frame);
    }
}

PLANOX_GUI_TEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
