// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli size and design --summary, run as the real program on projects in a temporary folder.
#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "model/silentprompter.h"
#include "project/projectfile.h"
#include "sizing/sectionchoice.h"
#include "sizing/sizing.h"
#include "support/clirun.h"
#include "support/sizingcases.h"
#include "vibration/floorvibration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a run printed: standard output as text, with the exit code and standard error.
struct CliOutput {
    // Starts at -1, a value that none of the tests below expects, so an object that run() has not
    // filled cannot pass for a finished run.
    int exitCode = -1;
    QString out;
    QString err;
};

// A joist that no section of the lists can carry: a 9 m span under heavy loads.
FormState overloaded() {
    return sizingcases::joist(
        {u"9.0"_s, u"70"_s, u"900"_s, u"500"_s, u"400"_s, u"22.5"_s, u"25"_s, u"5.0"_s, u"60"_s, u"210"_s});
}

// Start-up project with the diagonal angle and the diagonal bar changed. designSummary() expects
// exit code 4 for it, with a single row in the summary and no estimates.
FormState outOfScope() {
    FormState form = FormState::startup();
    form.text(Field::DiagonalAngle) = u"35"_s;
    form.selection(List::DiagonalBar) = 4;
    return form;
}

// Dropping empty parts keeps the final newline from counting as a line, so the size of the list
// can be compared with the number of printed rows.
QStringList outputLines(const QString& out) { return out.split(u'\n', Qt::SkipEmptyParts); }

} // namespace

// Each test saves a project into the temporary folder, runs the program on it and compares exit
// code and output with what it expects. For successful sizings and for summaries the expected
// values come from calling the core in this process with the same form, so a change in the
// calculation moves both sides together, while a change in the printing shows up as a failure.
class TestSizeCli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot before the others. A slot whose name ends in _data fills the rows
    // for the slot of the same name, which then runs once per row.
    void initTestCase();
    void sizeJson_data();
    void sizeJson();
    void sizeTable_data();
    void sizeTable();
    void sizeWhenNothingPasses();
    void sizeRefusedInputs();
    void sizeUsage_data();
    void sizeUsage();
    void designSummary_data();
    void designSummary();

private:
    // Saves the form as name.plx in the temporary folder and returns its path. A test with several
    // rows reuses one name, so each row replaces the file of the row before.
    QString project(const QString& name, const FormState& form);
    CliOutput run(const QStringList& arguments);

    QTemporaryDir dir_;
};

// Without a valid folder no project could be saved; a failure here makes Qt Test skip the test
// functions.
void TestSizeCli::initTestCase() { QVERIFY(dir_.isValid()); }

QString TestSizeCli::project(const QString& name, const FormState& form) {
    QString path = dir_.filePath(name + u".plx");
    QString message;
    // QVERIFY leaves a function with a bare return, which does not compile where a QString is
    // returned, so a failed save ends the whole program with the message instead.
    if (!saveProjectFile(path, form, &message))
        qFatal("%s", qPrintable(message));
    return path;
}

CliOutput TestSizeCli::run(const QStringList& arguments) {
    // Standard output arrives as bytes and is decoded as UTF-8 here; the tests that parse JSON
    // turn it back with toUtf8().
    const CliResult result = runCli(arguments, dir_.path());
    return {result.exitCode, QString::fromUtf8(result.out), result.err};
}

void TestSizeCli::sizeJson_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("price"); // 0: none given
    // The tests rely on the order of this list: index 0 holds the start-up inputs, index 1 the
    // long span, and sizeRefusedInputs() takes the last entry as the one that is refused.
    const QList<sizingcases::Case> cases = sizingcases::cases();
    // No --top is passed in this row, so the count of 10 pins the program's own default.
    QTest::newRow("start-up inputs, ten by default") << cases[0].form << QStringList{} << 10 << 0.0;
    QTest::newRow("start-up inputs, top 3") << cases[0].form << QStringList{u"--top"_s, u"3"_s} << 3 << 0.0;
    QTest::newRow("long span, top 25, priced")
        << cases[1].form << QStringList{u"--top"_s, u"25"_s, u"--price"_s, u"0.85"_s} << 25 << 0.85;
}

void TestSizeCli::sizeJson() {
    QFETCH(FormState, form);
    QFETCH(QStringList, options);
    QFETCH(int, count);
    QFETCH(double, price);
    // The project's own member selections must not matter.
    form.selections = {12, 9, 8, 0, 0, 0, form.selection(List::BarSteel), form.selection(List::PlateSteel)};
    const CliOutput cli = run(QStringList{u"size"_s, project(u"joist"_s, form), u"--json"_s} + options);
    QCOMPARE(cli.exitCode, 0);

    // The expected list is computed from the same form and count as the run, so section i of the
    // core must be object i of the output.
    SizingOptions sizing;
    sizing.count = count;
    const SizingResult expected = sizeJoist(form, sizing);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(cli.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray array = document.array();
    QCOMPARE(array.size(), count);
    // Every object keeps the section's block in its one order, then the share of the floor.
    const QStringList order{u"plateWidth"_s,  u"plateThickness"_s, u"angle"_s,      u"topBar"_s,
                            u"diagonalBar"_s, u"bottomBar"_s,      u"weight"_s,     u"governing"_s,
                            u"ratio"_s,       u"weightPerArea"_s,  u"costPerArea"_s};
    // The order of keys has to be read from the raw text, because QJsonObject does not keep the
    // order in which they were written. Eight spaces select the members of an object inside the
    // outer array, and the multiline option lets ^ match at the start of each line.
    const QRegularExpression key(u"^        \"(\\w+)\":"_s, QRegularExpression::MultilineOption);
    QStringList keys;
    for (auto it = key.globalMatch(cli.out); it.hasNext();)
        keys << it.next().captured(1);
    // Eleven keys per object: ten sections give 110 keys and 25 give 275. With the total right,
    // the slice for object i starts at i * 11, so object 2 owns keys 22 to 32.
    QCOMPARE(keys.size(), order.size() * count);
    QCOMPARE(keys.mid(0, order.size()), order);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonObject object = array[i].toObject();
        QCOMPARE(keys.mid(i * order.size(), order.size()), order);
        const SizedSection& s = expected.sections[i];
        QCOMPARE(object[u"ratio"].toDouble(), s.governingRatio);
        // The members are indices into the lists, where 0 is a valid choice. The default of -1
        // keeps a missing or non-integer value from being read as the first entry.
        const SectionChoice shown{object[u"plateWidth"].toInt(-1),  object[u"plateThickness"].toInt(-1),
                                  object[u"angle"].toInt(-1),       object[u"topBar"].toInt(-1),
                                  object[u"diagonalBar"].toInt(-1), object[u"bottomBar"].toInt(-1)};
        QCOMPARE(shown, s.choice);
        QCOMPARE(object[u"weight"].toDouble(), s.weight);
        QCOMPARE(object[u"governing"].toString(), s.governing);
        // Spread over the project's spacing in metres, and priced per kg only when asked.
        const double perArea = s.weight / (form.text(Field::Spacing).toDouble() / 100);
        QVERIFY(qAbs(object[u"weightPerArea"].toDouble() - perArea) < 1e-12);
        // isNull() is true for a JSON null but false for a missing key, so without a price the key
        // must still be written. With a price, 20 kg/m² at 0.85 per kg must give 17.
        if (price > 0)
            QVERIFY(qAbs(object[u"costPerArea"].toDouble() - perArea * price) < 1e-9);
        else
            QVERIFY(object[u"costPerArea"].isNull());
    }
}

void TestSizeCli::sizeTable_data() {
    QTest::addColumn<double>("price"); // 0: none given
    QTest::newRow("without a price") << 0.0;
    QTest::newRow("priced") << 1.25;
}

void TestSizeCli::sizeTable() {
    QFETCH(double, price);
    QStringList arguments{u"size"_s, project(u"startup"_s, FormState::startup())};
    if (price > 0)
        arguments << u"--price"_s << QString::number(price);
    const CliOutput cli = run(arguments);
    QCOMPARE(cli.exitCode, 0);
    const QStringList lines = outputLines(cli.out);
    // Called without options, as the run is without --top, so both sides use their default number
    // of sections.
    const QList<SizedSection> expected = sizeJoist(FormState::startup()).sections;
    QCOMPARE(lines.size(), 1 + expected.size());
    QVERIFY(lines[0].startsWith(u"rank"_s));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The choice holds only indices; applying it to a form lets selectedText() give the texts
        // that the table should show.
        FormState shown;
        expected[i].choice.applyTo(shown);
        const QStringList cells = lines[i + 1].split(u' ', Qt::SkipEmptyParts);
        // Rank, weight, steel per m² of floor (70 cm apart) and its cost, the six members as their
        // lists show them, the governing ratio and label.
        const double perArea = expected[i].weight / 0.7;
        // A section of 14 kg spread over 0.7 m gives 20.00, and at a price of 1.25 a second cell
        // of 25.00 follows.
        QStringList floorShare{QString::number(perArea, 'f', 2)};
        if (price > 0)
            floorShare << QString::number(perArea * price, 'f', 2);
        const QStringList members{shown.selectedText(List::PlateWidth),  shown.selectedText(List::PlateThickness),
                                  shown.selectedText(List::Angle),       shown.selectedText(List::TopBar),
                                  shown.selectedText(List::DiagonalBar), shown.selectedText(List::BottomBar)};
        // Ten cells without a price, eleven with one. Only that many are compared, since the label
        // after them may contain spaces and split into several cells; it is checked against the
        // end of the line instead.
        const QStringList expectedCells =
            QStringList{QString::number(i + 1), QString::number(expected[i].weight, 'f', 3)} + floorShare + members +
            QStringList{QString::number(expected[i].governingRatio, 'f', 3)};
        QCOMPARE(cells.mid(0, expectedCells.size()), expectedCells);
        QVERIFY(lines[i + 1].endsWith(expected[i].governing));
    }
}

void TestSizeCli::sizeWhenNothingPasses() {
    const QString path = project(u"overloaded"_s, overloaded());
    const CliOutput json = run({u"size"_s, path, u"--json"_s});
    // A search that finds no section is a result of its own with exit code 1, apart from refused
    // inputs (3) and usage errors (2). With --json standard output still holds an array, so a
    // reader can parse it, whereas the plain table prints not even its heading.
    QCOMPARE(json.exitCode, 1);
    QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).array().size(), 0);
    QVERIFY(!json.err.isEmpty());
    const CliOutput table = run({u"size"_s, path});
    QCOMPARE(table.exitCode, 1);
    QVERIFY(table.out.isEmpty());
}

void TestSizeCli::sizeRefusedInputs() {
    const FormState form = sizingcases::cases().last().form;
    const CliOutput cli = run({u"size"_s, project(u"refused"_s, form), u"--json"_s});
    // Refused inputs leave standard output empty even with --json, and standard error holds
    // exactly the core's messages, one a line and in the same order.
    QCOMPARE(cli.exitCode, 3);
    QVERIFY(cli.out.isEmpty());
    QCOMPARE(outputLines(cli.err), sizeJoist(form).messages);
}

void TestSizeCli::sizeUsage_data() {
    QTest::addColumn<QStringList>("arguments"); // after "size"; "@" stands for a valid project
    QTest::newRow("no project") << QStringList{};
    QTest::newRow("top of zero") << QStringList{u"@"_s, u"--top"_s, u"0"_s};
    QTest::newRow("top without a number") << QStringList{u"@"_s, u"--top"_s};
    QTest::newRow("top that is not a number") << QStringList{u"@"_s, u"--top"_s, u"ten"_s};
    QTest::newRow("price of zero") << QStringList{u"@"_s, u"--price"_s, u"0"_s};
    QTest::newRow("price that is not a number") << QStringList{u"@"_s, u"--price"_s, u"cheap"_s};
    QTest::newRow("unknown option") << QStringList{u"@"_s, u"--fast"_s};
    QTest::newRow("two projects") << QStringList{u"@"_s, u"@"_s};
    // No test saves a project under this name, so the path points into an existing folder but at
    // no file.
    QTest::newRow("missing project file") << QStringList{dir_.filePath(u"none.plx"_s)};
}

void TestSizeCli::sizeUsage() {
    QFETCH(QStringList, arguments);
    const QString path = project(u"usage"_s, FormState::startup());
    // The anchors limit the replacement to an argument that is "@" and nothing else. In the row
    // with two projects both become the same valid path, so the surplus argument is the only thing
    // wrong.
    arguments.replaceInStrings(QRegularExpression(u"^@$"_s), path);
    const CliOutput cli = run(QStringList{u"size"_s} + arguments);
    QCOMPARE(cli.exitCode, 2);
    QVERIFY(cli.out.isEmpty());
    QVERIFY(!cli.err.isEmpty());
}

void TestSizeCli::designSummary_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("estimates");
    FormState passing = FormState::startup();
    // Indices in the order plate width, plate thickness, angle, top bar, diagonal bar, bottom bar.
    // With these members the start-up inputs pass, which turns exit code 1 into 0.
    SectionChoice{2, 0, 0, 9, 3, 0}.applyTo(passing);
    FormState shortSpan = FormState::startup();
    shortSpan.text(Field::Span) = u"2.5"_s;
    shortSpan.text(Field::Spacing) = u"50"_s;
    shortSpan.text(Field::DeadLoad) = u"400"_s;
    QTest::newRow("start-up inputs") << FormState::startup() << 1 << 14 << 2;
    QTest::newRow("passing design") << passing << 0 << 14 << 2;
    // Above 9 Hz the stiffness under a foot follows; it fails, and the design still passes.
    QTest::newRow("short span, above 9 Hz") << shortSpan << 0 << 14 << 3;
    QTest::newRow("node spacing beyond its limit") << outOfScope() << 4 << 1 << 0;
}

void TestSizeCli::designSummary() {
    QFETCH(FormState, form);
    QFETCH(int, exitCode);
    QFETCH(int, rows);
    QFETCH(int, estimates);
    const QString path = project(u"design"_s, form);
    // The run without --summary is the reference: it prints nothing on standard output, and the
    // option may change neither the exit code nor standard error.
    const CliOutput plain = run({u"design"_s, path});
    QCOMPARE(plain.exitCode, exitCode);
    QVERIFY(plain.out.isEmpty());

    const CliOutput cli = run({u"design"_s, path, u"--summary"_s});
    QCOMPARE(cli.exitCode, exitCode);
    QCOMPARE(cli.err, plain.err);
    SilentPrompter prompter;
    Design design(prompter);
    // runDesign() gets a copy, so the form fetched for this row keeps its values for the vibration
    // settings read below.
    FormState same = form;
    runDesign(design, same, dir_.filePath(u"natayej-here"_s));
    const QList<UtilisationItem> items = utilisationWithEstimates(design.input, design.state, form.vibration);
    QCOMPARE(items.size(), rows + estimates);
    QStringList lines = outputLines(cli.out);
    // A heading, the checks, and, if there are estimates, their heading and rows: 14 checks and 2
    // estimates make 1 + 14 + 1 + 2 = 18 lines, while one check alone makes 2.
    QCOMPARE(lines.size(), 1 + rows + (estimates > 0 ? 1 + estimates : 0));
    QVERIFY(lines[0].startsWith(u"ratio"_s));
    // The estimates follow the checks under a line of their own.
    if (estimates > 0) {
        QVERIFY(lines[1 + rows].startsWith(u"estimates beyond the code checks"_s));
        // Once the second heading is gone, line i + 1 belongs to item i throughout. With 14 checks
        // it stood at index 15, where the first estimate, item 14, now stands.
        lines.removeAt(1 + rows);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStringList cells = lines[i + 1].split(u' ', Qt::SkipEmptyParts);
        const bool estimate = i >= rows;
        QCOMPARE(items[i].estimate, estimate);
        QCOMPARE(cells[0], QString::number(items[i].ratio, 'f', 3));
        QCOMPARE(cells[1], QString::number(items[i].demand, 'f', estimate ? 4 : 2));
        QCOMPARE(cells[2], QString::number(items[i].capacity, 'f', estimate ? 4 : 2));
        const QString verdict = items[i].passes ? u"pass"_s : u"FAIL"_s;
        // The verdict of an estimate stands in brackets, as in "(FAIL)", which tells it from a
        // check; the short-span row has a failing one and still exits with 0.
        QCOMPARE(cells[3], estimate ? u'(' + verdict + u')' : verdict);
        QVERIFY(lines[i + 1].endsWith(u"  "_s + items[i].label));
    }
}

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestSizeCli)
#include "tst_sizecli.moc"
