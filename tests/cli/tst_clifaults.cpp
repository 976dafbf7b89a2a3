// SPDX-License-Identifier: GPL-3.0-or-later
// The command line where files and streams fail: full disks, special files, endless input,
// standard output that cannot be written, outputs that name the project, and the exit codes and
// arguments every command shares. Each case leaves what was on disk before whole.
#include "model/formstate.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/specialfiles.h"
#include "support/testfiles.h"
#include "text/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs the command-line program under failing files and streams and checks that it reports the
// failure and leaves earlier files as they were. writing() and toStandardOutput() build the
// arguments, so one test body can try several commands, and reference() gives the bytes of an
// undisturbed run to compare with. init() makes a new temporary folder for each row, which is why
// tests can list the whole folder and expect nothing beyond the files they know. Plain runs go
// straight to runCli; limits, closed streams and redirections are set in a CliRun first. Rows that
// need device nodes or a mount are skipped without root.
QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// Stands in the output before a run. It differs from real output, so a test can tell both that a
// file was kept and that it was replaced.
const QByteArray kEarlier = "a file an earlier run left here\r\n";

// The arguments of a command that writes `output`, for the cases that try every writer.
QStringList writing(const QString& writer, const QString& output) {
    // The start-up project has no sections ticked, so the print commands must name theirs;
    // otherwise they would end with "no section chosen".
    const QString project = fixture(u"startup"_s);
    if (writer == u"report")
        return {u"design"_s, project, u"--report"_s, output};
    if (writer == u"print")
        return {u"print"_s, project, u"--output"_s, output, u"--sections"_s, u"input,elastic,ultimate"_s};
    // Any name other than report and print takes this form; the tables here use pdf for it.
    return {u"print"_s, project, u"--output"_s, output, u"--sections"_s, u"input,elastic,ultimate"_s, u"--pdf"_s};
}

// What each writer exits with on the start-up joist, whose section checks fail.
constexpr int kStartupExit = 1;

// As text in base 16, so that a failed comparison prints the flags with one digit for each class
// of user.
QString permissionsOf(const QString& path) { return QString::number(int(QFileInfo(path).permissions()), 16); }

} // namespace

// Qt Test fills the table of a _data slot first, then calls init() and the test for each row.
class TestCliFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fullDisk_data();
    void fullDisk();
    void fullFileSystem_data();
    void fullFileSystem();
    void specialTargets_data();
    void specialTargets();
    void standardOutputAsTarget_data();
    void standardOutputAsTarget();
    void linksAndPermissions();
    void boundedProject_data();
    void boundedProject();
    void printExitCodes_data();
    void printExitCodes();
    void outputNamesProject_data();
    void outputNamesProject();
    void standardOutputErrors_data();
    void standardOutputErrors();
    void brokenPipeEndsQuietly();
    void closedStandardOutput_data();
    void closedStandardOutput();
    void standardOutputByItsName_data();
    void standardOutputByItsName();
    void help_data();
    void help();
    void repeatedOption_data();
    void repeatedOption();
    void startsFromTheWindowsStartup();
    void wideSummaryColumnsStayApart();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    QString project(const QString& name, const FormState& form) const;
    // The bytes a writer gives when nothing stands in its way.
    QByteArray reference(const QString& writer);

    // Held by pointer so that init() can replace the folder between rows.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCliFaults::init() {
    // Assigning the new folder destroys the old QTemporaryDir, which removes its directory with
    // everything the last row left in it.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Saves `form` in the temporary folder and returns the full path. A failed save ends the whole run
// through qFatal, since QVERIFY returns without a value and cannot be used in a function that
// returns one.
QString TestCliFaults::project(const QString& name, const FormState& form) const {
    QString file = path(name);
    QString message;
    if (!saveProjectFile(file, form, &message))
        qFatal("%s", qPrintable(message));
    return file;
}

// Runs the writer into a regular file of its own, named after it, such as reference-report. Any
// exit code but kStartupExit gives empty bytes, so callers check that the result is not empty
// before they trust a comparison with it.
QByteArray TestCliFaults::reference(const QString& writer) {
    const QString file = path(u"reference-"_s + writer);
    const CliResult result = runCli(writing(writer, file), dir_->path());
    if (result.exitCode != kStartupExit)
        return {};
    return contentsOf(file);
}

void TestCliFaults::fullDisk_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("defaultReport"); // the report goes to "natayej" in the working folder
    QTest::newRow("design --report") << u"report"_s << false;
    QTest::newRow("design, natayej") << u"report"_s << true;
    QTest::newRow("print --output") << u"print"_s << false;
    QTest::newRow("print --pdf") << u"pdf"_s << false;
}

void TestCliFaults::fullDisk() {
    // A file-size limit of 2 KB, SIGXFSZ ignored: every write past it fails as on a full disk.
    QFETCH(QString, writer);
    QFETCH(bool, defaultReport);
    const QString output = path(defaultReport ? u"natayej"_s : u"out"_s);
    // Written by the test process, which is not under the limit; only the program started below
    // is.
    writeFile(output, kEarlier);
    CliRun run;
    run.arguments = writing(writer, output);
    // Without --report the design writes natayej in its working folder, which is the path that
    // `output` already holds.
    if (defaultReport)
        run.arguments = QStringList{u"design"_s, fixture(u"startup"_s)};
    run.workingDirectory = dir_->path();
    run.fileSizeLimit = 2048;
    const CliResult result = runCli(run);

    QCOMPARE(result.exitCode, 2);
    QCOMPARE(contentsOf(output), kEarlier);
    // The message gives the absolute path, also for natayej, which was never named on the command
    // line.
    QVERIFY2(result.err.contains(QFileInfo(output).absoluteFilePath()), qPrintable(result.err));
    // The system's text for EFBIG, the error of a write past the file-size limit once the signal
    // is ignored.
    QVERIFY2(result.err.contains(u"File too large"_s), qPrintable(result.err));
    // The temporary file of the save is gone with it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(output).fileName()});
}

void TestCliFaults::fullFileSystem_data() {
    QTest::addColumn<QString>("writer");
    QTest::newRow("design --report") << u"report"_s;
    QTest::newRow("print --output") << u"print"_s;
    QTest::newRow("print --pdf") << u"pdf"_s;
}

void TestCliFaults::fullFileSystem() {
    QFETCH(QString, writer);
    const QString disk = path(u"disk"_s);
    TinyFileSystem tmpfs(disk, 16);
    if (!tmpfs.mounted())
        QSKIP("mounting a tiny tmpfs needs root");
    const QString output = disk + u"/out";
    // The earlier file has to be written before the disk is filled, or there would be no room for
    // it.
    writeFile(output, kEarlier);
    // Fill what is left, so that the next write finds no room.
    QFile filler(disk + u"/filler");
    // Unbuffered, so that each write goes to the file system and its failure shows in the return
    // value. A buffered QFile could take the 512 bytes into memory and report success.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // The loop has no body: it ends at the first write that stores nothing or returns -1.
    while (filler.write(QByteArray(512, 'x')) > 0) {
    }
    filler.close();

    // The working folder is outside the small disk, so the output is the one thing this run has to
    // put there.
    const CliResult result = runCli(writing(writer, output), dir_->path());
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(contentsOf(output), kEarlier);
    QVERIFY2(result.err.contains(output), qPrintable(result.err));
    // The listing is sorted by name and includes hidden files, so a leftover temporary file would
    // show as a third entry.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{u"filler"_s, u"out"_s}));
}

void TestCliFaults::specialTargets_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target"); // fifo, null, full
    QTest::addColumn<bool>("throughLink");
    // Five rows for each of three writers, fifteen in all. The row name starts with the writer, so
    // a failure tells which one it was.
    for (const QString& writer : {u"report"_s, u"print"_s, u"pdf"_s}) {
        QTest::newRow(qPrintable(writer + u" into a FIFO")) << writer << u"fifo"_s << false;
        QTest::newRow(qPrintable(writer + u" through a link to a FIFO")) << writer << u"fifo"_s << true;
        QTest::newRow(qPrintable(writer + u" into a null device")) << writer << u"null"_s << false;
        QTest::newRow(qPrintable(writer + u" into a full device")) << writer << u"full"_s << false;
        QTest::newRow(qPrintable(writer + u" through a link to a full device")) << writer << u"full"_s << true;
    }
    // The default report may be such a link too.
    QTest::newRow("natayej a link to a FIFO") << u"natayej"_s << u"fifo"_s << true;
    QTest::newRow("natayej a link to a full device") << u"natayej"_s << u"full"_s << true;
}

void TestCliFaults::specialTargets() {
    QFETCH(QString, writer);
    QFETCH(QString, target);
    QFETCH(bool, throughLink);
    const QString node = path(u"node"_s);
    // Any user can make a FIFO, while a device node needs root. The order of the conditions
    // matters: without root, no attempt is made to create the node.
    if (target == u"fifo") {
        QVERIFY(makeFifo(node));
    } else if (!runsAsRoot() || !makeDeviceNode(node, target == u"null" ? MemoryDevice::Null : MemoryDevice::Full)) {
        QSKIP("device nodes can be made only as root");
    }
    const bool defaultReport = writer == u"natayej";
    // For the default report the comparison comes from the report writer, since writing() would
    // take the name natayej for a PDF. The reference goes to a regular file, so the special target
    // is not touched yet.
    const QByteArray expected = reference(defaultReport ? u"report"_s : writer);
    QVERIFY(!expected.isEmpty());
    const QString output = path(defaultReport ? u"natayej"_s : u"out"_s);
    if (throughLink)
        QVERIFY(QFile::link(node, output));
    // The path the command is given: the link if there is one, otherwise the node itself.
    const QString named = throughLink ? output : node;

    // Opening a FIFO for writing waits until someone opens it for reading, so the reader has to
    // exist before the program starts. Device rows leave the pointer empty.
    std::unique_ptr<FifoReader> reader;
    if (target == u"fifo")
        reader = std::make_unique<FifoReader>(node);
    const CliResult result =
        runCli(defaultReport ? QStringList{u"design"_s, fixture(u"startup"_s)} : writing(writer, named), dir_->path());

    // A full device accepts the open and fails the write with ENOSPC, so the error comes only once
    // bytes are sent.
    if (target == u"full") {
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(u"No space left on device"_s), qPrintable(result.err));
    } else {
        // A FIFO and a null device count as ordinary targets: the exit code is that of the design,
        // not of the file.
        QCOMPARE(result.exitCode, kStartupExit);
        // The verdict's message of design; a printout shows none.
        QCOMPARE(result.messages().size(), writer == u"report" || defaultReport ? 1 : 0);
    }
    // A null device keeps nothing, so there are bytes to compare only for a FIFO.
    if (reader) {
        // For a PDF the size stands in for the content: with a reference of 20000 bytes, more than
        // 10000 must arrive, which catches output that was cut off early.
        const QByteArray got = reader->bytes();
        // A PDF carries its creation time; every other output is the same bytes.
        if (writer == u"pdf")
            QVERIFY(got.startsWith("%PDF-") && got.size() > expected.size() / 2);
        else
            QCOMPARE(got, expected);
    }
    // The node is still what it was, and the link still leads to it.
    QVERIFY(target == u"fifo" ? isFifo(node) : isCharacterDevice(node));
    if (throughLink)
        QCOMPARE(QFileInfo(output).symLinkTarget(), node);
}

void TestCliFaults::standardOutputAsTarget_data() {
    QTest::addColumn<QString>("writer");
    QTest::newRow("design --report -") << u"report"_s;
    QTest::newRow("print --output -") << u"print"_s;
}

void TestCliFaults::standardOutputAsTarget() {
    QFETCH(QString, writer);
    const QByteArray expected = reference(writer);
    QVERIFY(!expected.isEmpty());
    const CliResult result = runCli(writing(writer, u"-"_s), dir_->path());
    QCOMPARE(result.exitCode, kStartupExit);
    // The bytes are compared undecoded, so line ends and encoding must match those of the file
    // too.
    QCOMPARE(result.out, expected);
    // The dash must mean the stream and not a file of that name in the working folder.
    QVERIFY(!QFileInfo::exists(path(u"-"_s)));
}

void TestCliFaults::linksAndPermissions() {
    // A replaced report keeps its permissions; a link to it stays a link and leads to the new one.
    const QByteArray expected = reference(u"report"_s);
    const QString report = path(u"report.txt"_s);
    const QString link = path(u"latest"_s);
    writeFile(report, kEarlier);
    // Read and write for the owner and read for the group, without rights for others: a mode that
    // a newly created file would not normally have, so keeping it is visible.
    QVERIFY(QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Read back from disk instead of built from the flags above, because Qt also reports the
    // rights of the current user, which were not set there.
    const QString before = permissionsOf(report);
    QVERIFY(QFile::link(report, link));

    // The report is written through the link, so both promises are tested by one run.
    QCOMPARE(runCli(writing(u"report"_s, link), dir_->path()).exitCode, kStartupExit);
    QCOMPARE(contentsOf(report), expected);
    QCOMPARE(permissionsOf(report), before);
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestCliFaults::boundedProject_data() {
    QTest::addColumn<QString>("source"); // fifo, endless fifo, zero device
    QTest::addColumn<int>("exitCode");
    // A source that is not a regular file is accepted as long as it ends; the other two rows have
    // no end.
    QTest::newRow("a whole project through a FIFO") << u"fifo"_s << kStartupExit;
    QTest::newRow("endless lines through a FIFO") << u"endless"_s << 2;
    // A zero device delivers bytes without any line break, so a limit on the number of lines alone
    // would not stop the reading.
    QTest::newRow("a zero device") << u"zero"_s << 2;
}

void TestCliFaults::boundedProject() {
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    const QString node = path(u"project.plx"_s);
    std::unique_ptr<FifoWriter> writer;
    if (source == u"zero") {
        if (!runsAsRoot() || !makeDeviceNode(node, MemoryDevice::Zero))
            QSKIP("device nodes can be made only as root");
    } else {
        QVERIFY(makeFifo(node));
        // The last argument makes the writer repeat its text without end. The repeated line is a
        // number, so the single lines look like project data and the amount is what has to be
        // refused.
        writer = std::make_unique<FifoWriter>(node, source == u"fifo" ? contentsOf(fixture(u"startup"_s)) : "4.0\r\n",
                                              source == u"endless");
    }
    const CliResult result = runCli({u"design"_s, node}, dir_->path());
    QCOMPARE(result.exitCode, exitCode);
    // Both endless sources end in the same single message about the size, and no report is
    // started.
    if (exitCode == 2) {
        QCOMPARE(result.messages().size(), 1);
        QVERIFY2(result.err.contains(u"بزرگتر از آن است که فايل پروژه باشد"_s), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(path(u"natayej"_s)));
    }
}

void TestCliFaults::printExitCodes_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("written");
    // The three sections are one entry of the list, separated by commas, as the command line
    // expects them.
    const QStringList all{u"--sections"_s, u"input,elastic,ultimate"_s};
    const QStringList elastic{u"--sections"_s, u"elastic"_s};
    const QStringList ultimate{u"--sections"_s, u"ultimate"_s};
    const QStringList input{u"--sections"_s, u"input"_s};
    QTest::newRow("every check passes") << u"acceptable"_s << all << 0 << true;
    QTest::newRow("section checks fail") << u"startup"_s << elastic << 1 << true;
    QTest::newRow("section checks fail, ultimate only") << u"startup"_s << ultimate << 1 << true;
    QTest::newRow("input data alone") << u"startup"_s << input << 0 << true;
    QTest::newRow("elastic stresses fail") << u"elastic-fails"_s << elastic << 1 << true;
    QTest::newRow("elastic and ultimate fail, ultimate only") << u"elastic-fails"_s << ultimate << 1 << true;
    QTest::newRow("node spacing beyond the limit") << u"node-spacing-beyond-limit"_s << all << 4 << true;
    QTest::newRow("refused input") << u"slab-too-thin"_s << all << 3 << false;
    // The dead load of this row is 1e308, close to the largest double of about 1.8e308, so
    // multiplying it even by 2 overflows to infinity.
    QTest::newRow("a value that cannot be computed") << u"huge-dead-load"_s << elastic << 3 << false;
    QTest::newRow("a value that cannot be computed, ultimate") << u"huge-dead-load"_s << ultimate << 3 << false;
    // The counterpart of the rows above: a large value that can still be computed gets an ordinary
    // verdict and a written printout.
    QTest::newRow("a dead load of 99999.95 is designed") << u"heavy-dead-load"_s << elastic << 1 << true;
    QTest::newRow("nothing chosen") << u"startup"_s << QStringList{u"--sections"_s, QString()} << 2 << false;
    QTest::newRow("PDF, every check passes") << u"acceptable"_s << all + QStringList{u"--pdf"_s} << 0 << true;
    QTest::newRow("PDF, section checks fail") << u"startup"_s << elastic + QStringList{u"--pdf"_s} << 1 << true;
    QTest::newRow("PDF, a value that cannot be computed")
        << u"huge-dead-load"_s << elastic + QStringList{u"--pdf"_s} << 3 << false;
}

void TestCliFaults::printExitCodes() {
    QFETCH(QString, project);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(bool, written);
    QString projectPath = fixture(project);
    // These two names stand for projects made here from the start-up form with one field changed;
    // the fixture path set above is replaced.
    if (project == u"huge-dead-load" || project == u"heavy-dead-load") {
        FormState form = FormState::startup();
        form.text(Field::DeadLoad) = project == u"huge-dead-load" ? u"1e308"_s : u"99999.95"_s;
        // The fetched column `project` hides the method of the same name, hence this->.
        projectPath = this->project(project + u".plx", form);
    }
    const QString output = path(u"tables"_s);
    // With the earlier text in place, the one comparison below covers both outcomes: the file has
    // changed exactly when a printout was expected.
    writeFile(output, kEarlier);
    const CliResult result =
        runCli(QStringList{u"print"_s, projectPath, u"--output"_s, output} + options, dir_->path());
    QCOMPARE(result.exitCode, exitCode);
    const QByteArray bytes = contentsOf(output);
    QCOMPARE(bytes != kEarlier, written);
    // contains() compares whole entries, so this runs for rows whose list is "elastic" alone, not
    // for "input,elastic,ultimate". A PDF is left out because it cannot be read as lines of text.
    if (written && !options.contains(u"--pdf"_s) && options.contains(u"elastic"_s)) {
        // A printout that is written is whole: its design section runs to the slab and ties.
        const QStringList lines = codepage::decodeLines(bytes);
        QVERIFY(lines.contains(u"تعداد کلافها حداقل برابر 1 ميباشد"_s));
    }
}

void TestCliFaults::outputNamesProject_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("way"); // the project itself, a link to it, a hard link
    // Three commands in three ways give nine rows; the one after the loop adds the collision with
    // the default report name.
    for (const QString& command : {u"design"_s, u"print"_s, u"pdf"_s})
        for (const QString& way : {u"same name"_s, u"link"_s, u"hard link"_s})
            QTest::newRow(qPrintable(command + u", " + way)) << command << way;
    // No output is named here: the clash comes from the default report, which has the same name as
    // the project.
    QTest::newRow("design, a project named natayej") << u"natayej"_s << u"same name"_s;
}

void TestCliFaults::outputNamesProject() {
    QFETCH(QString, command);
    QFETCH(QString, way);
    // Each row saves its own copy in the temporary folder, so a run that did overwrite the project
    // would not damage a fixture.
    const QString project = this->project(command == u"natayej" ? u"natayej"_s : u"beam.plx"_s, FormState::startup());
    const QByteArray before = contentsOf(project);
    QString output = project;
    if (way == u"link") {
        output = path(u"link.plx"_s);
        QVERIFY(QFile::link(project, output));
    } else if (way == u"hard link") {
        // A hard link is a second name for the same file. Neither comparing paths nor following
        // links reveals that, so the program has to compare the files themselves.
        output = path(u"hard.plx"_s);
        // QFile::link makes a symbolic link on Unix, so the system call is used directly.
        QVERIFY(::link(QFile::encodeName(project).constData(), QFile::encodeName(output).constData()) == 0);
    }
    QStringList arguments;
    // The project is given by its bare name, as someone working in that folder would; the working
    // folder of the run makes it the same file.
    if (command == u"natayej")
        arguments = {u"design"_s, u"natayej"_s};
    else if (command == u"design")
        arguments = {u"design"_s, project, u"--report"_s, output};
    else
        arguments = {u"print"_s, project, u"--output"_s, output, u"--sections"_s, u"input"_s};
    if (command == u"pdf")
        arguments << u"--pdf"_s;

    const CliResult result = runCli(arguments, dir_->path());
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(u"is the project file itself"_s), qPrintable(result.err));
    // Being refused is not enough: the project must still hold the bytes it had before the run.
    QCOMPARE(contentsOf(project), before);
}

void TestCliFaults::standardOutputErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardOutput"); // closed, full device, limited file
    const QString startup = fixture(u"startup"_s);
    QTest::newRow("design --summary, output closed")
        << QStringList{u"design"_s, startup, u"--summary"_s} << u"closed"_s;
    QTest::newRow("size --json, output closed") << QStringList{u"size"_s, startup, u"--json"_s} << u"closed"_s;
    QTest::newRow("size --json into a full device") << QStringList{u"size"_s, startup, u"--json"_s} << u"full"_s;
    // The answer has to be longer than the 4096 bytes allowed below, or the write would not fail;
    // --top 200 makes it long.
    QTest::newRow("size --json --top 200 onto a full disk")
        << QStringList{u"size"_s, startup, u"--json"_s, u"--top"_s, u"200"_s} << u"limited"_s;
    QTest::newRow("design --report - onto a full disk")
        << QStringList{u"design"_s, startup, u"--report"_s, u"-"_s} << u"limited"_s;
    // Help is output like any other: if it cannot be written, the code is 2 and not 0.
    QTest::newRow("--help, output closed") << QStringList{u"--help"_s} << u"closed"_s;
}

void TestCliFaults::standardOutputErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardOutput);
    CliRun run;
    run.arguments = arguments;
    run.workingDirectory = dir_->path();
    if (standardOutput == u"closed") {
        run.closeStandardOutput = true;
    } else if (standardOutput == u"full") {
        run.standardOutputFile = path(u"full"_s);
        // The node is made in the temporary folder, so the test does not depend on the system's
        // own device files.
        if (!runsAsRoot() || !makeDeviceNode(run.standardOutputFile, MemoryDevice::Full))
            QSKIP("device nodes can be made only as root");
    } else {
        run.standardOutputFile = path(u"out.json"_s);
        // The limit applies to the file that receives standard output and so plays the part of a
        // full disk.
        run.fileSizeLimit = 4096;
    }
    const CliResult result = runCli(run);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(!result.err.isEmpty(), "a failed write to standard output is said on standard error");
    // What reached a limited file is never taken for a whole answer.
    if (standardOutput == u"limited")
        QVERIFY(QFileInfo(run.standardOutputFile).size() <= 4096);
}

void TestCliFaults::brokenPipeEndsQuietly() {
    CliRun run;
    run.arguments = QStringList{u"size"_s, fixture(u"startup"_s), u"--json"_s, u"--top"_s, u"100000"_s};
    run.workingDirectory = dir_->path();
    run.brokenPipe = true;
    const CliResult result = runCli(run);
    // Two endings are accepted: SIGPIPE ends the process, which counts as crashed, or the failed
    // write is noticed and gives exit code 2.
    QVERIFY(result.crashed || result.exitCode == 2);
    // In either case nothing is said, since a reader that closes the pipe early, as head does, is
    // no error worth a message.
    QCOMPARE(result.err, QString());
}

// What each command writes to standard output, or to FILE given as `target` ("" for none).
QStringList toStandardOutput(const QString& command, const QString& target) {
    const QString startup = fixture(u"startup"_s);
    // With no target the table goes to standard output by itself; with one, it is passed through
    // --output.
    if (command == u"table") {
        QStringList arguments{u"table"_s, startup, u"--spans"_s, u"3:4:1"_s, u"--live"_s, u"200"_s};
        return target.isEmpty() ? arguments : arguments + QStringList{u"--output"_s, target};
    }
    // Print has no form without --output, so the tables never ask for it with an empty target.
    if (command == u"print")
        return {u"print"_s, startup, u"--output"_s, target, u"--sections"_s, u"input,elastic"_s};
    // A design writes its report to a file by default, so without a target --summary is what puts
    // something on standard output.
    if (command == u"design")
        return target.isEmpty() ? QStringList{u"design"_s, startup, u"--summary"_s}
                                : QStringList{u"design"_s, startup, u"--report"_s, target};
    // Here the summary and the report both head for standard output, so two kinds of output meet
    // the closed stream.
    if (command == u"design --summary")
        return {u"design"_s, startup, u"--summary"_s, u"--report"_s, target};
    // For size and vibration the name is the command itself, and the target is not used.
    return {command, startup};
}

void TestCliFaults::closedStandardOutput_data() {
    // Standard output closed by the caller: whatever names it, a command that must write there
    // ends with exit code 2 and says so, and no file takes the stream's place.
    QTest::addColumn<QStringList>("arguments");
    // Four commands for each of two names of the stream, then four that write to it by default:
    // twelve rows.
    for (const QString& target : {u"-"_s, u"/dev/stdout"_s}) {
        for (const QString& command : {u"table"_s, u"print"_s, u"design"_s, u"design --summary"_s})
            QTest::newRow(qPrintable(command + u" into " + target)) << toStandardOutput(command, target);
    }
    for (const QString& command : {u"table"_s, u"design"_s, u"size"_s, u"vibration"_s})
        QTest::newRow(qPrintable(command + u" onto standard output")) << toStandardOutput(command, QString());
}

void TestCliFaults::closedStandardOutput() {
    QFETCH(QStringList, arguments);
    CliRun run;
    run.arguments = arguments;
    run.workingDirectory = dir_->path();
    // A process started without descriptor 1 gets that number for the next file it opens, and
    // output meant for the stream could then land in that file. The listing at the end would show
    // such a file.
    run.closeStandardOutput = true;
    const CliResult result = runCli(run);
    QCOMPARE(result.exitCode, 2);
    // The system's text for EBADF, the error of a write to a closed descriptor.
    QVERIFY2(result.err.contains(u"Bad file descriptor"_s), qPrintable(result.err));
    // Only a design's own report, where no other is named, is left in the working folder.
    QStringList left = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(u"natayej"_s);
    // A file named "-" would be found here too, so the dash is also checked not to have become a
    // file name.
    QCOMPARE(left, QStringList());
}

void TestCliFaults::standardOutputByItsName_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("table") << u"table"_s;
    QTest::newRow("print") << u"print"_s;
    QTest::newRow("design --report") << u"design"_s;
}

void TestCliFaults::standardOutputByItsName() {
    // Standard output into a file, named /dev/stdout: the same bytes as "-" gives, through the stream.
    QFETCH(QString, command);
    // The run with "-" comes first and supplies the expected bytes and exit code; nothing about
    // the content is fixed in this test.
    const CliResult dash = runCli(toStandardOutput(command, u"-"_s), dir_->path());
    CliRun run;
    run.arguments = toStandardOutput(command, u"/dev/stdout"_s);
    run.workingDirectory = dir_->path();
    run.standardOutputFile = path(u"captured"_s);
    const CliResult named = runCli(run);
    QCOMPARE(named.exitCode, dash.exitCode);
    // Without this, two runs that both wrote nothing would compare as equal.
    QVERIFY(!dash.out.isEmpty());
    QCOMPARE(contentsOf(run.standardOutputFile), dash.out);
}

void TestCliFaults::help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command"); // the command whose own help it is; none for the usage
    const QString startup = fixture(u"startup"_s);
    QTest::newRow("--help") << QStringList{u"--help"_s} << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << QString();
    QTest::newRow("design -h") << QStringList{u"design"_s, u"-h"_s} << u"design"_s;
    // Help is asked for after a complete print command. The listing in help() shows that the
    // command was not carried out: no file x may appear.
    QTest::newRow("after the project") << QStringList{u"print"_s, startup, u"--output"_s, u"x"_s, u"--help"_s}
                                       << u"print"_s;
    QTest::newRow("size --json -h") << QStringList{u"size"_s, startup, u"--json"_s, u"-h"_s} << u"size"_s;
    // The request for help wins over the unknown command, so the code is 0 and not 2.
    QTest::newRow("with an unknown command") << QStringList{u"build"_s, u"--help"_s} << QString();
    QTest::newRow("help table") << QStringList{u"help"_s, u"table"_s} << u"table"_s;
    QTest::newRow("help alone") << QStringList{u"help"_s} << QString();
}

void TestCliFaults::help() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    const CliResult result = runCli(arguments, dir_->path());
    QCOMPARE(result.exitCode, 0);
    if (command.isEmpty()) {
        QVERIFY(result.out.startsWith("usage:\n"));
        // One usage text: every command is in it.
        for (const char* name : {"planox-cli design", "planox-cli print", "planox-cli size"})
            QVERIFY2(result.out.contains(name), name);
    } else {
        // The command's own help: its usage line, then a line for each option.
        QVERIFY2(result.out.startsWith(QByteArray("usage: planox-cli " + command.toUtf8() + ' ')),
                 result.out.constData());
        // A command's own help must not run on into the general usage text; the line of another
        // command serves as the sign of that.
        QVERIFY(!result.out.contains("planox-cli vibration") || command == u"vibration");
    }
    // Help that was asked for belongs on standard output, so it can be piped; standard error stays
    // empty.
    QCOMPARE(result.err, QString());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestCliFaults::repeatedOption_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString startup = fixture(u"startup"_s);
    QTest::newRow("--report twice") << QStringList{u"design"_s, startup, u"--report"_s, u"a"_s, u"--report"_s, u"b"_s};
    // An option without a value is refused when repeated as well, although the second one would
    // change nothing.
    QTest::newRow("--summary twice") << QStringList{u"design"_s, startup, u"--summary"_s, u"--summary"_s};
    QTest::newRow("--output twice") << QStringList{u"print"_s, startup, u"--output"_s, u"a"_s, u"--output"_s, u"b"_s};
    QTest::newRow("--top twice") << QStringList{u"size"_s, startup, u"--top"_s, u"1"_s, u"--top"_s, u"2"_s};
}

void TestCliFaults::repeatedOption() {
    QFETCH(QStringList, arguments);
    const CliResult result = runCli(arguments, dir_->path());
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(u"given twice"_s), qPrintable(result.err));
    QVERIFY(result.err.contains(u"usage:"_s));
    // The arguments are refused before any work starts: neither a nor b is created, nor the
    // natayej that the --summary row would otherwise leave.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestCliFaults::startsFromTheWindowsStartup() {
    // No angle selected keeps the angle the list loaded at start-up, as in the window.
    FormState none = FormState::startup();
    // -1 is the index of a list with no selection.
    none.selection(List::Angle) = -1;
    const QString withoutAngle = project(u"no-angle.plx"_s, none);
    const QString reportOfNone = path(u"none"_s);
    const QString reportOfFirst = path(u"first"_s);
    QCOMPARE(runCli({u"design"_s, withoutAngle, u"--report"_s, reportOfNone}, dir_->path()).exitCode, kStartupExit);
    QCOMPARE(runCli({u"design"_s, fixture(u"startup"_s), u"--report"_s, reportOfFirst}, dir_->path()).exitCode,
             kStartupExit);
    // The two reports must match byte for byte, which holds only if the missing choice was
    // replaced by the angle of the start-up project.
    QCOMPARE(contentsOf(reportOfNone), contentsOf(reportOfFirst));
}

void TestCliFaults::wideSummaryColumnsStayApart() {
    // A concrete so weak that the ultimate capacity comes out far below zero.
    FormState form = FormState::startup();
    // The aim is a number wider than its column, to show that neighbouring columns do not run
    // together.
    form.text(Field::ConcreteStrength) = u"0.1"_s;
    const CliResult result = runCli({u"design"_s, project(u"weak.plx"_s, form), u"--summary"_s}, dir_->path());
    QCOMPARE(result.exitCode, kStartupExit);
    // Empty parts are dropped, so the final line feed does not count as a row.
    QStringList rows = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
    // The fourteen checks, the line before the estimates and the two estimates.
    QCOMPARE(rows.size(), 18);
    // Row 0 is the heading, rows 1 to 14 are the checks, row 15 is this line and rows 16 and 17
    // are the estimates: 18 in all.
    QVERIFY(rows[15].startsWith(u"estimates"_s));
    // The line has no numeric columns, so it has to go before the loop that expects numbers in
    // each remaining row.
    rows.removeAt(15);
    for (const QString& row : rows.mid(1)) {
        const QStringList fields = row.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 5, qPrintable(row));
        for (int i = 0; i < 3; ++i) {
            bool number = false;
            fields[i].toDouble(&number);
            QVERIFY2(number, qPrintable(row));
        }
    }
    // Removing row 15 did not move the rows before it, so this is still the last of the fourteen
    // checks.
    QVERIFY(rows[14].contains(u"FAIL"_s));
    // Eleven characters with sign and decimals, printed in full and not cut to fit the column.
    QVERIFY(rows[14].contains(u"-6380489.14"_s));
}

// A QCoreApplication is enough here, also for the PDF cases, because the printing happens in the
// program that is started and not in the test.
QTEST_GUILESS_MAIN(TestCliFaults)
#include "tst_clifaults.moc"
