// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli table, run as the real program on projects in a temporary folder: its three outputs
// hold the table the core computes, bad ranges are usage errors naming their option, and the exit
// code says whether any cell has a section.
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/sizingcases.h"
#include "support/testfiles.h"
#include "tables/spantable.h"
#include "tables/spantableexport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// With this project a live load under 150 breaks the rule on temporary loads: 100 and 140 leave
// their cells empty, while 300 gets a section. The tests for CSV and for exit codes build on that
// mix.
FormState heavyConstruction() {
    return sizingcases::joist(
        {u"4.0"_s, u"70"_s, u"250"_s, u"200"_s, u"400"_s, u"22.5"_s, u"25"_s, u"5.0"_s, u"60"_s, u"210"_s});
}

} // namespace

// The tests give the program its axes as text, such as FROM:TO:STEP, and write the values that
// should result into a SpanTableRequest by hand. Comparing the output with computeSpanTable() for
// that request therefore checks the reading of the ranges as well as the printing.
class TestTableCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void jsonIsTheCoreTable();
    void vibrationDemanded();
    void plainTable_data();
    void plainTable();
    void csvToFile();
    void brokenRuleOnceAndExitCodes_data();
    void brokenRuleOnceAndExitCodes();
    void refusedProjectField();
    void badRanges_data();
    void badRanges();

private:
    QString project(const QString& name, const FormState& form);
    // Hands back the result undecoded, because the JSON is compared with the core's export byte
    // for byte.
    CliResult run(const QStringList& arguments) { return runCli(arguments, dir_.path()); }

    // Holds the saved projects and also the file written through --output; it is deleted with the
    // test object.
    QTemporaryDir dir_;
};

void TestTableCli::initTestCase() { QVERIFY(dir_.isValid()); }

// Each test uses a project name of its own, and a repeated name overwrites the earlier file, so
// rows of one test do not see each other's inputs.
QString TestTableCli::project(const QString& name, const FormState& form) {
    QString path = dir_.filePath(name + u".plx");
    QString message;
    if (!saveProjectFile(path, form, &message))
        qFatal("%s", qPrintable(message));
    return path;
}

void TestTableCli::jsonIsTheCoreTable() {
    const CliResult cli =
        run({u"table"_s, project(u"startup"_s, FormState::startup()), u"--spans"_s, u"3:4.5:0.75"_s, u"--live"_s,
             u"200,400"_s, u"--heights"_s, u"25,20"_s, u"--price"_s, u"0.8"_s, u"--json"_s});
    QCOMPARE(cli.exitCode, 0);
    QVERIFY(cli.err.isEmpty());
    // 3:4.5:0.75 stands for 3.0, 3.75 and 4.5, with the end value included. The heights stay in
    // the order given, 25 before 20.
    SpanTableRequest request{FormState::startup(), {3.0, 3.75, 4.5}, {200, 400}, {25, 20}, 0.8};
    QCOMPARE(cli.out, spantableexport::json(computeSpanTable(request)));
    const QJsonArray cells = QJsonDocument::fromJson(cli.out).array();
    // Three spans by two live loads make six cells. The two heights add none, since they are
    // alternatives within a cell.
    QCOMPARE(cells.size(), 6);
    // Span by span, then live load by live load.
    QCOMPARE(cells[1].toObject()[u"span"].toDouble(), 3.0);
    QCOMPARE(cells[1].toObject()[u"liveLoad"].toDouble(), 400.0);
    QCOMPARE(cells[2].toObject()[u"span"].toDouble(), 3.75);
}

void TestTableCli::vibrationDemanded() {
    // A residence whose project asks for more damping than the default: the settings come from
    // the project, and the table is the core's with the estimate demanded.
    FormState residence = FormState::startup();
    residence.vibration = VibrationSettings::of(Occupancy::Residence);
    // Set after VibrationSettings::of(), which assigns the whole set of values and would otherwise
    // overwrite the damping.
    residence.vibration.damping = 0.05;
    const QStringList axes{u"--spans"_s, u"3.5:5.5:1"_s, u"--live"_s, u"200,450"_s};
    const QString path = project(u"residence"_s, residence);
    const CliResult demanded = run(QStringList{u"table"_s, path} + axes + QStringList{u"--vibration"_s, u"--json"_s});
    QCOMPARE(demanded.exitCode, 0);
    // Empty heights mean the project's own height, and nullopt means that no price was given.
    SpanTableRequest request{residence, {3.5, 4.5, 5.5}, {200, 450}, {}, std::nullopt};
    request.vibration = true;
    QCOMPARE(demanded.out, spantableexport::json(computeSpanTable(request)));

    // Never lighter than the code checks alone allow, and heavier somewhere.
    const QJsonArray with = QJsonDocument::fromJson(demanded.out).array();
    const QJsonArray without =
        QJsonDocument::fromJson(run(QStringList{u"table"_s, path} + axes + QStringList{u"--json"_s}).out).array();
    QCOMPARE(with.size(), without.size());
    bool heavier = false;
    for (qsizetype i = 0; i < with.size(); ++i) {
        const QJsonValue a = with[i].toObject()[u"weightPerArea"], b = without[i].toObject()[u"weightPerArea"];
        if (a.isNull() || b.isNull()) {
            heavier = heavier || (a.isNull() && !b.isNull());
            continue;
        }
        QVERIFY(a.toDouble() >= b.toDouble());
        heavier = heavier || a.toDouble() > b.toDouble();
    }
    // Without this, a program that ignored --vibration would pass the loop above, because equal
    // weights satisfy it.
    QVERIFY(heavier);

    const CliResult plain = run(QStringList{u"table"_s, path} + axes + QStringList{u"--vibration"_s});
    QVERIFY2(plain.out.startsWith("steel, kg/m² of floor") && plain.out.contains("also passes the floor-vibration"),
             plain.out.constData());
}

void TestTableCli::plainTable_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("heightsShown");
    QTest::addColumn<bool>("costShown");
    QTest::newRow("the project's height alone") << QStringList{} << false << false;
    // A single height leaves nothing to choose between, so the cells show none, just as with the
    // project's own height.
    QTest::newRow("one height given") << QStringList{u"--heights"_s, u"25"_s} << false << false;
    QTest::newRow("several heights, priced")
        << QStringList{u"--heights"_s, u"20,25"_s, u"--price"_s, u"1.5"_s} << true << true;
}

void TestTableCli::plainTable() {
    QFETCH(QStringList, options);
    QFETCH(bool, heightsShown);
    QFETCH(bool, costShown);
    const CliResult cli = run(QStringList{u"table"_s, project(u"plain"_s, FormState::startup()), u"--spans"_s,
                                          u"3.5:5:0.5"_s, u"--live"_s, u"150,300,450"_s} +
                              options);
    QCOMPARE(cli.exitCode, 0);
    SpanTableRequest request{FormState::startup(), {3.5, 4.0, 4.5, 5.0}, {150, 300, 450}, {}, std::nullopt};
    // contains() compares whole list entries, so "25" is not found inside "20,25". The row with
    // several heights is also the one with a price.
    if (options.contains(u"20,25"_s)) {
        request.heights = {20, 25};
        request.pricePerKg = 1.5;
    } else if (options.contains(u"25"_s)) {
        request.heights = {25};
    }
    const SpanTable table = computeSpanTable(request);

    // Empty lines are kept here, so the fixed indices below count them too.
    const QStringList lines = QString::fromUtf8(cli.out).split(u'\n');
    // A title, the live loads, a row a span; with a price a second grid of costs follows.
    const QStringList header = lines[1].split(u' ', Qt::SkipEmptyParts);
    // The heading "span m" splits into two cells. The extra parentheses keep the commas of the
    // braced list from being taken as separate macro arguments.
    QCOMPARE(header, (QStringList{u"span"_s, u"m"_s, u"150"_s, u"300"_s, u"450"_s}));
    for (qsizetype s = 0; s < table.spans.size(); ++s) {
        const QString& row = lines[2 + s];
        QStringList expected{QString::number(table.spans[s])};
        for (qsizetype l = 0; l < table.liveLoads.size(); ++l) {
            const SpanTableCell& cell = table.cell(s, l);
            expected << QString::number(cell.weightPerArea, 'f', 2);
            // The height is a cell of its own after the weight, so 20 kg/m² at a height of 25
            // reads "20.00 (25)".
            if (heightsShown)
                expected << u"("_s + QString::number(cell.height) + u")";
        }
        QCOMPARE(row.split(u' ', Qt::SkipEmptyParts), expected);
    }
    // Aligned: every number of a column ends where its heading ends.
    const qsizetype end = lines[1].indexOf(u"450"_s) + 3;
    for (qsizetype s = 0; s < table.spans.size(); ++s)
        QCOMPARE(lines[2 + s].size(), end);
    // A search by regular expression must match the whole line, hence the .* at the end. The
    // result is -1 when there is no grid of costs.
    const qsizetype costs = lines.indexOf(QRegularExpression(u"cost per m².*"_s));
    QCOMPARE(costs >= 0, costShown);
    if (costShown) {
        // The second grid is laid out like the first, so its first row stands two lines below its
        // title; cell 0 is the span and cell 1 the cost at the first live load.
        const QStringList row = lines[costs + 2].split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(row[1], QString::number(*table.cell(0, 0).costPerArea, 'f', 2));
    }
}

void TestTableCli::csvToFile() {
    const QString output = dir_.filePath(u"table.csv"_s);
    const CliResult cli = run({u"table"_s, project(u"csv"_s, heavyConstruction()), u"--spans"_s, u"3:4:1"_s,
                               u"--live"_s, u"100,300"_s, u"--csv"_s, u"--output"_s, output});
    QCOMPARE(cli.exitCode, 0);
    // With --output the table goes to the file alone.
    QVERIFY(cli.out.isEmpty());
    const SpanTable table = computeSpanTable({heavyConstruction(), {3.0, 4.0}, {100, 300}, {}, std::nullopt});
    QCOMPARE(contentsOf(output), spantableexport::csv(table));
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding. Checked by
    // itself, because the comparison above would still hold if the core's export dropped it.
    QVERIFY(contentsOf(output).startsWith("\xEF\xBB\xBF"));
}

void TestTableCli::brokenRuleOnceAndExitCodes_data() {
    QTest::addColumn<QString>("live");
    QTest::addColumn<int>("exitCode");
    // One cell with a section is enough for exit code 0, even though the loads 100 and 140 leave
    // theirs empty.
    QTest::newRow("some cells have a section") << u"100,140,300"_s << 0;
    QTest::newRow("no cell has one") << u"100,140"_s << 1;
}

void TestTableCli::brokenRuleOnceAndExitCodes() {
    QFETCH(QString, live);
    QFETCH(int, exitCode);
    const CliResult cli = run({u"table"_s, project(u"rule"_s, heavyConstruction()), u"--spans"_s, u"3:5:1"_s,
                               u"--live"_s, live, u"--heights"_s, u"20,22.5"_s, u"--json"_s});
    QCOMPARE(cli.exitCode, exitCode);
    // Six cells break the load rule; its message comes once.
    const QString rule = u"بارهاي موقت قبل از گرفتن بتن نميتوانند از مجموع بارهاي مرده و زنده بيشتر باشند"_s;
    QCOMPARE(cli.messages().count(rule), 1);
    QCOMPARE(cli.messages().first(), rule);
    QCOMPARE(cli.messages().size(), exitCode == 0 ? 1 : 2); // and a line when no cell has a section
    // Where a rule left cells empty, no line says that the member lists were searched in vain.
    if (exitCode == 1)
        QCOMPARE(cli.messages().last(), u"planox-cli: no cell of the table has a section"_s);
    const QJsonArray cells = QJsonDocument::fromJson(cli.out).array();
    // The weight must be null exactly where the live load is under 150, so in the first row the
    // cells at 300 have a section at all three spans.
    for (const auto& cell : cells)
        QCOMPARE(cell.toObject()[u"weight"].isNull(), cell.toObject()[u"liveLoad"].toDouble() < 150);
}

void TestTableCli::refusedProjectField() {
    FormState form = FormState::startup();
    form.text(Field::ConcreteStrength) = u"-210"_s;
    const CliResult cli =
        run({u"table"_s, project(u"refused"_s, form), u"--spans"_s, u"3:4:1"_s, u"--live"_s, u"200"_s, u"--json"_s});
    // A field refused in the project itself stops the run with code 3 and no table, and the
    // message comes once although two cells were asked for.
    QCOMPARE(cli.exitCode, 3);
    QVERIFY(cli.out.isEmpty());
    QCOMPARE(cli.messages(), QStringList{u"مقدار مقاومت فشاري بتن بايد يک مقدار مثبت باشد"_s});
}

void TestTableCli::badRanges_data() {
    QTest::addColumn<QStringList>("arguments"); // after "table PROJECT"
    QTest::addColumn<QString>("option");        // the option the message names
    // Valid halves of a command line. Most rows join one of them with a faulty option, so that the
    // fault alone can explain the refusal.
    const QStringList live{u"--live"_s, u"200"_s};
    const QStringList spans{u"--spans"_s, u"3:5:0.5"_s};
    QTest::newRow("no spans") << live << u"--spans"_s;
    QTest::newRow("no live loads") << spans << u"--live"_s;
    // The + binds tighter than <<, so the lists are joined first and go into the row as one
    // column.
    QTest::newRow("spans without a step") << QStringList{u"--spans"_s, u"3:5"_s} + live << u"--spans"_s;
    QTest::newRow("step of zero") << QStringList{u"--spans"_s, u"3:5:0"_s} + live << u"--spans"_s;
    QTest::newRow("TO below FROM") << QStringList{u"--spans"_s, u"5:3:1"_s} + live << u"--spans"_s;
    QTest::newRow("span of nothing") << QStringList{u"--spans"_s, u"0:3:1"_s} + live << u"--spans"_s;
    QTest::newRow("step below the field's") << QStringList{u"--spans"_s, u"3:3.1:0.004"_s} + live << u"--spans"_s;
    QTest::newRow("live load of zero") << spans + QStringList{u"--live"_s, u"200,0"_s} << u"--live"_s;
    // 0.04 is above zero as typed but becomes zero once rewritten. In the next row 200.04 turns
    // into 200 and so repeats the first value.
    QTest::newRow("live load rewritten to nothing") << spans + QStringList{u"--live"_s, u"0.04"_s} << u"--live"_s;
    QTest::newRow("live load given twice") << spans + QStringList{u"--live"_s, u"200,200.04"_s} << u"--live"_s;
    // The comma separates values, so this text cannot be read as 2.5 and 3.
    QTest::newRow("live loads with a decimal comma") << spans + QStringList{u"--live"_s, u"2,5;3"_s} << u"--live"_s;
    QTest::newRow("negative height") << spans + live + QStringList{u"--heights"_s, u"-20"_s} << u"--heights"_s;
    QTest::newRow("empty heights") << spans + live + QStringList{u"--heights"_s, u""_s} << u"--heights"_s;
    QTest::newRow("price of nothing") << spans + live + QStringList{u"--price"_s, u"0"_s} << u"--price"_s;
    // 1:20:0.1 gives 191 spans; with 6 live loads and 9 heights that makes 10314 searches. Each
    // value is valid, only their product is refused, and the message names --heights.
    QTest::newRow("too many searches") << QStringList{u"--spans"_s,   u"1:20:0.1"_s,
                                                      u"--live"_s,    u"100,200,300,400,500,600"_s,
                                                      u"--heights"_s, u"15,20,25,30,35,40,45,50,55"_s}
                                       << u"--heights"_s;
    QTest::newRow("both CSV and JSON") << spans + live + QStringList{u"--csv"_s, u"--json"_s} << u"--csv"_s;
    // The repeated values are identical, so the repetition itself is the error.
    QTest::newRow("spans given twice") << spans + spans + live << u"--spans"_s;
}

void TestTableCli::badRanges() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);
    const CliResult cli = run(QStringList{u"table"_s, project(u"usage"_s, FormState::startup())} + arguments);
    QCOMPARE(cli.exitCode, 2);
    QVERIFY(cli.out.isEmpty());
    // The first message must carry the program's name and the option at fault; if it does not, the
    // whole of standard error is printed with the failure.
    QVERIFY2(cli.messages().first().startsWith(u"planox-cli: "_s) && cli.messages().first().contains(option),
             qPrintable(cli.err));
    QVERIFY(cli.err.contains(u"planox-cli table     PROJECT.plx --spans FROM:TO:STEP"_s));
}

// The .moc file included after this line holds the meta-object code for the class, which is needed
// because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTableCli)
#include "tst_tablecli.moc"
