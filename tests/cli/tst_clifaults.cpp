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

namespace {

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

const QByteArray kEarlier = "a file an earlier run left here\r\n";

// The arguments of a command that writes `output`, for the cases that try every writer.
QStringList writing(const QString& writer, const QString& output) {
    const QString project = fixture(u"startup"_qs);
    if (writer == u"report")
        return {u"design"_qs, project, u"--report"_qs, output};
    if (writer == u"print")
        return {u"print"_qs, project, u"--output"_qs, output, u"--sections"_qs, u"input,elastic,ultimate"_qs};
    return {u"print"_qs, project, u"--output"_qs, output, u"--sections"_qs, u"input,elastic,ultimate"_qs, u"--pdf"_qs};
}

// What each writer exits with on the start-up joist, whose section checks fail.
constexpr int kStartupExit = 1;

QString permissionsOf(const QString& path) { return QString::number(int(QFileInfo(path).permissions()), 16); }

} // namespace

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

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCliFaults::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString TestCliFaults::project(const QString& name, const FormState& form) const {
    const QString file = path(name);
    QString message;
    if (!saveProjectFile(file, form, &message))
        qFatal("%s", qPrintable(message));
    return file;
}

QByteArray TestCliFaults::reference(const QString& writer) {
    const QString file = path(u"reference-"_qs + writer);
    const CliResult result = runCli(writing(writer, file), dir_->path());
    if (result.exitCode != kStartupExit)
        return {};
    return contentsOf(file);
}

void TestCliFaults::fullDisk_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("defaultReport"); // the report goes to "natayej" in the working folder
    QTest::newRow("design --report") << u"report"_qs << false;
    QTest::newRow("design, natayej") << u"report"_qs << true;
    QTest::newRow("print --output") << u"print"_qs << false;
    QTest::newRow("print --pdf") << u"pdf"_qs << false;
}

void TestCliFaults::fullDisk() {
    // A file-size limit of 2 KB, SIGXFSZ ignored: every write past it fails as on a full disk.
    QFETCH(QString, writer);
    QFETCH(bool, defaultReport);
    const QString output = path(defaultReport ? u"natayej"_qs : u"out"_qs);
    writeFile(output, kEarlier);
    CliRun run;
    run.arguments = writing(writer, output);
    if (defaultReport)
        run.arguments = QStringList{u"design"_qs, fixture(u"startup"_qs)};
    run.workingDirectory = dir_->path();
    run.fileSizeLimit = 2048;
    const CliResult result = runCli(run);

    QCOMPARE(result.exitCode, 2);
    QCOMPARE(contentsOf(output), kEarlier);
    QVERIFY2(result.err.contains(QFileInfo(output).absoluteFilePath()), qPrintable(result.err));
    QVERIFY2(result.err.contains(u"File too large"_qs), qPrintable(result.err));
    // The temporary file of the save is gone with it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(output).fileName()});
}

void TestCliFaults::fullFileSystem_data() {
    QTest::addColumn<QString>("writer");
    QTest::newRow("design --report") << u"report"_qs;
    QTest::newRow("print --output") << u"print"_qs;
    QTest::newRow("print --pdf") << u"pdf"_qs;
}

void TestCliFaults::fullFileSystem() {
    QFETCH(QString, writer);
    const QString disk = path(u"disk"_qs);
    TinyFileSystem tmpfs(disk, 16);
    if (!tmpfs.mounted())
        QSKIP("mounting a tiny tmpfs needs root");
    const QString output = disk + u"/out";
    writeFile(output, kEarlier);
    // Fill what is left, so that the next write finds no room.
    QFile filler(disk + u"/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(512, 'x')) > 0) {
    }
    filler.close();

    const CliResult result = runCli(writing(writer, output), dir_->path());
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(contentsOf(output), kEarlier);
    QVERIFY2(result.err.contains(output), qPrintable(result.err));
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{u"filler"_qs, u"out"_qs}));
}

void TestCliFaults::specialTargets_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("target"); // fifo, null, full
    QTest::addColumn<bool>("throughLink");
    for (const QString& writer : {u"report"_qs, u"print"_qs, u"pdf"_qs}) {
        QTest::newRow(qPrintable(writer + u" into a FIFO")) << writer << u"fifo"_qs << false;
        QTest::newRow(qPrintable(writer + u" through a link to a FIFO")) << writer << u"fifo"_qs << true;
        QTest::newRow(qPrintable(writer + u" into a null device")) << writer << u"null"_qs << false;
        QTest::newRow(qPrintable(writer + u" into a full device")) << writer << u"full"_qs << false;
        QTest::newRow(qPrintable(writer + u" through a link to a full device")) << writer << u"full"_qs << true;
    }
    // The default report may be such a link too.
    QTest::newRow("natayej a link to a FIFO") << u"natayej"_qs << u"fifo"_qs << true;
    QTest::newRow("natayej a link to a full device") << u"natayej"_qs << u"full"_qs << true;
}

void TestCliFaults::specialTargets() {
    QFETCH(QString, writer);
    QFETCH(QString, target);
    QFETCH(bool, throughLink);
    const QString node = path(u"node"_qs);
    if (target == u"fifo") {
        QVERIFY(makeFifo(node));
    } else if (!runsAsRoot() || !makeDeviceNode(node, target == u"null" ? MemoryDevice::Null : MemoryDevice::Full)) {
        QSKIP("device nodes can be made only as root");
    }
    const bool defaultReport = writer == u"natayej";
    const QByteArray expected = reference(defaultReport ? u"report"_qs : writer);
    QVERIFY(!expected.isEmpty());
    const QString output = path(defaultReport ? u"natayej"_qs : u"out"_qs);
    if (throughLink)
        QVERIFY(QFile::link(node, output));
    const QString named = throughLink ? output : node;

    std::unique_ptr<FifoReader> reader;
    if (target == u"fifo")
        reader = std::make_unique<FifoReader>(node);
    const CliResult result = runCli(
        defaultReport ? QStringList{u"design"_qs, fixture(u"startup"_qs)} : writing(writer, named), dir_->path());

    if (target == u"full") {
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(u"No space left on device"_qs), qPrintable(result.err));
    } else {
        QCOMPARE(result.exitCode, kStartupExit);
        // The verdict's message of design; a printout shows none.
        QCOMPARE(result.messages().size(), writer == u"report" || defaultReport ? 1 : 0);
    }
    if (reader) {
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
    QTest::newRow("design --report -") << u"report"_qs;
    QTest::newRow("print --output -") << u"print"_qs;
}

void TestCliFaults::standardOutputAsTarget() {
    QFETCH(QString, writer);
    const QByteArray expected = reference(writer);
    QVERIFY(!expected.isEmpty());
    const CliResult result = runCli(writing(writer, u"-"_qs), dir_->path());
    QCOMPARE(result.exitCode, kStartupExit);
    QCOMPARE(result.out, expected);
    QVERIFY(!QFileInfo::exists(path(u"-"_qs)));
}

void TestCliFaults::linksAndPermissions() {
    // A replaced report keeps its permissions; a link to it stays a link and leads to the new one.
    const QByteArray expected = reference(u"report"_qs);
    const QString report = path(u"report.txt"_qs);
    const QString link = path(u"latest"_qs);
    writeFile(report, kEarlier);
    QVERIFY(QFile::setPermissions(report, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString before = permissionsOf(report);
    QVERIFY(QFile::link(report, link));

    QCOMPARE(runCli(writing(u"report"_qs, link), dir_->path()).exitCode, kStartupExit);
    QCOMPARE(contentsOf(report), expected);
    QCOMPARE(permissionsOf(report), before);
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestCliFaults::boundedProject_data() {
    QTest::addColumn<QString>("source"); // fifo, endless fifo, zero device
    QTest::addColumn<int>("exitCode");
    QTest::newRow("a whole project through a FIFO") << u"fifo"_qs << kStartupExit;
    QTest::newRow("endless lines through a FIFO") << u"endless"_qs << 2;
    QTest::newRow("a zero device") << u"zero"_qs << 2;
}

void TestCliFaults::boundedProject() {
    QFETCH(QString, source);
    QFETCH(int, exitCode);
    const QString node = path(u"project.plx"_qs);
    std::unique_ptr<FifoWriter> writer;
    if (source == u"zero") {
        if (!runsAsRoot() || !makeDeviceNode(node, MemoryDevice::Zero))
            QSKIP("device nodes can be made only as root");
    } else {
        QVERIFY(makeFifo(node));
        writer = std::make_unique<FifoWriter>(node, source == u"fifo" ? contentsOf(fixture(u"startup"_qs)) : "4.0\r\n",
                                              source == u"endless");
    }
    const CliResult result = runCli({u"design"_qs, node}, dir_->path());
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 2) {
        QCOMPARE(result.messages().size(), 1);
        QVERIFY2(result.err.contains(u"بزرگتر از آن است که فايل پروژه باشد"_qs), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(path(u"natayej"_qs)));
    }
}

void TestCliFaults::printExitCodes_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("written");
    const QStringList all{u"--sections"_qs, u"input,elastic,ultimate"_qs};
    const QStringList elastic{u"--sections"_qs, u"elastic"_qs};
    const QStringList ultimate{u"--sections"_qs, u"ultimate"_qs};
    const QStringList input{u"--sections"_qs, u"input"_qs};
    QTest::newRow("every check passes") << u"acceptable"_qs << all << 0 << true;
    QTest::newRow("section checks fail") << u"startup"_qs << elastic << 1 << true;
    QTest::newRow("section checks fail, ultimate only") << u"startup"_qs << ultimate << 1 << true;
    QTest::newRow("input data alone") << u"startup"_qs << input << 0 << true;
    QTest::newRow("elastic stresses fail") << u"elastic-fails"_qs << elastic << 1 << true;
    QTest::newRow("elastic and ultimate fail, ultimate only") << u"elastic-fails"_qs << ultimate << 1 << true;
    QTest::newRow("node spacing beyond the limit") << u"node-spacing-beyond-limit"_qs << all << 4 << true;
    QTest::newRow("refused input") << u"slab-too-thin"_qs << all << 3 << false;
    QTest::newRow("a value that cannot be computed") << u"huge-dead-load"_qs << elastic << 3 << false;
    QTest::newRow("a value that cannot be computed, ultimate") << u"huge-dead-load"_qs << ultimate << 3 << false;
    QTest::newRow("a dead load of 99999.95 is designed") << u"heavy-dead-load"_qs << elastic << 1 << true;
    QTest::newRow("nothing chosen") << u"startup"_qs << QStringList{u"--sections"_qs, QString()} << 2 << false;
    QTest::newRow("PDF, every check passes") << u"acceptable"_qs << all + QStringList{u"--pdf"_qs} << 0 << true;
    QTest::newRow("PDF, section checks fail") << u"startup"_qs << elastic + QStringList{u"--pdf"_qs} << 1 << true;
    QTest::newRow("PDF, a value that cannot be computed")
        << u"huge-dead-load"_qs << elastic + QStringList{u"--pdf"_qs} << 3 << false;
}

void TestCliFaults::printExitCodes() {
    QFETCH(QString, project);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(bool, written);
    QString projectPath = fixture(project);
    if (project == u"huge-dead-load" || project == u"heavy-dead-load") {
        FormState form = FormState::startup();
        form.text(Field::DeadLoad) = project == u"huge-dead-load" ? u"1e308"_qs : u"99999.95"_qs;
        projectPath = this->project(project + u".plx", form);
    }
    const QString output = path(u"tables"_qs);
    writeFile(output, kEarlier);
    const CliResult result =
        runCli(QStringList{u"print"_qs, projectPath, u"--output"_qs, output} + options, dir_->path());
    QCOMPARE(result.exitCode, exitCode);
    const QByteArray bytes = contentsOf(output);
    QCOMPARE(bytes != kEarlier, written);
    if (written && !options.contains(u"--pdf"_qs) && options.contains(u"elastic"_qs)) {
        // A printout that is written is whole: its design section runs to the slab and ties.
        const QStringList lines = codepage::decodeLines(bytes);
        QVERIFY(lines.contains(u"تعداد کلافها حداقل برابر 1 ميباشد"_qs));
    }
}

void TestCliFaults::outputNamesProject_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("way"); // the project itself, a link to it, a hard link
    for (const QString& command : {u"design"_qs, u"print"_qs, u"pdf"_qs})
        for (const QString& way : {u"same name"_qs, u"link"_qs, u"hard link"_qs})
            QTest::newRow(qPrintable(command + u", " + way)) << command << way;
    QTest::newRow("design, a project named natayej") << u"natayej"_qs << u"same name"_qs;
}

void TestCliFaults::outputNamesProject() {
    QFETCH(QString, command);
    QFETCH(QString, way);
    const QString project = this->project(command == u"natayej" ? u"natayej"_qs : u"beam.plx"_qs, FormState::startup());
    const QByteArray before = contentsOf(project);
    QString output = project;
    if (way == u"link") {
        output = path(u"link.plx"_qs);
        QVERIFY(QFile::link(project, output));
    } else if (way == u"hard link") {
        output = path(u"hard.plx"_qs);
        QVERIFY(::link(QFile::encodeName(project).constData(), QFile::encodeName(output).constData()) == 0);
    }
    QStringList arguments;
    if (command == u"natayej")
        arguments = {u"design"_qs, u"natayej"_qs};
    else if (command == u"design")
        arguments = {u"design"_qs, project, u"--report"_qs, output};
    else
        arguments = {u"print"_qs, project, u"--output"_qs, output, u"--sections"_qs, u"input"_qs};
    if (command == u"pdf")
        arguments << u"--pdf"_qs;

    const CliResult result = runCli(arguments, dir_->path());
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(u"is the project file itself"_qs), qPrintable(result.err));
    QCOMPARE(contentsOf(project), before);
}

void TestCliFaults::standardOutputErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardOutput"); // closed, full device, limited file
    const QString startup = fixture(u"startup"_qs);
    QTest::newRow("design --summary, output closed")
        << QStringList{u"design"_qs, startup, u"--summary"_qs} << u"closed"_qs;
    QTest::newRow("size --json, output closed") << QStringList{u"size"_qs, startup, u"--json"_qs} << u"closed"_qs;
    QTest::newRow("size --json into a full device") << QStringList{u"size"_qs, startup, u"--json"_qs} << u"full"_qs;
    QTest::newRow("size --json --top 200 onto a full disk")
        << QStringList{u"size"_qs, startup, u"--json"_qs, u"--top"_qs, u"200"_qs} << u"limited"_qs;
    QTest::newRow("design --report - onto a full disk")
        << QStringList{u"design"_qs, startup, u"--report"_qs, u"-"_qs} << u"limited"_qs;
    QTest::newRow("--help, output closed") << QStringList{u"--help"_qs} << u"closed"_qs;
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
        run.standardOutputFile = path(u"full"_qs);
        if (!runsAsRoot() || !makeDeviceNode(run.standardOutputFile, MemoryDevice::Full))
            QSKIP("device nodes can be made only as root");
    } else {
        run.standardOutputFile = path(u"out.json"_qs);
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
    run.arguments = QStringList{u"size"_qs, fixture(u"startup"_qs), u"--json"_qs, u"--top"_qs, u"100000"_qs};
    run.workingDirectory = dir_->path();
    run.brokenPipe = true;
    const CliResult result = runCli(run);
    QVERIFY(result.crashed || result.exitCode == 2);
    QCOMPARE(result.err, QString());
}

void TestCliFaults::help_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString startup = fixture(u"startup"_qs);
    QTest::newRow("--help") << QStringList{u"--help"_qs};
    QTest::newRow("-h") << QStringList{u"-h"_qs};
    QTest::newRow("design -h") << QStringList{u"design"_qs, u"-h"_qs};
    QTest::newRow("after the project") << QStringList{u"print"_qs, startup, u"--output"_qs, u"x"_qs, u"--help"_qs};
    QTest::newRow("size --json -h") << QStringList{u"size"_qs, startup, u"--json"_qs, u"-h"_qs};
    QTest::newRow("with an unknown command") << QStringList{u"build"_qs, u"--help"_qs};
}

void TestCliFaults::help() {
    QFETCH(QStringList, arguments);
    const CliResult result = runCli(arguments, dir_->path());
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith("usage:\n"));
    // One usage text: every command is in it.
    for (const char* command : {"planox-cli design", "planox-cli print", "planox-cli size"})
        QVERIFY2(result.out.contains(command), command);
    QCOMPARE(result.err, QString());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestCliFaults::repeatedOption_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString startup = fixture(u"startup"_qs);
    QTest::newRow("--report twice") << QStringList{u"design"_qs, startup,        u"--report"_qs,
                                                   u"a"_qs,      u"--report"_qs, u"b"_qs};
    QTest::newRow("--summary twice") << QStringList{u"design"_qs, startup, u"--summary"_qs, u"--summary"_qs};
    QTest::newRow("--output twice") << QStringList{u"print"_qs, startup,        u"--output"_qs,
                                                   u"a"_qs,     u"--output"_qs, u"b"_qs};
    QTest::newRow("--top twice") << QStringList{u"size"_qs, startup, u"--top"_qs, u"1"_qs, u"--top"_qs, u"2"_qs};
}

void TestCliFaults::repeatedOption() {
    QFETCH(QStringList, arguments);
    const CliResult result = runCli(arguments, dir_->path());
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(u"given twice"_qs), qPrintable(result.err));
    QVERIFY(result.err.contains(u"usage:"_qs));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void TestCliFaults::startsFromTheWindowsStartup() {
    // No angle selected keeps the angle the list loaded at start-up, as in the window.
    FormState none = FormState::startup();
    none.selection(List::Angle) = -1;
    const QString withoutAngle = project(u"no-angle.plx"_qs, none);
    const QString reportOfNone = path(u"none"_qs);
    const QString reportOfFirst = path(u"first"_qs);
    QCOMPARE(runCli({u"design"_qs, withoutAngle, u"--report"_qs, reportOfNone}, dir_->path()).exitCode, kStartupExit);
    QCOMPARE(runCli({u"design"_qs, fixture(u"startup"_qs), u"--report"_qs, reportOfFirst}, dir_->path()).exitCode,
             kStartupExit);
    QCOMPARE(contentsOf(reportOfNone), contentsOf(reportOfFirst));
}

void TestCliFaults::wideSummaryColumnsStayApart() {
    // A concrete so weak that the ultimate capacity comes out far below zero.
    FormState form = FormState::startup();
    form.text(Field::ConcreteStrength) = u"0.1"_qs;
    const CliResult result = runCli({u"design"_qs, project(u"weak.plx"_qs, form), u"--summary"_qs}, dir_->path());
    QCOMPARE(result.exitCode, kStartupExit);
    QStringList rows = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
    // The fourteen checks, the line before the estimates and the two estimates.
    QCOMPARE(rows.size(), 18);
    QVERIFY(rows[15].startsWith(u"estimates"_qs));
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
    QVERIFY(rows[14].contains(u"FAIL"_qs));
    QVERIFY(rows[14].contains(u"-6380489.14"_qs));
}

QTEST_GUILESS_MAIN(TestCliFaults)
#include "tst_clifaults.moc"
