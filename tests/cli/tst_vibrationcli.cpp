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

namespace {

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// A joist of 2.5 m at 50 cm under 400 kg/m²: above 9 Hz and too soft under a foot.
FormState shortSpan() {
    FormState form = FormState::startup();
    form.text(Field::Span) = u"2.5"_qs;
    form.text(Field::Spacing) = u"50"_qs;
    form.text(Field::DeadLoad) = u"400"_qs;
    return form;
}

FormState withSettings(FormState form, const VibrationSettings& settings) {
    form.vibration = settings;
    return form;
}

// The estimate the core gives for the inputs of `form` as a run reads them.
FloorVibration estimateOf(FormState form, const VibrationSettings& settings) {
    SilentPrompter prompter;
    Design design(prompter);
    validateInputs(design, form);
    return computeFloorVibration(design.input, settings);
}

const QStringList kJsonKeys{u"acceleration"_qs,  u"acceptable"_qs,     u"bendingDeflection"_qs, u"effectiveInertia"_qs,
                            u"frequency"_qs,     u"inertia"_qs,        u"joistStiffness"_qs,    u"limit"_qs,
                            u"modularRatio"_qs,  u"panelWeight"_qs,    u"panelWidth"_qs,        u"slabStiffness"_qs,
                            u"webDeflection"_qs, u"weightPerLength"_qs};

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

private:
    QString project(const QString& name, const FormState& form);
    CliResult run(const QStringList& arguments) { return runCli(arguments, dir_.path()); }

    QTemporaryDir dir_;
};

void TestVibrationCli::initTestCase() { QVERIFY(dir_.isValid()); }

QString TestVibrationCli::project(const QString& name, const FormState& form) {
    const QString path = dir_.filePath(name + u".plx");
    QString message;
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
    VibrationSettings set = narrow;
    set.liveLoad = 10;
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
        << QStringList{u"--occupancy"_qs, u"shopping"_qs, u"--floor-width"_qs, u"6"_qs} << shopping << 0;
    QTest::newRow("every option over the project's")
        << withSettings(FormState::startup(), VibrationSettings::of(Occupancy::Outdoor))
        << QStringList{u"--occupancy"_qs, u"residence"_qs, u"--damping"_qs,     u"0.05"_qs,
                       u"--live"_qs,      u"10"_qs,        u"--floor-width"_qs, u"3"_qs}
        << set << 1;
    QTest::newRow("above 9 Hz: the point deflection too") << shortSpan() << QStringList() << VibrationSettings() << 1;
}

void TestVibrationCli::json() {
    QFETCH(FormState, form);
    QFETCH(QStringList, options);
    QFETCH(VibrationSettings, settings);
    QFETCH(int, exitCode);
    const CliResult cli = run(QStringList{u"vibration"_qs, project(u"floor"_qs, form), u"--json"_qs} + options);
    QCOMPARE(cli.exitCode, exitCode);
    QCOMPARE(cli.err, QString());

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(cli.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const FloorVibration expected = estimateOf(form, settings);
    QStringList keys = kJsonKeys;
    if (expected.stiffnessGoverns)
        keys.insert(keys.indexOf(u"slabStiffness"_qs), u"pointDeflection"_qs);
    QCOMPARE(object.keys(), keys);
    // Every number to the last digit.
    const std::pair<QString, double> values[] = {
        {u"modularRatio"_qs, expected.modularRatio},
        {u"inertia"_qs, expected.inertia},
        {u"weightPerLength"_qs, expected.weightPerLength},
        {u"bendingDeflection"_qs, expected.bendingDeflection},
        {u"webDeflection"_qs, expected.webDeflection},
        {u"frequency"_qs, expected.frequency},
        {u"effectiveInertia"_qs, expected.effectiveInertia},
        {u"slabStiffness"_qs, expected.slabStiffness},
        {u"joistStiffness"_qs, expected.joistStiffness},
        {u"panelWidth"_qs, expected.panelWidth},
        {u"panelWeight"_qs, expected.panelWeight},
        {u"acceleration"_qs, expected.acceleration},
        {u"limit"_qs, expected.limit},
        {u"pointDeflection"_qs, expected.pointDeflection},
    };
    for (const auto& [key, value] : values)
        if (object.contains(key))
            QCOMPARE(object[key].toDouble(), value);
    QCOMPARE(object[u"acceptable"_qs].toBool(), expected.acceptable);
    QCOMPARE(expected.acceptable, exitCode == 0);
}

void TestVibrationCli::textShowsEveryValue() {
    const CliResult cli = run({u"vibration"_qs, fixture(u"startup"_qs)});
    QCOMPARE(cli.exitCode, 1);
    const QStringList lines = QString::fromUtf8(cli.out).split(u'\n', Qt::SkipEmptyParts);
    // The start-up joist as worked by hand, each value in its unit.
    const QStringList shown{
        u"occupancy                         office"_qs,
        u"damping ratio                     0.03"_qs,
        u"live load present                 50 kg/m2"_qs,
        u"floor width across the joists     not given"_qs,
        u"modular ratio nd                  6.9396"_qs,
        u"moment of inertia Iv              1947.93 cm4"_qs,
        u"weight per length w               3.8500 kg/cm"_qs,
        u"bending deflection                0.3214 cm"_qs,
        u"web deflection                    0.1993 cm"_qs,
        u"deflection                        0.5207 cm"_qs,
        u"natural frequency fn              7.81 Hz"_qs,
        u"effective moment of inertia Ie    1202.30 cm4"_qs,
        u"slab stiffness Ds                 1.5011 cm4/cm"_qs,
        u"joist stiffness Dj                17.1757 cm4/cm"_qs,
        u"panel width Bj                    434.97 cm"_qs,
        u"panel weight W                    93.88 kN"_qs,
        u"peak acceleration ap/g            0.00669 (0.669 %)"_qs,
        u"limit                             0.005 (0.5 %)"_qs,
        u"point deflection under 454 kg     not checked at 9 Hz or below"_qs,
        u"acceptable                        no: the peak acceleration exceeds its limit"_qs,
    };
    QCOMPARE(lines.mid(1), shown);

    const CliResult soft = run({u"vibration"_qs, project(u"soft"_qs, shortSpan())});
    QCOMPARE(soft.exitCode, 1);
    const QString text = QString::fromUtf8(soft.out);
    QVERIFY2(text.contains(u"point deflection under 454 kg     0.1120 cm (limit 0.1 cm)"_qs), qPrintable(text));
    QVERIFY2(text.contains(u"no: the point deflection exceeds 0.1 cm"_qs), qPrintable(text));
}

void TestVibrationCli::badOptionValues_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");
    QTest::newRow("damping in percent") << QStringList{u"--damping"_qs, u"3"_qs} << u"--damping"_qs;
    QTest::newRow("decimal comma") << QStringList{u"--damping"_qs, u"0,03"_qs} << u"--damping"_qs;
    QTest::newRow("unknown occupancy") << QStringList{u"--occupancy"_qs, u"hospital"_qs} << u"--occupancy"_qs;
    QTest::newRow("negative live load") << QStringList{u"--live"_qs, u"-5"_qs} << u"--live"_qs;
    QTest::newRow("no floor width") << QStringList{u"--floor-width"_qs, u"0"_qs} << u"--floor-width"_qs;
    QTest::newRow("floor width in words") << QStringList{u"--floor-width"_qs, u"wide"_qs} << u"--floor-width"_qs;
    QTest::newRow("a value missing") << QStringList{u"--live"_qs} << u"--live"_qs;
    QTest::newRow("given twice") << QStringList{u"--json"_qs, u"--json"_qs} << u"--json"_qs;
    QTest::newRow("an option of another command") << QStringList{u"--top"_qs, u"3"_qs} << u"--top"_qs;
}

void TestVibrationCli::badOptionValues() {
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    const CliResult cli = run(QStringList{u"vibration"_qs, fixture(u"startup"_qs)} + options);
    QCOMPARE(cli.exitCode, 2);
    QVERIFY(cli.out.isEmpty());
    QVERIFY2(cli.messages().first().contains(named), qPrintable(cli.err));
    QVERIFY(cli.err.contains(u"planox-cli vibration PROJECT.plx"_qs));
}

void TestVibrationCli::refusedInputs() {
    const CliResult refused = run({u"vibration"_qs, fixture(u"slab-too-thin"_qs), u"--json"_qs});
    QCOMPARE(refused.exitCode, 3);
    QVERIFY(refused.out.isEmpty());
    QCOMPARE(refused.messages(),
             QStringList{u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_qs});

    const CliResult missing = run({u"vibration"_qs, dir_.filePath(u"no-such.plx"_qs)});
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.messages().first().contains(u"no-such.plx"_qs));

    // A project whose setting cannot be read is refused whole, naming the key.
    const QString broken = dir_.filePath(u"broken.plx"_qs);
    writeFile(broken, contentsOf(fixture(u"startup"_qs)) + "vibration.damping=3\r\n");
    const CliResult badSetting = run({u"vibration"_qs, broken});
    QCOMPARE(badSetting.exitCode, 2);
    QVERIFY2(badSetting.err.contains(u"vibration.damping"_qs), qPrintable(badSetting.err));
}

void TestVibrationCli::settingsLeaveTheDesignAsItIs() {
    // The same joist with and without settings: the same report, messages and exit code.
    VibrationSettings settings = VibrationSettings::of(Occupancy::Shopping);
    settings.floorWidth = 5;
    const QString plain = project(u"plain"_qs, FormState::startup());
    const QString set = project(u"set"_qs, withSettings(FormState::startup(), settings));
    const CliResult withoutSettings =
        run({u"design"_qs, plain, u"--report"_qs, dir_.filePath(u"plain-report"_qs), u"--summary"_qs});
    const CliResult withSettings =
        run({u"design"_qs, set, u"--report"_qs, dir_.filePath(u"set-report"_qs), u"--summary"_qs});
    QCOMPARE(withSettings.exitCode, withoutSettings.exitCode);
    QCOMPARE(withSettings.err, withoutSettings.err);
    QCOMPARE(contentsOf(dir_.filePath(u"set-report"_qs)), contentsOf(dir_.filePath(u"plain-report"_qs)));
    QCOMPARE(contentsOf(dir_.filePath(u"plain-report"_qs)),
             contentsOf(QStringLiteral(PLANOX_TEST_DATA) + u"/startup/natayej"));

    // The summary's estimates follow the project's settings: a shop's limit of 1.5 %.
    const QStringList rows = QString::fromUtf8(withSettings.out).split(u'\n', Qt::SkipEmptyParts);
    const QStringList acceleration = rows.filter(u"(ap/g)"_qs);
    QCOMPARE(acceleration.size(), 1);
    QCOMPARE(acceleration[0].split(u' ', Qt::SkipEmptyParts)[2], u"0.0150"_qs);
    QCOMPARE(
        QString::fromUtf8(withoutSettings.out).split(u'\n').filter(u"(ap/g)"_qs)[0].split(u' ', Qt::SkipEmptyParts)[2],
        u"0.0050"_qs);
}

QTEST_GUILESS_MAIN(TestVibrationCli)
#include "tst_vibrationcli.moc"
