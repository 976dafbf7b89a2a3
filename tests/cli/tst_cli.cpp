// SPDX-License-Identifier: GPL-3.0-or-later
// The real planox-cli on project fixtures: exit codes, messages and the files it writes.
#include "support/clirun.h"
#include "support/golden.h"
#include "text/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the command-line program through runCli and checks what a caller sees: the exit code, the
// messages and the bytes of the written files. Cases with a table come as pairs: the _data slot
// fills the rows, and the slot of the same name runs once for each. The program works in dir_, a
// temporary folder shared by all cases, and init() clears the default report natayej there before
// each row, so a test can tell whether its own run wrote one. The golden cases draw their rows
// from the folders under PLANOX_TEST_DATA.
QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// A file that cannot be opened reads as empty, so an absent file and an empty one compare equal.
// goldenReports() relies on this for folders that hold only one of its two files.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same sentence is expected as the message of design, as the last line of its report and as
// the last line of a printout with a design section.
const QString kSectionVerdict = u"مقطع با مشخصات وارد شده جوابگو نميباشد"_s;

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void init();
    void designExitCodes_data();
    void designExitCodes();
    void reportFileFormat();
    void reportOption();
    void invalidInputLeavesReport();
    void unreadableProjects_data();
    void unreadableProjects();
    void usageErrors_data();
    void usageErrors();
    void printSections_data();
    void printSections();
    void goldenReports_data();
    void goldenReports();
    void goldenPrintFiles_data();
    void goldenPrintFiles();
    void printNothingChosen_data();
    void printNothingChosen();

private:
    CliResult run(const QStringList& arguments);
    QTemporaryDir dir_;
};

// Qt Test calls this before each test and again before each row of a table. The current folder
// must be set first, because the report is removed by its bare name. Other files in dir_ stay from
// row to row.
void TestCli::init() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
    QFile::remove(u"natayej"_s);
}

CliResult TestCli::run(const QStringList& arguments) { return runCli(arguments, dir_.path()); }

// The codes in this table: 0 when all checks pass, 1 when a check fails, 3 when the input is
// refused, 4 when the node spacing is beyond what the program can design. Code 2, for files and
// arguments, is tested further down.
void TestCli::designExitCodes_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("start-up joist") << u"startup"_s << 1 << QStringList{kSectionVerdict};
    QTest::newRow("every check passes") << u"acceptable"_s << 0 << QStringList();
    // Messages are compared whole, so the two spaces before the last word are part of the expected
    // text.
    QTest::newRow("elastic stresses fail")
        << u"elastic-fails"_s << 1
        << QStringList{u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي الاستيک  نميباشد"_s};
    QTest::newRow("cross-field rule")
        << u"slab-too-thin"_s << 3
        << QStringList{u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_s};
    // The adjacent literals join into one string: this is a single message, not three.
    QTest::newRow("node spacing beyond the limit")
        << u"node-spacing-beyond-limit"_s << 4
        << QStringList{u"فاصله بين دو گره بيش از 60 سانتيمتر ميباشد. در اين حالت کنترل نبشي و ميلگرد بالا و همچنين "
                       u"ميلگرد قطري بايد با فرمولهاي اندرکنش تنشهاي محوري وخمشي محاسبه شود، که اين برنامه قادر به "
                       u"انجام آن نيست"_s};
}

void TestCli::designExitCodes() {
    QFETCH(QString, project);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messages);
    const CliResult result = run({u"design"_s, fixture(project)});
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.messages(), messages);
    // Refused input, code 3, is the one outcome in the table without a report. Codes 0, 1 and 4
    // all leave one.
    QCOMPARE(QFile::exists(dir_.filePath(u"natayej"_s)), exitCode != 3);
}

void TestCli::reportFileFormat() {
    QCOMPARE(run({u"design"_s, fixture(u"startup"_s)}).exitCode, 1);
    const QByteArray bytes = readAll(dir_.filePath(u"natayej"_s));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n')); // no bare line feeds
    // Together with the line above this also rules out a stray carriage return: "a\r\r\n" has one
    // CRLF and one line feed, but two carriage returns.
    QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    const QStringList lines = codepage::decodeLines(bytes);
    QCOMPARE(lines.first(), u"واحد: کيلوگرم و سانتيمتر"_s);
    QCOMPARE(lines.last(), kSectionVerdict);
    // Decoding must lose nothing: the lines, joined by CRLF and closed with one more, encode back
    // to the same bytes. The final CRLF therefore may not show up as an empty last line.
    QCOMPARE(codepage::encode(lines.join(u"\r\n"_s) + u"\r\n").value(), bytes);
}

void TestCli::reportOption() {
    const QString report = dir_.filePath(u"beam-report.txt"_s);
    QCOMPARE(run({u"design"_s, fixture(u"acceptable"_s), u"--report"_s, report}).exitCode, 0);
    QVERIFY(QFile::exists(report));
    // The option replaces the default name; it does not add a second copy.
    QVERIFY(!QFile::exists(dir_.filePath(u"natayej"_s)));
    QCOMPARE(codepage::decodeLines(readAll(report)).last(), u"تعداد کلافها حداقل برابر 1 ميباشد"_s);

    // The folder in this path does not exist, so the report cannot be created even though the
    // design itself passes.
    const CliResult unwritable =
        run({u"design"_s, fixture(u"acceptable"_s), u"--report"_s, dir_.filePath(u"no-folder/report"_s)});
    QCOMPARE(unwritable.exitCode, 2);
    QCOMPARE(unwritable.messages().size(), 1);
    QVERIFY(unwritable.messages().first().contains(u"no-folder/report"_s));
}

void TestCli::invalidInputLeavesReport() {
    QFile old(dir_.filePath(u"natayej"_s));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier report\r\n");
    // Closing flushes the text to disk before the program starts; a buffered write might otherwise
    // not be there for it to find.
    old.close();
    QCOMPARE(run({u"design"_s, fixture(u"slab-too-thin"_s)}).exitCode, 3);
    QCOMPARE(readAll(dir_.filePath(u"natayej"_s)), QByteArray("an earlier report\r\n"));
}

void TestCli::unreadableProjects_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("named");
    // The second column is text that the message must contain: here the number of the line where
    // reading stopped.
    QTest::newRow("ends before line 28") << fixture(u"ends-before-line-28"_s) << u"سطر 28"_s;
    QTest::newRow("missing file") << u"no-such-project.plx"_s << u"no-such-project.plx"_s;
}

void TestCli::unreadableProjects() {
    QFETCH(QString, path);
    QFETCH(QString, named);
    const CliResult result = run({u"design"_s, path});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.messages().size(), 1);
    QVERIFY2(result.messages().first().contains(named), qPrintable(result.messages().first()));
    QVERIFY(!QFile::exists(dir_.filePath(u"natayej"_s)));
}

void TestCli::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList();
    QTest::newRow("unknown command") << QStringList{u"build"_s, fixture(u"startup"_s)};
    QTest::newRow("no project") << QStringList{u"design"_s};
    QTest::newRow("unknown option") << QStringList{u"design"_s, fixture(u"startup"_s), u"--colour"_s, u"red"_s};
    QTest::newRow("option without value") << QStringList{u"design"_s, fixture(u"startup"_s), u"--report"_s};
    QTest::newRow("print without output") << QStringList{u"print"_s, fixture(u"startup"_s)};
    QTest::newRow("unknown section") << QStringList{u"print"_s,   fixture(u"startup"_s), u"--output"_s,
                                                    u"out.txt"_s, u"--sections"_s,       u"tables"_s};
}

void TestCli::usageErrors() {
    QFETCH(QStringList, arguments);
    const CliResult result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!result.messages().isEmpty());
    // The usage text may stand on any line of the output, so the lines are joined before the
    // search.
    QVERIFY(result.messages().join(u'\n').contains(u"usage:"_s));
}

void TestCli::printSections_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("inputSectionLines");
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<bool>("ultimate");
    // The joist fails its section checks: a printout with a design section exits as design does.
    QTest::addColumn<int>("exitCode");
    // Without --sections the choice saved in the project counts, which in this fixture is input
    // and elastic.
    QTest::newRow("ticks saved in the project") << QStringList() << 21 << true << false << 1;
    QTest::newRow("input only") << QStringList{u"--sections"_s, u"input"_s} << 21 << false << false << 0;
    QTest::newRow("ultimate only") << QStringList{u"--sections"_s, u"ultimate"_s} << 0 << false << true << 1;
    QTest::newRow("everything") << QStringList{u"--sections"_s, u"input,elastic,ultimate"_s} << 21 << true << true << 1;
}

void TestCli::printSections() {
    QFETCH(QStringList, options);
    QFETCH(int, inputSectionLines);
    QFETCH(bool, elastic);
    QFETCH(bool, ultimate);
    QFETCH(int, exitCode);
    const QString output = dir_.filePath(u"tables.txt"_s);
    const CliResult result =
        run(QStringList{u"print"_s, fixture(u"print-input-and-elastic"_s), u"--output"_s, output} + options);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.messages(), QStringList()); // a printout shows no verdict box
    const QStringList lines = codepage::decodeLines(readAll(output));
    // The printout opens with a dashed line of 92 characters whichever sections are chosen.
    QCOMPARE(lines.first(), QString(92, u'-'));
    QCOMPARE(lines.contains(u"اطلاعات ورودي"_s), inputSectionLines > 0);
    if (inputSectionLines > 0)
        QCOMPARE(lines.at(inputSectionLines), QString(92, u'-'));
    QCOMPARE(lines.contains(u":کنترل تنش ها"_s), elastic);
    QCOMPARE(lines.contains(u"طراحي به روش حد نهايي براي حالت بعد از گرفتن بتن"_s), ultimate);
    // Comparing the two conditions checks both directions: a design section must end in the
    // verdict, and a printout of input data alone must not.
    QCOMPARE(lines.last() == kSectionVerdict, elastic || ultimate);
}

// The golden cases of tests/data through the command line: the same report, print files and
// messages as the windows write and show.
void TestCli::goldenReports_data() {
    QTest::addColumn<QString>("folder");
    const QDir data(QStringLiteral(PLANOX_TEST_DATA));
    // A folder is a case if it has either expected file; fixtures with neither are passed over.
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(data.filePath(name + u"/natayej")) || QFile::exists(data.filePath(name + u"/messages")))
            QTest::newRow(qPrintable(name)) << data.filePath(name);
}

void TestCli::goldenReports() {
    QFETCH(QString, folder);
    const CliResult result = run({u"design"_s, folder + u"/project.plx"});
    // When golden files are being updated, they are rewritten from this run first. The comparisons
    // below still run, now against the new files.
    if (updatingGolden()) {
        QVERIFY(refreshGolden(folder + u"/natayej", readAll(dir_.filePath(u"natayej"_s)),
                              QFile::exists(dir_.filePath(u"natayej"_s))));
        QVERIFY(refreshGolden(folder + u"/messages", result.err.toUtf8(), !result.err.isEmpty()));
    }
    // If the folder has no natayej, the expected bytes are empty, so a report with any content
    // fails the case.
    QCOMPARE(readAll(dir_.filePath(u"natayej"_s)), readAll(folder + u"/natayej"));
    QCOMPARE(result.err.toUtf8(), readAll(folder + u"/messages"));
}

void TestCli::goldenPrintFiles_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    const QDir data(QStringLiteral(PLANOX_TEST_DATA));
    // One folder can hold several print files, and each becomes a row of its own.
    for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& file : QDir(data.filePath(name)).entryList({u"printfile-*"_s}, QDir::Files))
            QTest::newRow(qPrintable(name + u' ' + file)) << data.filePath(name) << file;
}

void TestCli::goldenPrintFiles() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    // "printfile-input-elastic" holds the sections input,elastic.
    const QString sections = file.split(u'-').mid(1).join(u',');
    const QString output = dir_.filePath(u"out"_s);
    run({u"print"_s, folder + u"/project.plx", u"--output"_s, output, u"--sections"_s, sections});
    PLANOX_COMPARE_GOLDEN(readAll(output), folder + u'/' + file);
}

void TestCli::printNothingChosen_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no tick in the project") << QStringList();
    QTest::newRow("empty --sections") << QStringList{u"--sections"_s, QString()};
}

void TestCli::printNothingChosen() {
    QFETCH(QStringList, options);
    const QString output = dir_.filePath(u"nothing.txt"_s);
    const CliResult result = run(QStringList{u"print"_s, fixture(u"startup"_s), u"--output"_s, output} + options);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.messages().size(), 1);
    QVERIFY(result.messages().first().contains(u"no section chosen"_s));
    // No other test writes nothing.txt, so its absence means something even though dir_ is shared.
    QVERIFY(!QFile::exists(output));
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
