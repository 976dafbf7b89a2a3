// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli cutlist and order: the exports, the settings from options and project, the exit codes
// and every refusal.
#include "support/clirun.h"
#include "support/testfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs the cutlist and order commands on stored projects, on the example floor and on edited
// copies of both, then reads their JSON, CSV or text and their exit codes. The cut list gives the
// pieces of each mark, and the order gathers such pieces by profile and plans them on stock
// lengths, so several tests run both commands and compare what they say. Options and file settings
// give stock and offcut lengths in metres, while the output gives centimetres. Exit code 0 means
// that all marks pass, 1 that a mark fails or is left out, and 2 that options, settings or files
// are refused.
QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

CliResult run(const QStringList& arguments, const QString& folder = {}) {
    CliRun cli;
    cli.arguments = arguments;
    cli.workingDirectory = folder;
    return runCli(cli);
}

// Output that does not parse becomes an empty object, so the lookups that follow find empty arrays
// and the counts expected of them fail in the calling test.
QJsonObject jsonOf(const CliResult& result) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(result.out, &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

} // namespace

// The class holds no data: a test that writes files makes its own temporary folder, so the tests
// do not depend on their order.
class TestWorkshopCli : public QObject {
    Q_OBJECT
private slots:
    void cutListOfAPassingProject();
    void orderOfAPassingProject();
    void marksNotPassing_data();
    void marksNotPassing();
    void optionsOverrideTheDefaults();
    void badSettings_data();
    void badSettings();
    void bearingOfTheProject();
    void outputNeverOverTheInput();
    void unwritableOutput();
    void exampleFloor();
    void floorStockSettings();
};

void TestWorkshopCli::cutListOfAPassingProject() {
    const CliResult result = run({u"cutlist"_s, fixture(u"acceptable"_s), u"--json"_s});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    const QJsonArray marks = jsonOf(result)[u"marks"_s].toArray();
    QCOMPARE(marks.size(), 1);
    const QJsonObject mark = marks[0].toObject();
    QCOMPARE(mark[u"mark"_s].toString(), u"project"_s);
    QCOMPARE(mark[u"count"_s].toInt(), 1);
    // In centimetres. bearingOfTheProject() gets 400.0 from the same project with a bearing of 0,
    // so the default bearing adds 20 cm to the joist.
    QCOMPARE(mark[u"length"_s].toDouble(), 420.0);
    QStringList members;
    for (const auto& piece : mark[u"pieces"_s].toArray())
        members << piece.toObject()[u"member"_s].toString();
    QCOMPARE(members, (QStringList{u"angle"_s, u"plate"_s, u"bottomBar"_s, u"web"_s}));
    // The two weights agree because the mark has a count of 1.
    QCOMPARE(mark[u"weightPerJoist"_s].toDouble(), mark[u"weightTotal"_s].toDouble());

    const CliResult csv = run({u"cutlist"_s, fixture(u"acceptable"_s), u"--csv"_s});
    QCOMPARE(csv.exitCode, 0);
    // The CSV opens with the UTF-8 byte order mark. A hex escape runs on as long as hex digits
    // follow, and it ends here because m is not one; a first column starting with a to f would
    // need the literal split.
    QVERIFY(csv.out.startsWith("\xEF\xBB\xBFmark,count,length,member,"));
    const CliResult text = run({u"cutlist"_s, fixture(u"acceptable"_s)});
    QCOMPARE(text.exitCode, 0);
    QVERIFY(text.out.contains("mark project: 1 joist of 420.0 cm"));
}

void TestWorkshopCli::orderOfAPassingProject() {
    const CliResult result = run({u"order"_s, fixture(u"acceptable"_s), u"--json"_s});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray profiles = jsonOf(result)[u"profiles"_s].toArray();
    QStringList names;
    for (const auto& value : profiles) {
        const QJsonObject p = value.toObject();
        names << p[u"profile"_s].toString();
        // The plan has one entry for each stock length bought, and the lower bound can never lie
        // above that number.
        QCOMPARE(p[u"stockLengths"_s].toInt(), p[u"plan"_s].toArray().size());
        QVERIFY(p[u"lowerBound"_s].toInt() <= p[u"stockLengths"_s].toInt());
        QVERIFY(p[u"proven"_s].toBool());
    }
    // The order of the profiles is part of the check: the indexes used below and in
    // optionsOverrideTheDefaults() rely on angle, plate, then the bars.
    QCOMPARE(names, (QStringList{u"L30×30×3"_s, u"PL100×3"_s, u"Φ10"_s, u"Φ12"_s}));
    QCOMPARE(profiles[3].toObject()[u"stock"_s].toDouble(), 1200.0);
    QCOMPARE(profiles[3].toObject()[u"member"_s].toString(), u"bar"_s);
}

void TestWorkshopCli::marksNotPassing_data() {
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("message");
    QTest::newRow("a check fails") << u"startup"_s << 1 << u"mark project does not pass its design"_s;
    QTest::newRow("node spacing beyond the limit")
        << u"node-spacing-beyond-limit"_s << 1 << u"mark project is outside what the design covers"_s;
    // A refused mark is missing from the list, hence 0, while the two rows above still list
    // theirs. The message stops at the colon because the reason follows it and only the start is
    // compared.
    QTest::newRow("refused inputs: left out") << u"slab-too-thin"_s << 0 << u"mark project is refused and left out: "_s;
}

void TestWorkshopCli::marksNotPassing() {
    QFETCH(QString, project);
    QFETCH(int, marks);
    QFETCH(QString, message);
    const CliResult cut = run({u"cutlist"_s, fixture(project), u"--json"_s});
    QCOMPARE(cut.exitCode, 1);
    QCOMPARE(jsonOf(cut)[u"marks"_s].toArray().size(), marks);
    QCOMPARE(cut.messages().size(), 1);
    QVERIFY2(cut.messages()[0].startsWith(u"planox-cli: "_s + message), qPrintable(cut.err));
    const CliResult order = run({u"order"_s, fixture(project), u"--json"_s});
    QCOMPARE(order.exitCode, 1);
    QCOMPARE(order.messages(), cut.messages());
    // The order holds profiles exactly when a mark is left to order, so a mark that fails its
    // design is still ordered, with the warning.
    QCOMPARE(jsonOf(order)[u"profiles"_s].toArray().isEmpty(), marks == 0);
}

void TestWorkshopCli::optionsOverrideTheDefaults() {
    QTemporaryDir dir;
    const QString output = dir.filePath(u"order.json"_s);
    const CliResult result =
        run({u"order"_s, fixture(u"acceptable"_s), u"--stock-angle"_s, u"4.5"_s, u"--stock-plate"_s, u"0"_s,
             u"--stock-bar"_s, u"9"_s, u"--kerf"_s, u"0"_s, u"--reuse"_s, u"4"_s, u"--json"_s, u"--output"_s, output});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.isEmpty());
    const QJsonArray profiles = QJsonDocument::fromJson(contentsOf(output)).object()[u"profiles"_s].toArray();
    QCOMPARE(profiles.size(), 4);
    const QJsonObject angle = profiles[0].toObject();
    QCOMPARE(angle[u"stock"_s].toDouble(), 450.0);
    // No kerf: 4.20 m from 4.50 m leaves exactly 30 cm, under the 4 m worth keeping.
    QCOMPARE(angle[u"plan"_s].toArray()[0].toObject()[u"offcut"_s].toDouble(), 30.0);
    QCOMPARE(angle[u"reusable"_s].toDouble(), 0.0);
    // 30 cm of a 450 cm stock length is 6.67 %, rounded to two decimals, and all of it is waste
    // because the offcut is below the 400 cm set by --reuse.
    QCOMPARE(angle[u"waste"_s].toDouble(), 6.67);
    const QJsonObject plate = profiles[1].toObject();
    // A plate stock of 0 is a valid setting: the profile stays in the list, but no stock lengths
    // are planned for it.
    QCOMPARE(plate[u"stock"_s].toDouble(), 0.0);
    QCOMPARE(plate[u"plan"_s].toArray(), QJsonArray());
    QCOMPARE(profiles[2].toObject()[u"stock"_s].toDouble(), 900.0);

    // Written as a field would take it, a number reads the same.
    const CliResult persian = run({u"order"_s, fixture(u"acceptable"_s), u"--stock-angle"_s, u"۴٫۵"_s});
    const CliResult latin = run({u"order"_s, fixture(u"acceptable"_s), u"--stock-angle"_s, u"4.5"_s});
    QCOMPARE(persian.exitCode, 0);
    QCOMPARE(persian.out, latin.out);
}

void TestWorkshopCli::badSettings_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");
    QTest::newRow("angles under a metre") << QStringList{u"--stock-angle"_s, u"0.5"_s} << u"--stock-angle"_s;
    // Between 0, which is accepted, and the shortest strip allowed there is a gap, and 0.5 falls
    // in it.
    QTest::newRow("plate strips of half a metre") << QStringList{u"--stock-plate"_s, u"0.5"_s} << u"--stock-plate"_s;
    QTest::newRow("bars of 25 m") << QStringList{u"--stock-bar"_s, u"25"_s} << u"--stock-bar"_s;
    QTest::newRow("a kerf of 21 mm") << QStringList{u"--kerf"_s, u"21"_s} << u"--kerf"_s;
    QTest::newRow("a negative kerf") << QStringList{u"--kerf"_s, u"-1"_s} << u"--kerf"_s;
    QTest::newRow("offcuts longer than the stock") << QStringList{u"--reuse"_s, u"7"_s} << u"--reuse"_s;
    // The limit on --reuse follows the stock given: 3 m is too long once angles are 2 m. In
    // optionsOverrideTheDefaults() 4 m is accepted with angles of 4.5 m and a plate stock of 0, so
    // a stock of 0 does not lower the limit.
    QTest::newRow("offcuts longer than shorter angles")
        << QStringList{u"--stock-angle"_s, u"2"_s, u"--reuse"_s, u"3"_s} << u"--reuse"_s;
    QTest::newRow("no number") << QStringList{u"--stock-bar"_s, u"twelve"_s} << u"--stock-bar"_s;
    QTest::newRow("two forms at once") << QStringList{u"--csv"_s, u"--json"_s} << u"--csv and --json"_s;
    QTest::newRow("a value that is another option")
        << QStringList{u"--kerf"_s, u"--json"_s} << u"option --kerf needs a value"_s;
    QTest::newRow("an option twice") << QStringList{u"--kerf"_s, u"2"_s, u"--kerf"_s, u"2"_s} << u"--kerf"_s;
}

void TestWorkshopCli::badSettings() {
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    // Refused before the project is read: even a missing one gives the same message.
    for (const QString& project : {fixture(u"acceptable"_s), u"missing.plx"_s}) {
        const CliResult result = run(QStringList{u"order"_s, project} + options);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        // value(0) gives an empty string when there is no message, so the check fails and prints
        // standard error where first() would not be allowed.
        QVERIFY2(result.messages().value(0).contains(named), qPrintable(result.err));
    }
    if (named == u"--csv and --json") {
        const CliResult cut = run(QStringList{u"cutlist"_s, fixture(u"acceptable"_s)} + options);
        QCOMPARE(cut.exitCode, 2);
        QVERIFY(cut.out.isEmpty());
    }
}

void TestWorkshopCli::bearingOfTheProject() {
    QTemporaryDir dir;
    const QByteArray lines = contentsOf(fixture(u"acceptable"_s));
    const QString seat = dir.filePath(u"seat.plx"_s);
    writeFile(seat, lines + "fabrication.bearing=0\r\n");
    const CliResult whole = run({u"cutlist"_s, seat, u"--json"_s});
    QCOMPARE(whole.exitCode, 0);
    QCOMPARE(jsonOf(whole)[u"marks"_s].toArray()[0].toObject()[u"length"_s].toDouble(), 400.0);

    const QString bad = dir.filePath(u"bad.plx"_s);
    // A value out of range stops both commands with nothing printed, and the message names the key
    // as it stands in the file.
    writeFile(bad, lines + "fabrication.bearing=150\r\n");
    for (const QString& command : {u"cutlist"_s, u"order"_s}) {
        const CliResult refused = run({command, bad});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.contains(u"fabrication.bearing"_s), qPrintable(refused.err));
    }
}

void TestWorkshopCli::outputNeverOverTheInput() {
    QTemporaryDir dir;
    const QString project = dir.filePath(u"floor.plx"_s);
    const QByteArray bytes = contentsOf(fixture(u"acceptable"_s));
    writeFile(project, bytes);
    for (const QString& command : {u"cutlist"_s, u"order"_s}) {
        // The same file is named in two ways, as a relative path from the working folder and as a
        // full path, so comparing the two arguments as text would not be enough to notice it.
        const CliResult result = run({command, u"floor.plx"_s, u"--output"_s, project}, dir.path());
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(contentsOf(project), bytes);
    }
}

void TestWorkshopCli::unwritableOutput() {
    QTemporaryDir dir;
    for (const QString& command : {u"cutlist"_s, u"order"_s}) {
        // The temporary folder exists but no/such/folder does not, and the command must report
        // that instead of creating it.
        const CliResult result =
            run({command, fixture(u"acceptable"_s), u"--output"_s, dir.filePath(u"no/such/folder/list.csv"_s)});
        QCOMPARE(result.exitCode, 2);
        QVERIFY(!result.err.isEmpty());
    }
}

void TestWorkshopCli::exampleFloor() {
    // This is the example in the source tree, so changing its marks means changing the list
    // expected here.
    const QString floor = QStringLiteral(PLANOX_SOURCE_DIR) + u"/examples/floor-apartment.plxf";
    const CliResult cut = run({u"cutlist"_s, floor, u"--json"_s});
    QCOMPARE(cut.exitCode, 0);
    QCOMPARE(cut.err, QString());
    QStringList marks;
    int joists = 0;
    for (const auto& value : jsonOf(cut)[u"marks"_s].toArray()) {
        marks << value.toObject()[u"mark"_s].toString();
        joists += value.toObject()[u"count"_s].toInt();
    }
    QCOMPARE(marks, (QStringList{u"J1"_s, u"J2"_s, u"J3"_s, u"J4"_s, u"B1"_s}));

    const CliResult order = run({u"order"_s, floor, u"--json"_s});
    QCOMPARE(order.exitCode, 0);
    int angles = 0;
    for (const auto& value : jsonOf(order)[u"profiles"_s].toArray()) {
        const QJsonObject p = value.toObject();
        QCOMPARE(p[u"stockLengths"_s].toInt(), p[u"plan"_s].toArray().size());
        QVERIFY(p[u"lowerBound"_s].toInt() <= p[u"stockLengths"_s].toInt());
        if (p[u"member"_s].toString() == u"angle")
            angles += p[u"count"_s].toInt();
    }
    // One top angle a joist.
    QCOMPARE(angles, joists);
}

void TestWorkshopCli::floorStockSettings() {
    QTemporaryDir dir;
    const QByteArray example = contentsOf(QStringLiteral(PLANOX_SOURCE_DIR) + u"/examples/floor-apartment.plxf");
    // Puts the keys ahead of the first mark, so they belong to the floor and not to J1. The
    // example must hold a blank line right before [mark J1], or replace changes nothing; keys must
    // end in a newline to keep that blank line.
    auto withFloorKeys = [&](const QByteArray& keys) {
        QByteArray bytes = example;
        bytes.replace("\n\n[mark J1]", QByteArray("\n" + keys + "\n[mark J1]"));
        return bytes;
    };
    const QString floor = dir.filePath(u"floor.plxf"_s);
    writeFile(floor, withFloorKeys("stock.angle=7.5\nstock.plate=0\nfabrication.kerf=2\n"));
    const QJsonArray profiles = jsonOf(run({u"order"_s, floor, u"--json"_s}))[u"profiles"_s].toArray();
    QCOMPARE(profiles[0].toObject()[u"stock"_s].toDouble(), 750.0);
    QCOMPARE(profiles[1].toObject()[u"stock"_s].toDouble(), 0.0);
    // The options override the floor's own.
    const QJsonArray overridden =
        jsonOf(run({u"order"_s, floor, u"--stock-angle"_s, u"6"_s, u"--json"_s}))[u"profiles"_s].toArray();
    QCOMPARE(overridden[0].toObject()[u"stock"_s].toDouble(), 600.0);
    // Options override setting by setting: the angle is now 600 cm, while the plate keeps the 0
    // from the floor file.
    QCOMPARE(overridden[1].toObject()[u"stock"_s].toDouble(), 0.0);

    // A floor whose settings do not hold is refused when it is read, naming the setting.
    const QString bad = dir.filePath(u"bad.plxf"_s);
    // The first value is refused by itself; the second pair is refused because 3 m offcuts cannot
    // come from 2 m angles, and the message then names stock.reuse.
    for (const QByteArray& keys : {QByteArray("stock.bar=30\n"), QByteArray("stock.angle=2\nstock.reuse=3\n")}) {
        writeFile(bad, withFloorKeys(keys));
        const CliResult refused = run({u"order"_s, bad});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.contains(keys.startsWith("stock.bar") ? u"stock.bar"_s : u"stock.reuse"_s),
                 qPrintable(refused.err));
    }
    // No output over the floor itself.
    const CliResult over = run({u"cutlist"_s, floor, u"--output"_s, floor});
    QCOMPARE(over.exitCode, 2);
    QVERIFY(contentsOf(floor).startsWith("PLANOX floor 1"));
}

// Builds main on QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestWorkshopCli)
#include "tst_workshopcli.moc"
