// SPDX-License-Identifier: GPL-3.0-or-later
// The golden exports: each command's JSON and CSV for the golden cases of tests/data (and the
// example floor), compared byte for byte with the expected files beside the report goldens, so
// that a change of a key, its order or a number's form shows as a diff of an expected file.
// PLANOX_UPDATE_GOLDEN=1 rewrites them from the program's output (support/golden.h).
#include "support/clirun.h"
#include "support/golden.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString dataFolder() { return QStringLiteral(PLANOX_TEST_DATA); }

// An export: its expected file's name and the command that makes it, PROJECT standing for the
// case's project.
struct GoldenExport {
    const char16_t* file;
    QStringList arguments;
};

const QList<GoldenExport>& exports() {
    static const QList<GoldenExport> list{
        {u"size.json", {u"size"_s, u"PROJECT"_s, u"--json"_s, u"--price"_s, u"0.9"_s}},
        {u"table.json",
         {u"table"_s, u"PROJECT"_s, u"--spans"_s, u"3:5:1"_s, u"--live"_s, u"200,400"_s, u"--heights"_s, u"20,25"_s,
          u"--price"_s, u"0.9"_s, u"--json"_s}},
        {u"table.csv",
         {u"table"_s, u"PROJECT"_s, u"--spans"_s, u"3:5:1"_s, u"--live"_s, u"200,400"_s, u"--heights"_s, u"20,25"_s,
          u"--price"_s, u"0.9"_s, u"--csv"_s}},
        {u"vibration.json", {u"vibration"_s, u"PROJECT"_s, u"--json"_s}},
        {u"cutlist.json", {u"cutlist"_s, u"PROJECT"_s, u"--json"_s}},
        {u"cutlist.csv", {u"cutlist"_s, u"PROJECT"_s, u"--csv"_s}},
        {u"order.json", {u"order"_s, u"PROJECT"_s, u"--json"_s}},
        {u"order.csv", {u"order"_s, u"PROJECT"_s, u"--csv"_s}},
    };
    return list;
}

// The cases whose exports are kept: a joist that fails, one that passes, one with bars.
const QStringList kCases{u"startup"_s, u"acceptable"_s, u"heavier-angle-with-bars"_s};

} // namespace

class TestGoldenExports : public QObject {
    Q_OBJECT
private slots:
    void exported_data();
    void exported();
    void floorSchedule_data();
    void floorSchedule();
    void floorWorkshopLists_data();
    void floorWorkshopLists();
    void refreshSwitch();
};

void TestGoldenExports::exported_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    for (const QString& name : kCases) {
        const QString folder = dataFolder() + u'/' + name;
        for (const GoldenExport& e : exports()) {
            QStringList arguments = e.arguments;
            arguments.replaceInStrings(u"PROJECT"_s, folder + u"/project.plx");
            const QString file = QString::fromUtf16(e.file);
            QTest::newRow(qPrintable(name + u' ' + file)) << folder << file << arguments;
        }
    }
}

void TestGoldenExports::exported() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const CliResult result = runCli(arguments, work.path());
    // Written whether or not the joist passes.
    QVERIFY2(result.exitCode == 0 || result.exitCode == 1, qPrintable(result.err));
    PLANOX_COMPARE_GOLDEN(result.out, folder + u"/exports/" + file);
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());
}

void TestGoldenExports::floorSchedule_data() {
    QTest::addColumn<QString>("form");
    QTest::newRow("json") << u"--json"_s;
    QTest::newRow("csv") << u"--csv"_s;
}

void TestGoldenExports::floorSchedule() {
    QFETCH(QString, form);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString floor = QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf";
    const CliResult result = runCli({u"floor"_s, u"schedule"_s, floor, form}, work.path());
    QVERIFY2(result.exitCode == 0 || result.exitCode == 1, qPrintable(result.err));
    PLANOX_COMPARE_GOLDEN(result.out, dataFolder() + u"/floor-apartment/schedule." + form.mid(2));
}

void TestGoldenExports::floorWorkshopLists_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    const QString floor = QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf";
    QTest::newRow("cut list") << u"cutlist.json"_s << QStringList{u"cutlist"_s, floor, u"--json"_s};
    QTest::newRow("order") << u"order.json"_s << QStringList{u"order"_s, floor, u"--json"_s};
    // Angles of 4.5 m: the longer marks' angles spliced.
    QTest::newRow("order, spliced angles")
        << u"order-splices.txt"_s << QStringList{u"order"_s, floor, u"--stock-angle"_s, u"4.5"_s};
}

void TestGoldenExports::floorWorkshopLists() {
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const CliResult result = runCli(arguments, work.path());
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    PLANOX_COMPARE_GOLDEN(result.out, dataFolder() + u"/floor-apartment/" + file);
}

void TestGoldenExports::refreshSwitch() {
    // With the switch a comparison writes the expected file, replacing what was there; without
    // it the same comparison only reads, and passes only on the same bytes.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString expected = work.filePath(u"case/exports/made.json"_s);
    const QByteArray before = qgetenv("PLANOX_UPDATE_GOLDEN");
    qputenv("PLANOX_UPDATE_GOLDEN", "1");
    PLANOX_COMPARE_GOLDEN(QByteArray("[\n]\n"), expected);
    PLANOX_COMPARE_GOLDEN(QByteArray("{\n}\n"), expected);
    qputenv("PLANOX_UPDATE_GOLDEN", "0");
    QVERIFY(!updatingGolden());
    PLANOX_COMPARE_GOLDEN(QByteArray("{\n}\n"), expected);
    QVERIFY(refreshGolden(expected, {}, false));
    QVERIFY(!QFile::exists(expected));
    if (before.isNull())
        qunsetenv("PLANOX_UPDATE_GOLDEN");
    else
        qputenv("PLANOX_UPDATE_GOLDEN", before);
}

QTEST_GUILESS_MAIN(TestGoldenExports)
#include "tst_goldenexports.moc"
