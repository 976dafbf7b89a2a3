// SPDX-License-Identifier: GPL-3.0-or-later
// FILE › EXPORT DXF of the main window: the window's drawing is the command line's byte for byte;
// a refused field writes none and is said before any name is asked; the name offered is the
// project's; a written file is said, with the verdict when the joist does not pass.
#include "dialogsession.h"
#include "toolsmenu.h"

#include "files/filemessage.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/qtwarnings.h"
#include "support/testfiles.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the DXF export through a main window inside a DialogSession and judges it by the file
// written, the messages recorded and the names offered. A test builds its own session, so no
// window state or project name passes from one test to the next. Where a named project is needed,
// openProject saves one and opens it through the dialog; RecordingChooser takes the place of the
// question for a path and keeps what was proposed.
class TestDxfExport : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheCommandLine();
    void refusedFieldIsSaidBeforeAnyNameIsAsked();
    void offersTheProjectsName();
    void inTheFileMenu();
};

namespace {

// The file has to be saved before OPEN can find it under the typed name. A failed check here
// returns from this helper alone; the calling test carries on.
void openProject(DialogSession& session, const QString& name) {
    QVERIFY(saveProjectFile(session.path(name), FormState::startup(), nullptr));
    session.window->openCommand();
    lineEdit(session.files(), "Text1")->setText(name);
    button(session.files(), "OK")->click();
    QCOMPARE(session.window->document().projectName(), QFileInfo(name).fileName());
}

// The callable from chooser() holds a pointer to this object, so the object must outlive it. An
// answer left empty acts as a user who gives no path.
struct RecordingChooser {
    QString answer;
    QStringList offered;
    PdfPathChooser chooser() {
        return [this](QWidget*, const QString& proposed) {
            offered << proposed;
            return answer;
        };
    }
};

} // namespace

void TestDxfExport::sameAsTheCommandLine() {
    DialogSession session;
    QVERIFY(session.ready());
    openProject(session, u"beam.plx"_s);
    const QString fromWindow = session.path(u"window.dxf"_s);
    QVERIFY(exportDxf(*session.window, fromWindow));
    const QString fromCommandLine = session.path(u"cli.dxf"_s);
    const CliResult cli =
        runCli({u"dxf"_s, session.path(u"beam.plx"_s), u"--output"_s, fromCommandLine}, session.dir.path());
    // The start-up joist does not pass its design: drawn, and said.
    QCOMPARE(cli.exitCode, 1);
    QVERIFY(contentsOf(fromWindow).contains("AC1015"));
    QCOMPARE(contentsOf(fromWindow), contentsOf(fromCommandLine));
    // Opening the project adds no message, so the single one counted here comes from the export.
    QCOMPARE(session.prompter.messages.size(), 1);
    QVERIFY(session.prompter.messages[0].text.startsWith(filemessage::written(fromWindow)));
    QVERIFY(session.prompter.messages[0].text.contains(u"طراحي را نمي گذراند"_s));
}

void TestDxfExport::refusedFieldIsSaidBeforeAnyNameIsAsked() {
    DialogSession session;
    QVERIFY(session.ready());
    fieldOf(*session.window, Field::Span)->setText(u"abc"_s);
    // The answer is a usable path, so an export that went ahead would leave a file there for the
    // last check to find.
    RecordingChooser chooser{session.path(u"refused.dxf"_s), {}};
    askAndExportDxf(*session.window, chooser.chooser());
    QVERIFY(chooser.offered.isEmpty());
    QCOMPARE(session.prompter.messages.size(), 1);
    QCOMPARE(session.prompter.focused.value(0), Field::Span);
    QVERIFY(!QFileInfo::exists(chooser.answer));
}

void TestDxfExport::offersTheProjectsName() {
    DialogSession session;
    QVERIFY(session.ready());
    RecordingChooser unnamed;
    askAndExportDxf(*session.window, unnamed.chooser());
    QCOMPARE(unnamed.offered, QStringList{QDir(session.dir.path()).absoluteFilePath(u"UNTITLED.dxf"_s)});
    QCOMPARE(session.prompter.messages.size(), 0);
    openProject(session, u"level 2.plx"_s);
    const QString chosen = session.path(u"level 2.dxf"_s);
    RecordingChooser named{chosen, {}};
    askAndExportDxf(*session.window, named.chooser());
    QCOMPARE(named.offered, QStringList{QDir(session.dir.path()).absoluteFilePath(u"level 2.dxf"_s)});
    // The drawing carries the project's name without ".plx" and with its space kept.
    QVERIFY(contentsOf(chosen).contains("PROJECT level 2"));
}

void TestDxfExport::inTheFileMenu() {
    DialogSession session;
    QVERIFY(session.ready());
    const QAction* action = session.window->findChild<QAction*>(u"EXPORTDXF"_s);
    QVERIFY(action);
    QCOMPARE(action->text(), u"EXPORT &DXF..."_s);
}

PLANOX_GUI_TEST_MAIN(TestDxfExport)
#include "tst_dxfexport.moc"
