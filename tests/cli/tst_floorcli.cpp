// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli floor: marks added, replaced, removed and taken out again byte for byte, the schedule
// against design and size of each mark on its own, the sizing's new floor, and changes made at
// once by several programs.
#include "floor/floorfile.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tests only read this sample. Those that need to add marks to a floor copy it into their own
// folder first.
const QString kExample = QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s;

// Puts "floor" in front of the arguments, so an empty list runs the bare command, as the "no
// sub-command" row needs.
CliResult floorCli(const QStringList& arguments, const QString& folder) {
    return runCli(QStringList{u"floor"_s} + arguments, folder);
}

// Ends the whole test program if the save fails: QVERIFY returns without a value, so it cannot
// stand in a function that returns one.
QString projectIn(const QTemporaryDir& dir, const QString& name, const FormState& form) {
    QString path = dir.filePath(name);
    QString message;
    if (!saveProjectFile(path, form, &message))
        qFatal("%s", qPrintable(message));
    return path;
}

// Gives the floor as it is on disk at this moment. A command run later does not change the
// returned copy, so a test reads again after each change it wants to see.
FloorDocument floorAt(const QString& path) {
    QString message;
    const std::optional<FloorDocument> floor = readFloorFile(path, &message);
    if (!floor)
        qFatal("%s", qPrintable(message));
    return *floor;
}

} // namespace

// The class keeps no fields. Each test makes its own temporary folder, so no test relies on
// another having run before it.
class TestFloorCli : public QObject {
    Q_OBJECT
private slots:
    void addThenExtractSameBytes_data();
    void addThenExtractSameBytes();
    void addReplaceRemove();
    void refused_data();
    void refused();
    void scheduleAgainstDesignAndSize();
    void scheduleExports();
    void scheduleExitCodes();
    void sizeWritesNewFloor();
    void sizeToTypes();
    void concurrentAdds();
};

// One row for each usable project under the test data, named after its folder, and one built in
// code, which is there whatever the folder holds.
void TestFloorCli::addThenExtractSameBytes_data() {
    QTest::addColumn<QByteArray>("project");
    QDirIterator data(QStringLiteral(PLANOX_TEST_DATA), {u"project.plx"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (data.hasNext()) {
        const QString path = data.next();
        const QByteArray bytes = contentsOf(path);
        // The projects as PLANOX writes them.
        const std::optional<FormState> form = decodeProject(bytes, nullptr);
        // The test compares bytes, so a file that does not decode, or that encodes to other bytes
        // than it holds, gets no row.
        if (form && encodeProject(*form, nullptr) == bytes)
            QTest::newRow(qPrintable(QFileInfo(path).dir().dirName())) << bytes;
    }
    FormState settings = FormState::startup();
    // of() replaces the vibration settings as a whole, so the floor width has to be set after it
    // or it would be lost.
    settings.vibration = VibrationSettings::of(Occupancy::Shopping);
    settings.vibration.floorWidth = 7.25;
    settings.fabrication.bearing = 12.5;
    // Every selection is set to -1, none chosen, to see that this survives the trip through a
    // floor too.
    for (int& selection : settings.selections)
        selection = -1;
    // A name in Persian letters with a space in it, so the text fields are tried beyond plain
    // ASCII.
    settings.print.fileName = u"گزارش تير.txt"_s;
    QTest::newRow("settings and no selections") << *encodeProject(settings, nullptr);
}

void TestFloorCli::addThenExtractSameBytes() {
    QFETCH(QByteArray, project);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"joist.plx"_s);
    writeFile(path, project);
    // No such file exists yet: the add has to create the floor as well as put the mark in it.
    const QString floor = dir.filePath(u"floor.plxf"_s);
    CliResult added = floorCli({u"add"_s, floor, path, u"--mark"_s, u"J1"_s}, dir.path());
    QCOMPARE(added.exitCode, 0);
    // Without --count a mark stands for one joist.
    QCOMPARE(floorAt(floor).marks[0].count, 1);
    const QString out = dir.filePath(u"out.plx"_s);
    // Added as J1 and asked for as j1: a mark is found whatever the case of its letters.
    const CliResult extracted = floorCli({u"extract"_s, floor, u"j1"_s, u"--output"_s, out}, dir.path());
    QCOMPARE(extracted.exitCode, 0);
    QCOMPARE(contentsOf(out), project);
}

void TestFloorCli::addReplaceRemove() {
    QTemporaryDir dir;
    const QString floor = dir.filePath(u"floor.plxf"_s);
    FormState longer = FormState::startup();
    // The two projects are set apart by their span alone, so comparing a mark's form with this one
    // tells which project the floor holds.
    longer.text(Field::Span) = u"5.0"_s;
    const QString a = projectIn(dir, u"a.plx"_s, FormState::startup());
    const QString b = projectIn(dir, u"b.plx"_s, longer);
    QCOMPARE(floorCli({u"add"_s, floor, a, u"--mark"_s, u"تير1"_s, u"--count"_s, u"8"_s}, dir.path()).exitCode, 0);
    QCOMPARE(floorCli({u"add"_s, floor, b, u"--mark"_s, u"J2"_s}, dir.path()).exitCode, 0);
    // The same mark by its Arabic yeh: refused, the floor as it was, unless --replace.
    const QByteArray before = contentsOf(floor);
    const CliResult again = floorCli({u"add"_s, floor, b, u"--mark"_s, u"تير1"_s}, dir.path());
    QCOMPARE(again.exitCode, 2);
    QVERIFY(again.err.contains(u"--replace"_s));
    QCOMPARE(contentsOf(floor), before);
    // Spelled with the Persian yeh, where the floor has the Arabic one. Both count as the same
    // mark, so this replaces the first entry and adds no third.
    QCOMPARE(floorCli({u"add"_s, floor, b, u"--mark"_s, u"تیر1"_s, u"--count"_s, u"3"_s, u"--replace"_s}, dir.path())
                 .exitCode,
             0);
    FloorDocument read = floorAt(floor);
    QCOMPARE(read.marks.size(), 2);
    // The replaced mark keeps its place at index 0 but takes the spelling, count and form of the
    // new command.
    QCOMPARE(read.marks[0].name, u"تیر1"_s);
    QCOMPARE(read.marks[0].count, 3);
    QVERIFY(read.marks[0].form == longer);
    QCOMPARE(floorCli({u"remove"_s, floor, u"j2"_s}, dir.path()).exitCode, 0);
    read = floorAt(floor);
    QCOMPARE(read.marks.size(), 1);
    // J2 went with the command before, so removing it again is refused and not passed over as
    // already done.
    QCOMPARE(floorCli({u"remove"_s, floor, u"J2"_s}, dir.path()).exitCode, 2);
    // No lock file stays beside the floor, after the refused commands as well as after those that
    // worked.
    QVERIFY(!QFileInfo::exists(floor + u".lock"_s));
}

// Each row gives the arguments after "floor" and a piece of text the error output must hold. The
// folder of a run does not exist yet when the rows are made, so files are given by placeholder
// words that refused() turns into paths.
void TestFloorCli::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    // FLOOR stands for a floor of one mark J1, PROJECT for a project, BAD for a damaged floor.
    QTest::newRow("no sub-command") << QStringList{} << u"floor needs"_s;
    QTest::newRow("unknown sub-command") << QStringList{u"merge"_s, u"FLOOR"_s} << u"unknown floor command"_s;
    QTest::newRow("add without --mark") << QStringList{u"add"_s, u"FLOOR"_s, u"PROJECT"_s} << u"--mark"_s;
    // The space inside the name is what gets it refused.
    QTest::newRow("bad mark name") << QStringList{u"add"_s, u"FLOOR"_s, u"PROJECT"_s, u"--mark"_s, u"J 2"_s}
                                   << u"--mark"_s;
    QTest::newRow("count 0") << QStringList{u"add"_s, u"FLOOR"_s,   u"PROJECT"_s, u"--mark"_s,
                                            u"J2"_s,  u"--count"_s, u"0"_s}
                             << u"--count"_s;
    QTest::newRow("count too large") << QStringList{u"add"_s, u"FLOOR"_s,   u"PROJECT"_s, u"--mark"_s,
                                                    u"J2"_s,  u"--count"_s, u"100001"_s}
                                     << u"--count"_s;
    QTest::newRow("project missing") << QStringList{u"add"_s, u"FLOOR"_s, u"nothing.plx"_s, u"--mark"_s, u"J2"_s}
                                     << u"nothing.plx"_s;
    // The project is given as the floor too. A write would destroy it, which is why refused() also
    // compares the project's bytes.
    QTest::newRow("floor is the project")
        << QStringList{u"add"_s, u"PROJECT"_s, u"PROJECT"_s, u"--mark"_s, u"J2"_s} << u"input"_s;
    QTest::newRow("damaged floor") << QStringList{u"add"_s, u"BAD"_s, u"PROJECT"_s, u"--mark"_s, u"J2"_s} << u"سطر 1"_s;
    QTest::newRow("remove missing mark") << QStringList{u"remove"_s, u"FLOOR"_s, u"J9"_s} << u"J9"_s;
    QTest::newRow("extract into the floor")
        << QStringList{u"extract"_s, u"FLOOR"_s, u"J1"_s, u"--output"_s, u"FLOOR"_s} << u"input"_s;
    QTest::newRow("extract without output") << QStringList{u"extract"_s, u"FLOOR"_s, u"J1"_s} << u"--output"_s;
    QTest::newRow("schedule of a damaged floor") << QStringList{u"schedule"_s, u"BAD"_s} << u"سطر 1"_s;
    QTest::newRow("schedule, both exports")
        << QStringList{u"schedule"_s, u"FLOOR"_s, u"--csv"_s, u"--json"_s} << u"--csv"_s;
    QTest::newRow("schedule, bad price") << QStringList{u"schedule"_s, u"FLOOR"_s, u"--price"_s, u"-4"_s}
                                         << u"--price"_s;
    QTest::newRow("size into the floor") << QStringList{u"size"_s, u"FLOOR"_s, u"--output"_s, u"FLOOR"_s} << u"input"_s;
    QTest::newRow("size without output") << QStringList{u"size"_s, u"FLOOR"_s} << u"--output"_s;
    // refused() checks that n.plxf was not made, so a row that names another output would escape
    // that check.
    QTest::newRow("types 0") << QStringList{u"size"_s, u"FLOOR"_s, u"--output"_s, u"n.plxf"_s, u"--types"_s, u"0"_s}
                             << u"--types"_s;
    // One good height and one bad: the list is refused as a whole, not cut down to the part that
    // reads.
    QTest::newRow("bad heights") << QStringList{u"size"_s,   u"FLOOR"_s,     u"--output"_s,
                                                u"n.plxf"_s, u"--heights"_s, u"20,x"_s}
                                 << u"--heights"_s;
    // Two marks for a command that takes one: the surplus argument is refused before J1 is
    // removed, as the unchanged floor shows.
    QTest::newRow("option twice") << QStringList{u"remove"_s, u"FLOOR"_s, u"J1"_s, u"J2"_s} << u"takes"_s;
}

void TestFloorCli::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString floor = dir.filePath(u"floor.plxf"_s);
    const QString project = projectIn(dir, u"joist.plx"_s, FormState::startup());
    QCOMPARE(floorCli({u"add"_s, floor, project, u"--mark"_s, u"J1"_s}, dir.path()).exitCode, 0);
    writeFile(dir.filePath(u"bad.plxf"_s), "PLANOX floor 9\n");
    // Only an argument that is the placeholder as a whole is replaced. The others, such as
    // nothing.plx, go to the command as they stand.
    for (QString& argument : arguments) {
        if (argument == u"FLOOR")
            argument = floor;
        else if (argument == u"PROJECT")
            argument = project;
        else if (argument == u"BAD")
            argument = dir.filePath(u"bad.plxf"_s);
    }
    // Taken after the set-up and just before the command, so any difference later is the refused
    // command's doing.
    const QByteArray before = contentsOf(floor);
    const QByteArray projectBefore = contentsOf(project);
    const CliResult result = floorCli(arguments, dir.path());
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(says), qPrintable(result.err));
    QCOMPARE(contentsOf(floor), before);
    QCOMPARE(contentsOf(project), projectBefore);
    QCOMPARE(contentsOf(dir.filePath(u"bad.plxf"_s)), QByteArray("PLANOX floor 9\n"));
    QVERIFY(!QFileInfo::exists(dir.filePath(u"n.plxf"_s)));
}

void TestFloorCli::scheduleAgainstDesignAndSize() {
    QTemporaryDir dir;
    // The example with a mark that fails and one out of scope, each also on its own.
    const QString floor = dir.filePath(u"floor.plxf"_s);
    QVERIFY(QFile::copy(kExample, floor));
    // The two marks have a count of 2 each, which the total of joists below takes in.
    for (const auto& [mark, folder] :
         {std::pair{u"E"_s, u"elastic-fails"_s}, std::pair{u"N"_s, u"node-spacing-beyond-limit"_s}})
        QCOMPARE(floorCli({u"add"_s, floor, QStringLiteral(PLANOX_TEST_DATA) + u'/' + folder + u"/project.plx"_s,
                           u"--mark"_s, mark, u"--count"_s, u"2"_s},
                          dir.path())
                     .exitCode,
                 0);
    const CliResult schedule = floorCli({u"schedule"_s, floor, u"--json"_s}, dir.path());
    // The schedule is written in full, but marks that do not pass make the exit code 1.
    QCOMPARE(schedule.exitCode, 1);
    const QJsonObject json = QJsonDocument::fromJson(schedule.out).object();
    const QJsonArray marks = json[u"marks"_s].toArray();
    QCOMPARE(marks.size(), 7);
    for (const auto& value : marks) {
        const QJsonObject mark = value.toObject();
        const QString name = mark[u"mark"_s].toString();
        const QString project = dir.filePath(name + u".plx"_s);
        QCOMPARE(floorCli({u"extract"_s, floor, name, u"--output"_s, project}, dir.path()).exitCode, 0);
        const CliResult design = runCli({u"design"_s, project, u"--report"_s, dir.filePath(u"natayej"_s)}, dir.path());
        const QString verdict = mark[u"verdict"_s].toString();
        // The schedule's verdict and the exit code of design on the extracted project must agree.
        // A verdict not in this table gives -1, which no row expects, so the comparison fails.
        const QHash<QString, int> exitCodes{{u"passes"_s, 0}, {u"fails"_s, 1}, {u"refused"_s, 3}, {u"outOfScope"_s, 4}};
        QCOMPARE(design.exitCode, exitCodes.value(verdict, -1));
        // Only a passing mark has figures to hold against the sizing. The failing and out-of-scope
        // marks are done once their exit codes agree.
        if (verdict != u"passes")
            continue;
        // The example's marks are sized: the lightest passing section is theirs.
        const CliResult size = runCli({u"size"_s, project, u"--top"_s, u"1"_s, u"--json"_s}, dir.path());
        QCOMPARE(size.exitCode, 0);
        const QJsonObject lightest = QJsonDocument::fromJson(size.out).array()[0].toObject();
        // Compared as JSON values, not as rounded text, so schedule and size must give the same
        // figure for the same section.
        for (const QString& key : {u"plateWidth"_s, u"plateThickness"_s, u"angle"_s, u"topBar"_s, u"diagonalBar"_s,
                                   u"bottomBar"_s, u"weight"_s, u"governing"_s})
            QCOMPARE(mark[key], lightest[key]);
        // The weight is per unit of span, so one joist weighs that times its span. QCOMPARE allows
        // doubles a tiny relative difference.
        QCOMPARE(mark[u"weightPerJoist"_s].toDouble(), mark[u"weight"_s].toDouble() * mark[u"span"_s].toDouble());
    }
    // The example's 40 joists and 2 for each of the two added marks: 40 + 2 + 2 = 44.
    QCOMPARE(json[u"totals"_s].toObject()[u"joists"_s].toInt(), 44);
    // No --price was given, so this price comes from the floor file, and with a price the totals
    // hold a cost.
    QCOMPARE(json[u"floor"_s].toObject()[u"price"_s].toDouble(), 42000.0);
    QVERIFY(json[u"totals"_s].toObject().contains(u"cost"_s));
}

void TestFloorCli::scheduleExports() {
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(u"schedule.csv"_s);
    const CliResult csv =
        floorCli({u"schedule"_s, kExample, u"--csv"_s, u"--output"_s, csvPath, u"--price"_s, u"50000"_s}, dir.path());
    QCOMPARE(csv.exitCode, 0);
    const QByteArray bytes = contentsOf(csvPath);
    // The file opens with the three bytes of the UTF-8 byte order mark, which mid(3) drops before
    // the rows are read.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The heading, the example's five marks and the totals. The empty piece after the last line
    // end is skipped by the split.
    QCOMPARE(rows.size(), 1 + 5 + 1);
    QVERIFY(rows[0].startsWith(u"mark,count,span,spacing,height,"_s));
    QVERIFY(rows[1].startsWith(u"J1,8,5.1,70,20,"_s));
    QVERIFY(rows.back().startsWith(u"totals,40,"_s));

    const CliResult json = floorCli({u"schedule"_s, kExample, u"--json"_s, u"--price"_s, u"50000"_s}, dir.path());
    const QJsonObject totals = QJsonDocument::fromJson(json.out).object()[u"totals"_s].toObject();
    QCOMPARE(totals.keys().size(), 6);
    // The price on the command line wins over the floor's own 42000.
    QCOMPARE(totals[u"cost"_s].toDouble(), totals[u"weightTotal"_s].toDouble() * 50000);
    QCOMPARE(totals[u"weightPerArea"_s].toDouble(), totals[u"weightTotal"_s].toDouble() / totals[u"area"_s].toDouble());
    // The JSON's keys in their stated order.
    const QString text = QString::fromUtf8(json.out);
    // Each search starts where the last key was found, so a key that is missing or comes too early
    // gives -1. The quotes belong to the key: without them "weight" would also be found inside
    // "weightPerJoist".
    qsizetype at = 0;
    for (const QString& key : {u"\"mark\""_s, u"\"count\""_s, u"\"span\""_s, u"\"spacing\""_s, u"\"height\""_s,
                               u"\"plateWidth\""_s, u"\"weight\""_s, u"\"governing\""_s, u"\"ratio\""_s,
                               u"\"section\""_s, u"\"verdict\""_s, u"\"weightPerJoist\""_s, u"\"weightTotal\""_s}) {
        at = text.indexOf(key, at);
        QVERIFY2(at >= 0, qPrintable(key));
    }
    const CliResult plain = floorCli({u"schedule"_s, kExample}, dir.path());
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(plain.out.contains("PL160×3 L30×30×3 Φ12 Φ10 Φ5"));
}

void TestFloorCli::scheduleExitCodes() {
    QTemporaryDir dir;
    const QString floor = dir.filePath(u"floor.plxf"_s);
    FormState refused = FormState::startup();
    // The span is no number, yet the add below succeeds: a mark's data are judged by the schedule,
    // not when it is added.
    refused.text(Field::Span) = u"abc"_s;
    QCOMPARE(floorCli({u"add"_s, floor, projectIn(dir, u"r.plx"_s, refused), u"--mark"_s, u"R"_s}, dir.path()).exitCode,
             0);
    const CliResult result = floorCli({u"schedule"_s, floor, u"--json"_s}, dir.path());
    // A refused mark makes the schedule exit with 1, where design on its own gives 3. The 2 at the
    // end of this test is for a floor that cannot be read.
    QCOMPARE(result.exitCode, 1);
    const QJsonObject mark = QJsonDocument::fromJson(result.out).object()[u"marks"_s].toArray()[0].toObject();
    QCOMPARE(mark[u"verdict"_s].toString(), u"refused"_s);
    QVERIFY(!mark[u"message"_s].toString().isEmpty());
    // isNull() is false for a missing key, so the weight has to be there and be null.
    QVERIFY(mark[u"weight"_s].isNull());
    QVERIFY(result.err.contains(u"R: "_s));
    QCOMPARE(floorCli({u"schedule"_s, dir.filePath(u"none.plxf"_s)}, dir.path()).exitCode, 2);
}

void TestFloorCli::sizeWritesNewFloor() {
    QTemporaryDir dir;
    const QString floor = dir.filePath(u"floor.plxf"_s);
    QVERIFY(QFile::copy(kExample, floor));
    // A mark nothing passes keeps its joist; the others take their lightest.
    FormState hopeless = FormState::startup();
    hopeless.text(Field::Span) = u"9.0"_s;
    hopeless.text(Field::LiveLoad) = u"500"_s;
    hopeless.text(Field::JoistHeight) = u"15"_s;
    hopeless.text(Field::FloorThickness) = u"17.5"_s;
    QCOMPARE(
        floorCli({u"add"_s, floor, projectIn(dir, u"h.plx"_s, hopeless), u"--mark"_s, u"H"_s}, dir.path()).exitCode, 0);
    const QString sized = dir.filePath(u"sized.plxf"_s);
    const CliResult result = floorCli({u"size"_s, floor, u"--output"_s, sized}, dir.path());
    // Exit code 1 tells that a mark found no section, but the new floor is written all the same
    // and is read below.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.err.contains(u"mark H"_s));
    const FloorDocument before = floorAt(floor);
    const FloorDocument after = floorAt(sized);
    QCOMPARE(after.marks.size(), 6);
    // H was added last, after the example's five marks, so it stands at index 5.
    QVERIFY(after.marks[5] == before.marks[5]);
    QVERIFY(after.settings == before.settings);
    for (int m = 0; m < 5; ++m)
        QVERIFY(after.marks[m] == before.marks[m]); // the example's marks are at their lightest already
    // Writes over sized.plxf, now without H. The comparison with standard output at the end needs
    // this newer file, so the two floors above are read before it.
    QCOMPARE(floorCli({u"size"_s, kExample, u"--output"_s, sized}, dir.path()).exitCode, 0);
    // To standard output, the new floor alone: it reads back whole.
    const CliResult out = floorCli({u"size"_s, kExample, u"--output"_s, u"-"_s}, dir.path());
    QCOMPARE(out.exitCode, 0);
    QVERIFY(decodeFloor(out.out, nullptr));
    QCOMPARE(out.out, contentsOf(sized));
}

void TestFloorCli::sizeToTypes() {
    QTemporaryDir dir;
    const QString one = dir.filePath(u"one.plxf"_s);
    const CliResult result = floorCli({u"size"_s, kExample, u"--output"_s, one, u"--types"_s, u"1"_s}, dir.path());
    QCOMPARE(result.exitCode, 0);
    // The output has to say that the choice of types is proven.
    QVERIFY(result.out.contains("proven"));
    const FloorDocument floor = floorAt(one);
    // With one type allowed, every mark must have the first mark's selections.
    for (const FloorMark& mark : floor.marks)
        QCOMPARE(mark.form.selections, floor.marks[0].form.selections);
    // Every mark passes its type.
    QCOMPARE(floorCli({u"schedule"_s, one}, dir.path()).exitCode, 0);
}

// Twelve programs add to one floor that does not exist at the start. An add that wrote back an
// older reading of the file would drop another's mark, and the count of marks would show it.
void TestFloorCli::concurrentAdds() {
    QTemporaryDir dir;
    const QString floor = dir.filePath(u"floor.plxf"_s);
    const QString project = projectIn(dir, u"joist.plx"_s, FormState::startup());
    constexpr int kAdds = 12;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < kAdds; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(dir.path());
        // start() does not wait for the program to end, so the adds overlap. Each has its own
        // count, J0 with 1 up to J11 with 12, so that mixed-up marks show as well as lost ones.
        process->start(QStringLiteral(PLANOX_CLI), {u"floor"_s, u"add"_s, floor, project, u"--mark"_s,
                                                    u"J"_s + QString::number(i), u"--count"_s, QString::number(i + 1)});
        processes.push_back(std::move(process));
    }
    for (auto& process : processes) {
        QVERIFY(process->waitForFinished(60000));
        // An add that finds the floor busy has to wait its turn: none may give up with an error.
        QCOMPARE(process->exitCode(), 0);
    }
    const FloorDocument read = floorAt(floor);
    QCOMPARE(read.marks.size(), kAdds);
    // The marks stand in whatever order the programs got to the file, so each is looked up by name
    // and not by place.
    for (int i = 0; i < kAdds; ++i)
        QCOMPARE(read.marks[read.indexOf(QString(u"J"_s + QString::number(i)))].count, i + 1);
}

QTEST_GUILESS_MAIN(TestFloorCli)
#include "tst_floorcli.moc"
