// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion of planox-cli as a user meets it: sourced into bash with Debian's
// bash-completion, it completes partial command lines in a folder of project and other files,
// and never runs the program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kBashCompletion = u"/usr/share/bash-completion/bash_completion"_s;

// Completes `line` (the cursor at its end) as bash would on Tab: the candidates, sorted.
const char kDriver[] = R"(
source "$BASH_COMPLETION" || exit 3
source "$SCRIPT" || exit 3
line=$1
read -ra COMP_WORDS <<<"$line"
[[ $line == *" " ]] && COMP_WORDS+=("")
COMP_LINE=$line
COMP_POINT=${#line}
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
function=$(complete -p planox-cli | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[[ -n $function ]] || exit 4
"$function" planox-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}" | sort
)";

} // namespace

// The test folder is set up once in initTestCase() and shared by all rows; each completion then
// runs kDriver in a bash of its own, so nothing a line leaves in the shell reaches the next.
class TestCompletion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void completes_data();
    void completes();
    void neverRunsTheProgram();

private:
    QStringList complete(const QString& line);
    // Working folder of every bash started here, and home of the trap program; it is deleted with
    // its contents when the test object goes.
    QTemporaryDir dir_;
    QString trap_;
};

void TestCompletion::initTestCase() {
    // A skip in initTestCase() skips every test of the class, so a machine without the package
    // reports no failures. A missing completion script, checked next, is a failure instead.
    if (!QFile::exists(kBashCompletion))
        QSKIP("Debian's bash-completion is needed: scripts/deps --long installs it");
    QVERIFY(QFile::exists(QStringLiteral(PLANOX_COMPLETION)));
    QVERIFY(dir_.isValid());
    const QDir folder(dir_.path());
    // One file of each kind the completion tells apart: a project, a floor, and one that is
    // offered only where any file will do. They stay empty, since opening them for writing is
    // enough to create them.
    for (const QString& name : {u"beam.plx"_s, u"floor.plxf"_s, u"notes.txt"_s}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(folder.mkdir(u"folder"_s));
    // A planox-cli first on the path that leaves a mark when it is run.
    QVERIFY(folder.mkdir(u"bin"_s));
    trap_ = folder.filePath(u"bin/planox-cli"_s);
    QFile trap(trap_);
    QVERIFY(trap.open(QIODevice::WriteOnly));
    // The mark goes beside the script itself, as bin/ran, whatever the working folder is;
    // neverRunsTheProgram() looks for it there.
    trap.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    trap.close();
    // Without the execute permission bash would pass over the file in its search of the path, and
    // the trap could not leave its mark.
    QVERIFY(trap.setPermissions(trap.permissions() | QFileDevice::ExeOwner));
}

// Returns the candidates for `line` in sorted order. A trailing space matters: "planox-cli "
// becomes the words "planox-cli" and "", with the cursor on word 1, while "planox-cli de"
// completes "de" itself. The driver exits with 3 when a script cannot be sourced and with 4 when
// no function is registered for planox-cli.
QStringList TestCompletion::complete(const QString& line) {
    QProcess bash;
    bash.setWorkingDirectory(dir_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"BASH_COMPLETION"_s, kBashCompletion);
    environment.insert(u"LC_ALL"_s, u"C"_s); // the order sort gives the candidates
    environment.insert(u"SCRIPT"_s, QStringLiteral(PLANOX_COMPLETION));
    // The trap's folder comes first, so it is found before any installed planox-cli; the rest of
    // the path stays, because the driver needs sed and sort.
    environment.insert(u"PATH"_s, dir_.filePath(u"bin"_s) + u':' + environment.value(u"PATH"_s));
    bash.setProcessEnvironment(environment);
    // The user's own startup files are kept out. After the script given to -c, the next argument
    // becomes $0 and the one after it $1, so the second "bash" is only a name and `line` is what
    // the driver reads.
    bash.start(u"bash"_s, {u"--norc"_s, u"--noprofile"_s, u"-c"_s, QString::fromLatin1(kDriver), u"bash"_s, line});
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0) {
        qWarning("bash: %s", bash.readAllStandardError().constData());
        // An empty list would pass the rows that expect no candidates, so a failure returns an
        // entry that no row expects.
        return {u"(bash failed)"_s};
    }
    // With no candidates printf still writes one blank line; skipping empty parts makes that an
    // empty list.
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

void TestCompletion::completes_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    // Folders are offered along with the files that fit, since the file wanted may lie inside one.
    // That includes bin, made for the trap.
    const QStringList projects{u"beam.plx"_s, u"bin"_s, u"folder"_s};
    const QStringList floors{u"bin"_s, u"floor.plxf"_s, u"folder"_s};
    // In the C locale a hyphen sorts before the letters, which puts --help and --version ahead of
    // -h.
    QTest::newRow("the commands") << u"planox-cli "_s
                                  << QStringList{u"--help"_s, u"--version"_s, u"-h"_s,       u"cutlist"_s, u"design"_s,
                                                 u"dxf"_s,    u"floor"_s,     u"help"_s,     u"order"_s,   u"print"_s,
                                                 u"size"_s,   u"table"_s,     u"vibration"_s};
    QTest::newRow("a command begun") << u"planox-cli de"_s << QStringList{u"design"_s};
    QTest::newRow("the second words of floor")
        << u"planox-cli floor "_s
        << QStringList{u"add"_s, u"book"_s, u"extract"_s, u"remove"_s, u"schedule"_s, u"size"_s};
    QTest::newRow("a second word begun") << u"planox-cli floor ex"_s << QStringList{u"extract"_s};
    QTest::newRow("a project where one is expected") << u"planox-cli design "_s << projects;
    // The function has to know that --report takes a value: out.txt is then not mistaken for the
    // project, and a project is still expected.
    QTest::newRow("a project after an option and its value") << u"planox-cli design --report out.txt "_s << projects;
    QTest::newRow("nothing after the project") << u"planox-cli design beam.plx "_s << QStringList();
    QTest::newRow("a command's options") << u"planox-cli design beam.plx --"_s
                                         << QStringList{u"--help"_s, u"--report"_s, u"--summary"_s};
    QTest::newRow("options begun") << u"planox-cli table beam.plx --s"_s << QStringList{u"--spans"_s};
    QTest::newRow("any file for a report")
        << u"planox-cli design beam.plx --report "_s
        << QStringList{u"beam.plx"_s, u"bin"_s, u"floor.plxf"_s, u"folder"_s, u"notes.txt"_s};
    QTest::newRow("the occupancies") << u"planox-cli vibration beam.plx --occupancy "_s
                                     << QStringList{u"office"_s, u"outdoor"_s, u"residence"_s, u"shopping"_s};
    QTest::newRow("an occupancy begun") << u"planox-cli vibration beam.plx --occupancy sh"_s
                                        << QStringList{u"shopping"_s};
    QTest::newRow("the sections") << u"planox-cli print beam.plx --sections "_s
                                  << QStringList{u"elastic"_s, u"input"_s, u"ultimate"_s};
    // Bash replaces the whole word, so the candidate repeats the part already typed, "input,", and
    // does not offer "elastic" alone.
    QTest::newRow("a second section after a comma")
        << u"planox-cli print beam.plx --sections input,e"_s << QStringList{u"input,elastic"_s};
    // A number has no candidates, and file names must not be offered in its place.
    QTest::newRow("no guess at a number") << u"planox-cli table beam.plx --spans "_s << QStringList();
    QTest::newRow("a project or a floor for the workshop's lists")
        << u"planox-cli cutlist "_s << QStringList{u"beam.plx"_s, u"bin"_s, u"floor.plxf"_s, u"folder"_s};
    // The kind of file depends on the position: the first argument of floor add is a floor, the
    // second, in the row below, a project.
    QTest::newRow("a floor, then a project") << u"planox-cli floor add "_s << floors;
    QTest::newRow("the project after the floor") << u"planox-cli floor add floor.plxf "_s << projects;
    QTest::newRow("a project file as an option's value")
        << u"planox-cli floor extract floor.plxf A1 --output "_s << projects;
    QTest::newRow("help names the commands")
        << u"planox-cli help "_s << QStringList{u"cutlist"_s, u"design"_s, u"dxf"_s,  u"floor"_s, u"help"_s,
                                                u"order"_s,   u"print"_s,  u"size"_s, u"table"_s, u"vibration"_s};
}

void TestCompletion::completes() {
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(complete(line), expected);
}

void TestCompletion::neverRunsTheProgram() {
    // The lines are completed only for their effect, one each for commands, files and an option's
    // choices. The folder is shared, so a mark left by an earlier completion is found as well.
    for (const QString& line : {u"planox-cli "_s, u"planox-cli design "_s, u"planox-cli print beam.plx --sections "_s})
        complete(line);
    QVERIFY(!QFile::exists(dir_.filePath(u"bin/ran"_s)));
}

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
