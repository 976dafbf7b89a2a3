// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop program reads its arguments: its own options, Qt's, the project; and the real
// planox answering --help, --version and a wrong option with no display and no platform plugin
// to be had, whatever libraries lie in the folder it is started from.
#include "startoptions.h"

#include "support/clirun.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Any attempt to load a platform plugin ends the program, so an answer proves there was none.
CliResult runDesktopWithoutDisplay(const QStringList& arguments) {
    CliRun run;
    run.program = QStringLiteral(PLANOX_DESKTOP);
    run.arguments = arguments;
    // A platform name that no plugin answers to: Qt aborts a program that builds its GUI
    // application object with it, so help, version and usage errors must be answered before that
    // object exists.
    run.environment = {
        {u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s}, {u"DISPLAY"_s, QString()}, {u"WAYLAND_DISPLAY"_s, QString()}};
    run.timeoutMs = 30000;
    return runCli(run);
}

} // namespace

// The data tables carry Answer values through Qt's metatype system. The macro has to stand outside
// any namespace and before the first addColumn of the type.
Q_DECLARE_METATYPE(StartOptions::Answer)

class TestDesktopStart : public QObject {
    Q_OBJECT
private slots:
    void readArguments_data();
    void readArguments();
    void help();
    void version();
    void wrongOptions_data();
    void wrongOptions();
    void qtOptionsStillOpenTheWindow();
    void projectsAfterTheFirstAreIgnored_data();
    void projectsAfterTheFirstAreIgnored();
    void secondProjectSaidOnStandardError();
    void librariesOfTheWorkingFolderAreLeftAlone_data();
    void librariesOfTheWorkingFolderAreLeftAlone();
};

void TestDesktopStart::readArguments_data() {
    using Answer = StartOptions::Answer;
    // The arguments are given without the program's name, so an empty list is a start with nothing
    // typed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<bool>("quitAfterFirstPaint");
    QTest::newRow("nothing") << QStringList() << Answer::OpenWindow << QStringList() << false;
    QTest::newRow("a project") << QStringList{u"beam.plx"_s} << Answer::OpenWindow << QStringList{u"beam.plx"_s}
                               << false;
    // -platform and -style each take the next argument as their value and -reverse takes none, so
    // beam.plx right after -reverse is the project while offscreen and fusion are not.
    QTest::newRow("Qt's options around the project")
        << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"beam.plx"_s, u"-style"_s, u"fusion"_s}
        << Answer::OpenWindow << QStringList{u"beam.plx"_s} << false;
    QTest::newRow("Qt's options with two dashes and an equals sign")
        << QStringList{u"--platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"--reverse"_s, u"a.plx"_s}
        << Answer::OpenWindow << QStringList{u"a.plx"_s} << false;
    // The value is taken by position, not by its look: x.plx goes to -qwindowtitle and the list of
    // projects stays empty.
    QTest::newRow("a value that looks like a project is the option's")
        << QStringList{u"-qwindowtitle"_s, u"x.plx"_s} << Answer::OpenWindow << QStringList() << false;
    QTest::newRow("start-up timed") << QStringList{u"--benchmark-startup"_s, u"b.plx"_s} << Answer::OpenWindow
                                    << QStringList{u"b.plx"_s} << true;
    // After a bare -- an argument is a project even when it starts with a dash.
    QTest::newRow("a project named like an option, after --")
        << QStringList{u"--"_s, u"-odd.plx"_s} << Answer::OpenWindow << QStringList{u"-odd.plx"_s} << false;
    // Both names are kept here; ignoredProjectsMessage is what later reports those after the
    // first.
    QTest::newRow("two projects, in order")
        << QStringList{u"a.plx"_s, u"b.plx"_s} << Answer::OpenWindow << QStringList{u"a.plx"_s, u"b.plx"_s} << false;
    QTest::newRow("help") << QStringList{u"--help"_s} << Answer::Help << QStringList() << false;
    // A project read before the help option stays in the list, though the answer is no longer to
    // open a window.
    QTest::newRow("help, short") << QStringList{u"a.plx"_s, u"-h"_s} << Answer::Help << QStringList{u"a.plx"_s}
                                 << false;
    QTest::newRow("help wins over a wrong option after it")
        << QStringList{u"--help"_s, u"--bogus"_s} << Answer::Help << QStringList() << false;
    QTest::newRow("version") << QStringList{u"--version"_s} << Answer::Version << QStringList() << false;
    QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << Answer::UsageError << QStringList() << false;
    // a.plx comes after the unknown option and is not among the projects: what follows a usage
    // error is not collected. In the last row, where a.plx comes before the error, it is kept.
    QTest::newRow("unknown single-dash option")
        << QStringList{u"-x"_s, u"a.plx"_s} << Answer::UsageError << QStringList() << false;
    // A flag takes no value, so the equals sign makes it an error instead of being dropped.
    QTest::newRow("a flag of Qt's given a value")
        << QStringList{u"-reverse=yes"_s} << Answer::UsageError << QStringList() << false;
    QTest::newRow("Qt's option without its value")
        << QStringList{u"a.plx"_s, u"-platform"_s} << Answer::UsageError << QStringList{u"a.plx"_s} << false;
}

void TestDesktopStart::readArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions::Answer, answer);
    QFETCH(QStringList, projects);
    QFETCH(bool, quitAfterFirstPaint);
    const StartOptions options = readStartOptions(arguments);
    QCOMPARE(options.answer, answer);
    QCOMPARE(options.projects, projects);
    QCOMPARE(options.quitAfterFirstPaint, quitAfterFirstPaint);
    // The problem text is filled for a usage error and empty for the other answers, so a caller
    // may print it exactly when the answer is UsageError.
    QCOMPARE(options.problem.isEmpty(), answer != StartOptions::Answer::UsageError);
}

void TestDesktopStart::help() {
    const CliResult result = runDesktopWithoutDisplay({u"--help"_s});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QByteArray(kDesktopUsage));
    // The comparison above uses the program's own constant and would follow a change in it; the
    // literal first line and the option names below hold the wording itself.
    QVERIFY(result.out.startsWith("usage: planox [OPTION...] [PROJECT.plx | FLOOR.plxf]\n"));
    for (const char* option : {"--help", "--version", "-platform", "-style", "-reverse"})
        QVERIFY2(result.out.contains(option), option);
}

void TestDesktopStart::version() {
    const CliResult result = runDesktopWithoutDisplay({u"--version"_s});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    const QList<QByteArray> lines = result.out.split('\n');
    // Guards the two indexes below. Splitting at the line feed also gives an empty last item after
    // a final line end, so two full lines already count as three.
    QVERIFY(lines.size() >= 3);
    // PLANOX_EXPECTED_VERSION has to be a string literal from the build, as it is joined to the
    // text before it at compile time.
    QCOMPARE(lines[0], "planox " PLANOX_EXPECTED_VERSION);
    QCOMPARE(lines[1], "License GPLv3+: GNU GPL version 3 or later");
}

void TestDesktopStart::wrongOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown") << QStringList{u"--bogus"_s} << u"planox: unknown option --bogus"_s;
    QTest::newRow("no value") << QStringList{u"-style"_s} << u"planox: -style needs a value"_s;
    QTest::newRow("unknown, with an escape in it")
        << QStringList{u"--bo\x1b[2Jgus"_s} << u"planox: unknown option --bo\\x1b[2Jgus"_s;
}

void TestDesktopStart::wrongOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliResult result = runDesktopWithoutDisplay(arguments);
    // A wrong option ends with 2 and leaves standard output empty, so a script reading that output
    // never takes the usage text for a result. The message comes first on standard error, with the
    // usage after it.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    // value(0) gives an empty string when nothing was printed, so the comparison fails with a
    // report where an index would be out of range.
    QCOMPARE(result.messages().value(0), message);
    QVERIFY(result.err.contains(u"usage: planox"_s));
}

void TestDesktopStart::qtOptionsStillOpenTheWindow() {
    // Qt's own options reach the application object: the platform named here is the one used,
    // the window opens, is painted and the program ends by itself.
    CliRun run;
    run.program = QStringLiteral(PLANOX_DESKTOP);
    // --benchmark-startup sets quitAfterFirstPaint; without it the window would stay open and the
    // run would not end by itself.
    run.arguments = {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s, u"--benchmark-startup"_s};
    // The environment names a platform that cannot be loaded, so an exit code of 0 shows that
    // -platform on the command line won over it.
    run.environment = {{u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s}};
    const CliResult result = runCli(run);
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 0);
}

void TestDesktopStart::projectsAfterTheFirstAreIgnored_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("one project") << QStringList{u"a.plx"_s} << QString();
    QTest::newRow("two projects") << QStringList{u"a.plx"_s, u"b.plx"_s}
                                  << u"planox: only one project opens at a time; b.plx is ignored\n"_s;
    // fusion belongs to -style, and -c.plx counts as a project because it follows --. The projects
    // are therefore a.plx, b.plx and -c.plx, and the last two get one line each, in order.
    QTest::newRow("three, Qt's options between them")
        << QStringList{u"a.plx"_s, u"-style"_s, u"fusion"_s, u"b.plx"_s, u"--"_s, u"-c.plx"_s}
        << u"planox: only one project opens at a time; b.plx is ignored\n"
           u"planox: only one project opens at a time; -c.plx is ignored\n"_s;
    // A name's control characters are shown, never sent to the terminal.
    QTest::newRow("a name with an escape in it")
        << QStringList{u"a.plx"_s, u"b\x1b[2J.plx"_s}
        << u"planox: only one project opens at a time; b\\x1b[2J.plx is ignored\n"_s;
}

void TestDesktopStart::projectsAfterTheFirstAreIgnored() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const StartOptions options = readStartOptions(arguments);
    // The first project is the one that opens, whatever options stand between the names.
    QCOMPARE(options.projects.value(0), u"a.plx"_s);
    QCOMPARE(ignoredProjectsMessage(options), message);
}

void TestDesktopStart::secondProjectSaidOnStandardError() {
    // The window opens with the first project and the program goes on; the second is named.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CliRun run;
    run.program = QStringLiteral(PLANOX_DESKTOP);
    // second.plx is not created in the fresh working folder: the program names it without needing
    // the file.
    run.arguments = {u"-platform"_s, u"offscreen"_s, u"--benchmark-startup"_s,
                     QStringLiteral(PLANOX_TEST_DATA) + u"/acceptable/project.plx"_s, u"second.plx"_s};
    run.workingDirectory = folder.path();
    // An opened project goes into the recent projects: into the test's folder, not the user's.
    run.environment = {{u"XDG_CONFIG_HOME"_s, folder.path()}};
    const CliResult result = runCli(run);
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 0);
    // The offscreen platform's own warnings aside.
    const QStringList own = result.messages().filter(QRegularExpression(u"^planox"_s));
    // Comparing the whole filtered list also shows that the program printed no other line of its
    // own, such as a complaint about the first project.
    QCOMPARE(own, QStringList{u"planox: only one project opens at a time; second.plx is ignored"_s});
}

void TestDesktopStart::librariesOfTheWorkingFolderAreLeftAlone_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("planox") << QStringLiteral(PLANOX_DESKTOP);
    QTest::newRow("planox-cli") << QStringLiteral(PLANOX_CLI);
}

void TestDesktopStart::librariesOfTheWorkingFolderAreLeftAlone() {
    // A folder that holds files named as the libraries the programs need: the programs take the
    // system's and answer, as they do anywhere else.
    QFETCH(QString, program);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A loader that searched the working folder, as it does for an empty entry in its search path,
    // would find these first and fail, since they hold plain text. Each file is closed at the end
    // of its turn, so its bytes are written before the program starts.
    for (const char* name : {"libQt6Core.so.6", "libstdc++.so.6", "libc.so.6", "libdxflib.so.3"}) {
        QFile planted(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("not a library\n");
    }
    CliRun run;
    run.program = program;
    // Linked libraries are loaded before main runs, so even this short answer has been through the
    // loader.
    run.arguments = {u"--version"_s};
    run.workingDirectory = folder.path();
    run.environment = {{u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s}, {u"DISPLAY"_s, QString()}};
    const CliResult result = runCli(run);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    // The answer starts with the name of the program's own file. The space after it keeps
    // planox-cli from passing for planox.
    QVERIFY(result.out.startsWith(QByteArray(QFileInfo(program).fileName().toUtf8() + ' ')));
}

QTEST_GUILESS_MAIN(TestDesktopStart)
#include "tst_desktopstart.moc"
