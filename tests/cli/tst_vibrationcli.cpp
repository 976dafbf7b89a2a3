// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli vibration: every value of the floor-vibration estimate as text or JSON, the settings
// of the project and of the options, the exit codes; and a project's settings through design.
#include "design/design.h"
#include "design/validateall.h"
#include "model/silentprompter.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/testfiles.h"
#include "vibration/floorvibration.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Starts planox-cli on project files and compares its exit code, output and messages with the
// estimate that the core computes in this process, with figures written out here, or with a second
// run that differs in one setting. Projects come from the stored fixtures, from forms saved by
// project(), or from fixture bytes with one more line appended. Exit code 0 stands for an
// acceptable floor, 1 for one that is not, 2 for bad options or unreadable files, and 3 for
// refused inputs or an estimate that cannot be computed; table and design have their own use of
// these codes.
QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// A joist of 2.5 m at 50 cm under 400 kg/m²: above 9 Hz and too soft under a foot.
FormState shortSpan() {
    FormState form = FormState::startup();
    form.text(Field::Span) = u"2.5"_s;
    form.text(Field::Spacing) = u"50"_s;
    form.text(Field::DeadLoad) = u"400"_s;
    return form;
}

FormState withSettings(FormState form, const VibrationSettings& settings) {
    form.vibration = settings;
    return form;
}

// The estimate the core gives for the inputs of `form` as a run reads them.
FloorVibration estimateOf(FormState form, const VibrationSettings& settings) {
    // The form is a copy, so nothing that validation does to it reaches the caller's form, which
    // json() has already saved as a project.
    SilentPrompter prompter;
    Design design(prompter);
    // Must come before the estimate: computeFloorVibration reads design.input, and the Design has
    // seen nothing of the form until this call.
    validateInputs(design, form);
    return computeFloorVibration(design.input, settings);
}

// Kept in alphabetical order, because QJsonObject::keys() returns its keys sorted and json()
// compares the two lists element by element. pointDeflection is left out, as it appears only when
// the stiffness check governs.
const QStringList kJsonKeys{u"acceleration"_s,  u"acceptable"_s,     u"bendingDeflection"_s, u"effectiveInertia"_s,
                            u"frequency"_s,     u"inertia"_s,        u"joistStiffness"_s,    u"limit"_s,
                            u"modularRatio"_s,  u"panelWeight"_s,    u"panelWidth"_s,        u"slabStiffness"_s,
                            u"webDeflection"_s, u"weightPerLength"_s};

} // namespace

class TestVibrationCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void json_data();
    void json();
    void textShowsEveryValue();
    void badOptionValues_data();
    void badOptionValues();
    void refusedInputs();
    void settingsLeaveTheDesignAsItIs();
    void estimateNotMadeSaidAsSuch_data();
    void estimateNotMadeSaidAsSuch();

private:
    QString project(const QString& name, const FormState& form);
    CliResult run(const QStringList& arguments) { return runCli(arguments, dir_.path()); }

    // One folder for the whole class, removed with the object. Names used again are written over:
    // floor.plx for each row of json(), and plain.plx and plain-report by two different tests, so
    // each test must write its files before it reads them.
    QTemporaryDir dir_;
};

// When initTestCase fails, Qt Test runs none of the test functions, so no test builds paths in a
// folder that could not be made.
void TestVibrationCli::initTestCase() { QVERIFY(dir_.isValid()); }

QString TestVibrationCli::project(const QString& name, const FormState& form) {
    QString path = dir_.filePath(name + u".plx");
    QString message;
    // QVERIFY leaves by a plain return, which a function returning a QString cannot use, so a
    // failed save ends the whole test program with the message.
    if (!saveProjectFile(path, form, &message))
        qFatal("%s", qPrintable(message));
    return path;
}

void TestVibrationCli::json_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<VibrationSettings>("settings");
    QTest::addColumn<int>("exitCode");
    VibrationSettings narrow = VibrationSettings::of(Occupancy::Residence);
    narrow.damping = 0.05;
    narrow.floorWidth = 3;
    // Copied after damping and floor width are set, so it carries 0.05 and 3 m along and differs
    // from narrow only in its live load.
    VibrationSettings set = narrow;
    set.liveLoad = 10;
    // Only the floor width is set by hand; damping and live load stay those of the occupancy,
    // which is what the row with --occupancy shopping expects from the program.
    VibrationSettings shopping = VibrationSettings::of(Occupancy::Shopping);
    shopping.floorWidth = 6;
    QTest::newRow("start-up joist: too lively for an office")
        << FormState::startup() << QStringList() << VibrationSettings() << 1;
    QTest::newRow("the project's settings")
        << withSettings(FormState::startup(), narrow) << QStringList() << narrow << 1;
    // An occupancy given on the command line brings its own damping and live load, except where the
    // project set them on purpose.
    QTest::newRow("another occupancy on the command line")
        << withSettings(FormState::startup(), VibrationSettings::of(Occupancy::Residence))
        << QStringList{u"--occupancy"_s, u"shopping"_s, u"--floor-width"_s, u"6"_s} << shopping << 0;
    // The project starts as Outdoor and the four options replace all of it. The expected settings
    // are built from Residence, so a value left over from the project would show wherever the two
    // differ.
    QTest::newRow("every option over the project's")
        << withSettings(FormState::startup(), VibrationSettings::of(Occupancy::Outdoor))
        << QStringList{u"--occupancy"_s, u"residence"_s, u"--damping"_s,     u"0.05"_s,
                       u"--live"_s,      u"10"_s,        u"--floor-width"_s, u"3"_s}
        << set << 1;
    QTest::newRow("above 9 Hz: the point deflection too") << shortSpan() << QStringList() << VibrationSettings() << 1;
}

void TestVibrationCli::json() {
    QFETCH(FormState, form);
    QFETCH(QStringList, options);
    QFETCH(VibrationSettings, settings);
    QFETCH(int, exitCode);
    const CliResult cli = run(QStringList{u"vibration"_s, project(u"floor"_s, form), u"--json"_s} + options);
    QCOMPARE(cli.exitCode, exitCode);
    QCOMPARE(cli.err, QString());

    QJsonParseError error;
    // A failed parse gives a null document, whose object() is empty, so taking the object before
    // checking the error does no harm.
    const QJsonObject object = QJsonDocument::fromJson(cli.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The same core computes the expected values, so this test shows that the settings and numbers
    // pass through the command line intact. The figures themselves are pinned in
    // textShowsEveryValue().
    const FloorVibration expected = estimateOf(form, settings);
    QStringList keys = kJsonKeys;
    // Inserted before slabStiffness to keep the list sorted: panelWidth, pointDeflection,
    // slabStiffness.
    if (expected.stiffnessGoverns)
        keys.insert(keys.indexOf(u"slabStiffness"_s), u"pointDeflection"_s);
    QCOMPARE(object.keys(), keys);
    // Every number to the last digit.
    const std::pair<QString, double> values[] = {
        {u"modularRatio"_s, expected.modularRatio},
        {u"inertia"_s, expected.inertia},
        {u"weightPerLength"_s, expected.weightPerLength},
        {u"bendingDeflection"_s, expected.bendingDeflection},
        {u"webDeflection"_s, expected.webDeflection},
        {u"frequency"_s, expected.frequency},
        {u"effectiveInertia"_s, expected.effectiveInertia},
        {u"slabStiffness"_s, expected.slabStiffness},
        {u"joistStiffness"_s, expected.joistStiffness},
        {u"panelWidth"_s, expected.panelWidth},
        {u"panelWeight"_s, expected.panelWeight},
        {u"acceleration"_s, expected.acceleration},
        {u"limit"_s, expected.limit},
        {u"pointDeflection"_s, expected.pointDeflection},
    };
    // The key lists are already known to match, so the one value that can be skipped here is
    // pointDeflection, when the estimate does not check it.
    for (const auto& [key, value] : values)
        if (object.contains(key))
            QCOMPARE(object[key].toDouble(), value);
    QCOMPARE(object[u"acceptable"_s].toBool(), expected.acceptable);
    // Checks the data row itself: the exit code written in the table has to agree with the verdict
    // computed here, 0 for acceptable and 1 otherwise.
    QCOMPARE(expected.acceptable, exitCode == 0);
}

void TestVibrationCli::textShowsEveryValue() {
    const CliResult cli = run({u"vibration"_s, fixture(u"startup"_s)});
    QCOMPARE(cli.exitCode, 1);
    const QStringList lines = QString::fromUtf8(cli.out).split(u'\n', Qt::SkipEmptyParts);
    // The start-up joist as worked by hand, each value in its unit.
    const QStringList shown{
        u"occupancy                         office"_s,
        u"damping ratio                     0.03"_s,
        u"live load present                 50 kg/m2"_s,
        u"floor width across the joists     not given"_s,
        u"modular ratio nd                  6.9396"_s,
        u"moment of inertia Iv              1947.93 cm4"_s,
        u"weight per length w               3.8500 kg/cm"_s,
        u"bending deflection                0.3214 cm"_s,
        u"web deflection                    0.1993 cm"_s,
        u"deflection                        0.5207 cm"_s,
        u"natural frequency fn              7.81 Hz"_s,
        u"effective moment of inertia Ie    1202.30 cm4"_s,
        u"slab stiffness Ds                 1.5011 cm4/cm"_s,
        u"joist stiffness Dj                17.1757 cm4/cm"_s,
        u"panel width Bj                    434.97 cm"_s,
        u"panel weight W                    93.88 kN"_s,
        u"peak acceleration ap/g            0.00669 (0.669 %)"_s,
        u"limit                             0.005 (0.5 %)"_s,
        u"point deflection under 454 kg     not checked at 9 Hz or below"_s,
        u"acceptable                        no: the peak acceleration exceeds its limit"_s,
    };
    // The first line is left out of the comparison; all the others must match in number, order and
    // column spacing. The figures hang together: 0.3214 cm of bending and 0.1993 cm in the web
    // make 0.5207 cm, and a peak of 0.00669 is over the limit of 0.005, hence the exit code 1.
    QCOMPARE(lines.mid(1), shown);

    const CliResult soft = run({u"vibration"_s, project(u"soft"_s, shortSpan())});
    QCOMPARE(soft.exitCode, 1);
    const QString text = QString::fromUtf8(soft.out);
    // Here the other criterion is seen at work: 0.1120 cm is over 0.1 cm, so the verdict names the
    // point deflection and not the acceleration.
    QVERIFY2(text.contains(u"point deflection under 454 kg     0.1120 cm (limit 0.1 cm)"_s), qPrintable(text));
    QVERIFY2(text.contains(u"no: the point deflection exceeds 0.1 cm"_s), qPrintable(text));
}

void TestVibrationCli::badOptionValues_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");
    // Damping is a ratio, so 3 % is written 0.03 and a plain 3 is refused, not converted.
    QTest::newRow("damping in percent") << QStringList{u"--damping"_s, u"3"_s} << u"--damping"_s;
    QTest::newRow("decimal comma") << QStringList{u"--damping"_s, u"0,03"_s} << u"--damping"_s;
    QTest::newRow("unknown occupancy") << QStringList{u"--occupancy"_s, u"hospital"_s} << u"--occupancy"_s;
    QTest::newRow("negative live load") << QStringList{u"--live"_s, u"-5"_s} << u"--live"_s;
    QTest::newRow("no floor width") << QStringList{u"--floor-width"_s, u"0"_s} << u"--floor-width"_s;
    QTest::newRow("floor width in words") << QStringList{u"--floor-width"_s, u"wide"_s} << u"--floor-width"_s;
    // The options go at the end of the command line, so no word follows --live that could be taken
    // for its value.
    QTest::newRow("a value missing") << QStringList{u"--live"_s} << u"--live"_s;
    QTest::newRow("given twice") << QStringList{u"--json"_s, u"--json"_s} << u"--json"_s;
    QTest::newRow("an option of another command") << QStringList{u"--top"_s, u"3"_s} << u"--top"_s;
}

void TestVibrationCli::badOptionValues() {
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    const CliResult cli = run(QStringList{u"vibration"_s, fixture(u"startup"_s)} + options);
    QCOMPARE(cli.exitCode, 2);
    QVERIFY(cli.out.isEmpty());
    // The first message has to name the option at fault; the usage line of this command is looked
    // for anywhere in standard error.
    QVERIFY2(cli.messages().first().contains(named), qPrintable(cli.err));
    QVERIFY(cli.err.contains(u"planox-cli vibration PROJECT.plx"_s));
}

void TestVibrationCli::refusedInputs() {
    // Inputs that the design refuses end in 3, apart from the 2 of a file that cannot be read.
    // Even with --json nothing is printed, so a caller never gets half a document.
    const CliResult refused = run({u"vibration"_s, fixture(u"slab-too-thin"_s), u"--json"_s});
    QCOMPARE(refused.exitCode, 3);
    QVERIFY(refused.out.isEmpty());
    QCOMPARE(refused.messages(),
             QStringList{u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_s});

    const CliResult missing = run({u"vibration"_s, dir_.filePath(u"no-such.plx"_s)});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.messages().first().contains(u"no-such.plx"_s));

    // A project whose setting cannot be read is refused whole, naming the key.
    const QString broken = dir_.filePath(u"broken.plx"_s);
    // Appended as raw text and not saved through project(), so the bad value reaches the reader
    // just as written. The key gets a line of its own only while the fixture ends in a line break.
    writeFile(broken, contentsOf(fixture(u"startup"_s)) + "vibration.damping=3\r\n");
    const CliResult badSetting = run({u"vibration"_s, broken});
    QCOMPARE(badSetting.exitCode, 2);
    QVERIFY2(badSetting.err.contains(u"vibration.damping"_s), qPrintable(badSetting.err));
}

void TestVibrationCli::settingsLeaveTheDesignAsItIs() {
    // The same joist with and without settings: the same report, messages and exit code.
    VibrationSettings settings = VibrationSettings::of(Occupancy::Shopping);
    settings.floorWidth = 5;
    const QString plain = project(u"plain"_s, FormState::startup());
    // From the declaration of the local result withSettings below, that name hides the helper
    // function, so the helper has to be called before it.
    const QString set = project(u"set"_s, withSettings(FormState::startup(), settings));
    const CliResult withoutSettings =
        run({u"design"_s, plain, u"--report"_s, dir_.filePath(u"plain-report"_s), u"--summary"_s});
    const CliResult withSettings =
        run({u"design"_s, set, u"--report"_s, dir_.filePath(u"set-report"_s), u"--summary"_s});
    QCOMPARE(withSettings.exitCode, withoutSettings.exitCode);
    QCOMPARE(withSettings.err, withoutSettings.err);
    QCOMPARE(contentsOf(dir_.filePath(u"set-report"_s)), contentsOf(dir_.filePath(u"plain-report"_s)));
    // Comparing the two reports with each other would miss a change that struck both, so one is
    // also held against the stored report.
    QCOMPARE(contentsOf(dir_.filePath(u"plain-report"_s)),
             contentsOf(QStringLiteral(PLANOX_TEST_DATA) + u"/startup/natayej"));

    // The summary's estimates follow the project's settings: a shop's limit of 1.5 %.
    const QStringList rows = QString::fromUtf8(withSettings.out).split(u'\n', Qt::SkipEmptyParts);
    const QStringList acceleration = rows.filter(u"(ap/g)"_s);
    // Makes sure of exactly one row before it is indexed. Element 2 is the third word of the row,
    // so the label's word count matters here; 0.0150 is the 1.5 % of a shop, and 0.0050 the 0.5 %
    // used without settings.
    QCOMPARE(acceleration.size(), 1);
    QCOMPARE(acceleration[0].split(u' ', Qt::SkipEmptyParts)[2], u"0.0150"_s);
    QCOMPARE(
        QString::fromUtf8(withoutSettings.out).split(u'\n').filter(u"(ap/g)"_s)[0].split(u' ', Qt::SkipEmptyParts)[2],
        u"0.0050"_s);
}

void TestVibrationCli::estimateNotMadeSaidAsSuch_data() {
    QTest::addColumn<QString>("key");
    // Written out in full, as project files write numbers: above 0, so accepted, and far too small.
    const QString tiny = u"0."_s + QString(319, u'0') + u"1";
    // The 319 zeros put the 1 in the 320th decimal place. A double still holds 1e-320 as a number
    // above 0, though with reduced precision, but dividing 1 by it passes the largest double,
    // about 1.8e308, and gives infinity.
    QTest::newRow("a damping of 1e-320") << u"vibration.damping="_s + tiny;
    QTest::newRow("a floor 1e-320 m wide") << u"vibration.floorWidth="_s + tiny;
}

void TestVibrationCli::estimateNotMadeSaidAsSuch() {
    QFETCH(QString, key);
    const QString plain = dir_.filePath(u"plain.plx"_s);
    const QString set = dir_.filePath(u"not-made.plx"_s);
    writeFile(plain, contentsOf(fixture(u"startup"_s)));
    // Both files start from the same fixture bytes, so whatever differs between the two runs comes
    // from this one line.
    writeFile(set, contentsOf(fixture(u"startup"_s)) + key.toLatin1() + "\r\n");

    // design --summary: the code checks, the report and the exit code as they are, and in place of
    // the estimate's rows the line that says why there are none.
    const CliResult without =
        run({u"design"_s, plain, u"--report"_s, dir_.filePath(u"plain-report"_s), u"--summary"_s});
    const CliResult with = run({u"design"_s, set, u"--report"_s, dir_.filePath(u"set-report"_s), u"--summary"_s});
    QCOMPARE(with.exitCode, without.exitCode);
    QCOMPARE(with.err, without.err);
    QCOMPARE(contentsOf(dir_.filePath(u"set-report"_s)), contentsOf(dir_.filePath(u"plain-report"_s)));
    const QStringList rows = QString::fromUtf8(with.out).split(u'\n', Qt::SkipEmptyParts);
    const QStringList withoutRows = QString::fromUtf8(without.out).split(u'\n', Qt::SkipEmptyParts);
    const qsizetype checks = withoutRows.indexOf(u"estimates beyond the code checks, which decide no verdict:"_s);
    // indexOf gives -1 for a missing heading and 0 for one with no checks above it; both must
    // fail, or the comparison below would prove nothing about the checks.
    QVERIFY(checks > 0);
    // The count is checks + 1 so that the heading is compared too: with the heading at index 12,
    // rows 0 to 12 must agree, and the single line of the message must be all that follows.
    QCOMPARE(rows.mid(0, checks + 1), withoutRows.mid(0, checks + 1));
    QCOMPARE(rows.mid(checks + 1),
             QStringList{u"the floor-vibration estimate could not be made: the peak acceleration ap/g is not a "
                         u"finite number"_s});

    // table --vibration: no cell has a section, and the messages say why, not that the member
    // lists hold no passing section.
    const CliResult table = run({u"table"_s, set, u"--spans"_s, u"3:4:0.5"_s, u"--live"_s, u"200,300"_s, u"--heights"_s,
                                 u"20,22.5"_s, u"--vibration"_s});
    // The table ends in 1, as no cell found a section, while the vibration command below ends in 3
    // for the same project.
    QCOMPARE(table.exitCode, 1);
    QVERIFY2(table.err.contains(estimateNotMadeMessage(VibrationValue::Acceleration)), qPrintable(table.err));
    // The line above compares with the core's own message; this one fixes the wording, so a change
    // in that function does not pass unnoticed.
    QVERIFY2(table.err.contains(u"could not be made: the peak acceleration ap/g is not a finite number"_s),
             qPrintable(table.err));
    QVERIFY(!table.err.contains(u"member lists"_s));
    // The same table without the demand has its sections.
    QCOMPARE(run({u"table"_s, set, u"--spans"_s, u"3:4:0.5"_s, u"--live"_s, u"200,300"_s}).exitCode, 0);

    // vibration: the value that is not finite is named, with the exit code of an estimate that
    // cannot be computed, and nothing on standard output.
    for (const QStringList& extra : {QStringList(), QStringList{u"--json"_s}}) {
        const CliResult estimate = run(QStringList{u"vibration"_s, set} + extra);
        QCOMPARE(estimate.exitCode, 3);
        QCOMPARE(estimate.out, QByteArray());
        QCOMPARE(estimate.err, estimateNotMadeMessage(VibrationValue::Acceleration) + u"\n"_s);
    }
}

QTEST_GUILESS_MAIN(TestVibrationCli)
#include "tst_vibrationcli.moc"
