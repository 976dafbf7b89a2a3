// SPDX-License-Identifier: GPL-3.0-or-later
// The floor-vibration estimate on joists worked by hand from the method: every intermediate value,
// the verdict, and the rows it adds beside the code checks without ever governing.
#include "design/rundesign.h"
#include "design/summary.h"
#include "model/readoperations.h"
#include "support/designfixture.h"
#include "vibration/floorvibration.h"
#include "vibration/walkingscreen.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The values worked by hand for one floor; lengths in cm, inertias in cm⁴, stiffnesses in
// cm⁴/cm, w in kg/cm, fn in Hz, W in kN, ap/g and its limit as fractions.
struct Worked {
    double nd, Iv, w, bending, web, fn, Ie, Ds, Dj, Bj, W, acceleration, limit, pointDeflection;
    bool stiffnessGoverns, accelerationPasses, frequencyPasses, stiffnessPasses, acceptable;
};

// The start-up joist with other typed fields and members.
FormState joist(std::initializer_list<std::pair<Field, QString>> texts, std::array<int, 6> members = {2, 1, 0, 9, 2, 9},
                const VibrationSettings& settings = {}) {
    FormState form = FormState::startup();
    for (const auto& [field, text] : texts)
        form.text(field) = text;
    for (int i = 0; i < 6; ++i)
        form.selections[i] = members[i];
    form.vibration = settings;
    return form;
}

VibrationSettings residenceSet() {
    VibrationSettings settings = VibrationSettings::of(Occupancy::Residence);
    settings.damping = 0.05;
    settings.liveLoad = 40;
    settings.floorWidth = 3;
    return settings;
}

// Agreement to the twelve digits the values were worked to.
bool agrees(double actual, double expected) { return std::fabs(actual - expected) <= 1e-9 * std::fabs(expected); }

} // namespace

Q_DECLARE_METATYPE(Worked)

class TestVibration : public QObject {
    Q_OBJECT
private slots:
    void workedFloors_data();
    void workedFloors();
    void occupancyCarriesItsDefaults();
    void rowsBesideTheChecks_data();
    void rowsBesideTheChecks();
    void estimatesNeverGovern();
    void runStoppedEarlyHasNoEstimate();
    void valueNotFiniteNamed_data();
    void valueNotFiniteNamed();
    void summaryOfAWholeRunSaysWhyNoEstimate();
    void screenRulesOutOnlyFailingSections_data();
    void screenRulesOutOnlyFailingSections();
};

void TestVibration::workedFloors_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<Worked>("worked");
    // 4 m span, joists at 70 cm, L3*3*0.3 on a 10 cm by 4 mm plate, web bars of 8 mm at 60
    // degrees, C210 concrete, 500 kg/m² dead load: lively for an office.
    QTest::newRow("start-up joist, office")
        << joist({})
        << Worked{
               .nd = 6.93958497254,              // 2050000 / (1.35 × 15100 √210)
               .Iv = 1947.93413745,              // slab strip 70 / nd, axis 20.97 cm above the plate
               .w = 3.85,                        // (500 + 50) × 70 / 10000
               .bending = 0.321374449027,        // 5 w L⁴ / (384 Es Iv)
               .web = 0.199307324647,            // w L² / (8 Es Ad sin²θ cos θ), Ad = 0.5024
               .fn = 7.813053911,                // 0.18 √(981 / 0.52068)
               .Ie = 1202.30108257,              // Iv Δb / Δ
               .Ds = 1.50105038095,              // 5³ / (12 nd)
               .Dj = 17.175729751,               // Ie / 70
               .Bj = 434.970701233,              // 2 (Ds / Dj)^¼ × 400
               .W = 93.8753767402,               // 550 × 4.3497 × 4 × 0.00981
               .acceleration = 0.00668523810795, // 0.29 e^(−0.35 fn) / (0.03 W)
               .limit = 0.005,
               .pointDeflection = 0.269102240618, // 454 L³ / (48 Es Iv) + 454 L / (4 Es Ad sin²θ cos θ)
               .stiffnessGoverns = false,
               .accelerationPasses = false,
               .frequencyPasses = true,
               .stiffnessPasses = true,
               .acceptable = false,
           };
    // No live load present and damping 0.02, against a limit of 1.5 %.
    QTest::newRow("start-up joist, shopping")
        << joist({}, {2, 1, 0, 9, 2, 9}, VibrationSettings::of(Occupancy::Shopping))
        << Worked{
               .nd = 6.93958497254,
               .Iv = 1947.93413745,
               .w = 3.5, // 500 × 70 / 10000
               .bending = 0.292158590024,
               .web = 0.181188476952,
               .fn = 8.19440007309,
               .Ie = 1202.30108257,
               .Ds = 1.50105038095,
               .Dj = 17.175729751,
               .Bj = 434.970701233,
               .W = 85.341251582,
               .acceleration = 0.00965239392142,
               .limit = 0.015,
               .pointDeflection = 0.269102240618,
               .stiffnessGoverns = false,
               .accelerationPasses = true,
               .frequencyPasses = true,
               .stiffnessPasses = true,
               .acceptable = true,
           };
    // Long and heavy: the acceleration would pass on a footbridge, the frequency does not.
    QTest::newRow("footbridge of 8 m, below 3 Hz")
        << joist({{Field::Span, u"8.0"_s}, {Field::DeadLoad, u"700"_s}}, {2, 1, 0, 9, 2, 9},
                 VibrationSettings::of(Occupancy::Outdoor))
        << Worked{
               .nd = 6.93958497254,
               .Iv = 1947.93413745,
               .w = 4.9, // 700 × 70 / 10000
               .bending = 6.54435241654,
               .web = 1.01465547093,
               .fn = 2.05057004824,
               .Ie = 1686.46040187,
               .Ds = 1.50105038095,
               .Dj = 24.0922914553,
               .Bj = 799.372627435,
               .W = 439.143346608,
               .acceleration = 0.045549604421, // 0.41 e^(−0.35 fn) / (0.01 W)
               .limit = 0.05,
               .pointDeflection = 1.44773590892,
               .stiffnessGoverns = false,
               .accelerationPasses = true,
               .frequencyPasses = false,
               .stiffnessPasses = true,
               .acceptable = false,
           };
    // 3 m span, L5*5*0.5 on a 12 cm by 10 mm plate, web bars of 12 mm: stiffness governs and holds.
    QTest::newRow("short stiff joist, above 9 Hz") << joist({{Field::Span, u"3.0"_s}}, {4, 5, 2, 9, 4, 9})
                                                   << Worked{
                                                          .nd = 6.93958497254,
                                                          .Iv = 4844.4391494,
                                                          .w = 3.85,
                                                          .bending = 0.040887180375,
                                                          .web = 0.0498268311617, // Ad = 1.1304
                                                          .fn = 18.7184473608,
                                                          .Ie = 2183.51557782,
                                                          .Ds = 1.50105038095,
                                                          .Dj = 31.1930796832,
                                                          .Bj = 281.018883508,
                                                          .W = 45.4871215791,
                                                          .acceleration = 0.000303477744808,
                                                          .limit = 0.005,
                                                          .pointDeflection = 0.0648858965535,
                                                          .stiffnessGoverns = true,
                                                          .accelerationPasses = true,
                                                          .frequencyPasses = true,
                                                          .stiffnessPasses = true,
                                                          .acceptable = true,
                                                      };
    // 2.5 m span, joists at 50 cm under 400 kg/m²: hardly any acceleration, but too soft under a foot.
    QTest::newRow("short soft joist, above 9 Hz")
        << joist({{Field::Span, u"2.5"_s}, {Field::Spacing, u"50"_s}, {Field::DeadLoad, u"400"_s}})
        << Worked{
               .nd = 6.93958497254,
               .Iv = 1870.02384777, // slab strip 50 / nd
               .w = 2.25,           // (400 + 50) × 50 / 10000
               .bending = 0.0298524738602,
               .web = 0.0454993385203,
               .fn = 20.5380949597,
               .Ie = 740.855943208,
               .Ds = 1.50105038095,
               .Dj = 14.8171188642,
               .Bj = 282.083627837,
               .W = 31.1314543772,
               .acceleration = 0.000234543755369,
               .limit = 0.005,
               .pointDeflection = 0.111996864691,
               .stiffnessGoverns = true,
               .accelerationPasses = true,
               .frequencyPasses = true,
               .stiffnessPasses = false,
               .acceptable = false,
           };
    // Damping 0.05 and 40 kg/m² present; two thirds of a 3 m wide floor cut the panel to 2 m.
    QTest::newRow("narrow residence, every setting given")
        << joist({}, {2, 1, 0, 9, 2, 9}, residenceSet())
        << Worked{
               .nd = 6.93958497254,
               .Iv = 1947.93413745,
               .w = 3.78, // (500 + 40) × 70 / 10000
               .bending = 0.315531277226,
               .web = 0.195683555108,
               .fn = 7.88506514674,
               .Ie = 1202.30108257,
               .Ds = 1.50105038095,
               .Dj = 17.175729751,
               .Bj = 200,    // 2/3 × 300, below the 434.97 of the formula
               .W = 42.3792, // 540 × 2 × 4 × 0.00981
               .acceleration = 0.00866405380051,
               .limit = 0.005,
               .pointDeflection = 0.269102240618,
               .stiffnessGoverns = false,
               .accelerationPasses = false,
               .frequencyPasses = true,
               .stiffnessPasses = true,
               .acceptable = false,
           };
}

void TestVibration::workedFloors() {
    QFETCH(FormState, form);
    QFETCH(Worked, worked);
    DesignFixture fixture(form);
    QCOMPARE(fixture.prompter.texts(), QStringList());
    const FloorVibration r = computeFloorVibration(fixture.design.input, form.vibration);

    const std::pair<const char*, std::pair<double, double>> values[] = {
        {"nd", {r.modularRatio, worked.nd}},
        {"Iv", {r.inertia, worked.Iv}},
        {"w", {r.weightPerLength, worked.w}},
        {"bending deflection", {r.bendingDeflection, worked.bending}},
        {"web deflection", {r.webDeflection, worked.web}},
        {"deflection", {r.deflection, worked.bending + worked.web}},
        {"fn", {r.frequency, worked.fn}},
        {"Ie", {r.effectiveInertia, worked.Ie}},
        {"Ds", {r.slabStiffness, worked.Ds}},
        {"Dj", {r.joistStiffness, worked.Dj}},
        {"Bj", {r.panelWidth, worked.Bj}},
        {"W", {r.panelWeight, worked.W}},
        {"ap/g", {r.acceleration, worked.acceleration}},
        {"limit", {r.limit, worked.limit}},
        {"point deflection", {r.pointDeflection, worked.pointDeflection}},
    };
    for (const auto& [name, pair] : values)
        QVERIFY2(agrees(pair.first, pair.second),
                 qPrintable(QString::fromLatin1(name) + u": "_s + QString::number(pair.first, 'g', 12) + u" != "_s +
                            QString::number(pair.second, 'g', 12)));
    QCOMPARE(r.stiffnessGoverns, worked.stiffnessGoverns);
    QCOMPARE(r.accelerationPasses, worked.accelerationPasses);
    QCOMPARE(r.frequencyPasses, worked.frequencyPasses);
    QCOMPARE(r.stiffnessPasses, worked.stiffnessPasses);
    QCOMPARE(r.acceptable, worked.acceptable);
    QCOMPARE(r.panelWidthLimited, form.vibration.floorWidth.has_value());
    QVERIFY(isWritable(r));
}

void TestVibration::occupancyCarriesItsDefaults() {
    const VibrationSettings office;
    QCOMPARE(office, VibrationSettings::of(Occupancy::Office));
    QCOMPARE(office.damping, 0.03);
    QCOMPARE(office.liveLoad, 50.0);
    QVERIFY(!office.floorWidth);

    // Values left at the occupancy's own follow the new occupancy; values set on purpose stay.
    const VibrationSettings shopping = office.withOccupancy(Occupancy::Shopping);
    QCOMPARE(shopping, VibrationSettings::of(Occupancy::Shopping));
    VibrationSettings set = office;
    set.damping = 0.05;
    set.floorWidth = 6;
    const VibrationSettings outdoor = set.withOccupancy(Occupancy::Outdoor);
    QCOMPARE(outdoor.damping, 0.05);
    QCOMPARE(outdoor.liveLoad, 0.0);
    QCOMPARE(outdoor.floorWidth, std::optional<double>(6));
    QCOMPARE(VibrationSettings::of(Occupancy::Residence).damping, 0.03);
    QCOMPARE(VibrationSettings::of(Occupancy::Residence).liveLoad, 25.0);
}

void TestVibration::rowsBesideTheChecks_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<QList<bool>>("passes");
    QTest::newRow("below 9 Hz: acceleration and frequency") << joist({}) << QList<bool>{false, true};
    QTest::newRow("above 9 Hz: the stiffness too")
        << joist({{Field::Span, u"2.5"_s}, {Field::Spacing, u"50"_s}, {Field::DeadLoad, u"400"_s}})
        << QList<bool>{true, true, false};
}

void TestVibration::rowsBesideTheChecks() {
    QFETCH(FormState, form);
    QFETCH(QList<bool>, passes);
    DesignFixture fixture(form);
    QVERIFY(runAllSteps(fixture.design));
    const QList<UtilisationItem> checks = utilisationSummary(fixture.design.input, fixture.design.state);
    const QList<UtilisationItem> items =
        utilisationWithEstimates(fixture.design.input, fixture.design.state, form.vibration);
    const FloorVibration r = computeFloorVibration(fixture.design.input, form.vibration);

    QCOMPARE(items.size(), checks.size() + passes.size());
    for (qsizetype i = 0; i < checks.size(); ++i) {
        QCOMPARE(items[i].label, checks[i].label);
        QVERIFY(!items[i].estimate);
    }
    const QList<UtilisationItem> estimates = items.mid(checks.size());
    for (qsizetype i = 0; i < estimates.size(); ++i) {
        QVERIFY(estimates[i].estimate);
        QCOMPARE(estimates[i].passes, passes[i]);
        QCOMPARE(estimates[i].ratio, estimates[i].demand / estimates[i].capacity);
    }
    QCOMPARE(estimates[0].check, UtilisationCheck::FloorAcceleration);
    QCOMPARE(estimates[0].demand, r.acceleration);
    QCOMPARE(estimates[0].capacity, r.limit);
    QCOMPARE(estimates[1].check, UtilisationCheck::FloorFrequency);
    QCOMPARE(estimates[1].demand, 3.0);
    QCOMPARE(estimates[1].capacity, r.frequency);
    if (estimates.size() > 2) {
        QCOMPARE(estimates[2].check, UtilisationCheck::FloorStiffness);
        QCOMPARE(estimates[2].demand, r.pointDeflection);
        QCOMPARE(estimates[2].capacity, 0.1);
    }
    // What governs the checks governs them still.
    QCOMPARE(governingItem(items), governingItem(checks));
}

void TestVibration::estimatesNeverGovern() {
    // A lively floor beside checks that all pass: the highest passing check governs, not the estimate.
    UtilisationItem shear{UtilisationCheck::Shear, u"shear"_s, 0.4, 1, 0.4, true};
    UtilisationItem lively{UtilisationCheck::FloorAcceleration, u"vibration"_s, 0.02, 0.005, 4, false, true};
    UtilisationItem stiff{UtilisationCheck::FloorStiffness, u"stiffness"_s, 0.05, 0.1, 0.5, true, true};
    QCOMPARE(governingItem({shear, lively}), 0);
    QCOMPARE(governingItem({lively, shear}), 1);
    QCOMPARE(governingItem({lively, stiff}), -1);
    QVERIFY(ranksAbove(shear, lively));
    QVERIFY(!ranksAbove(lively, shear));
    // Among estimates the failing one ranks first, as among checks.
    QVERIFY(ranksAbove(lively, stiff));
}

void TestVibration::runStoppedEarlyHasNoEstimate() {
    // The node spacing beyond its limit stops the run after the bottom chord's tension.
    DesignFixture fixture(joist({{Field::DiagonalAngle, u"35"_s}}, {2, 1, 0, 9, 4, 9}));
    QVERIFY(!runAllSteps(fixture.design));
    QVERIFY(fixture.design.state.outOfScope);
    const QList<UtilisationItem> items = utilisationWithEstimates(fixture.design.input, fixture.design.state, {});
    QCOMPARE(items.size(), 1);
    QVERIFY(!items[0].estimate);
}

void TestVibration::valueNotFiniteNamed_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<std::optional<VibrationValue>>("value");
    VibrationSettings lifeless;
    lifeless.damping = 1e-320;
    VibrationSettings narrow;
    narrow.floorWidth = 1e-320;
    QTest::newRow("start-up joist: every value finite") << joist({}) << std::optional<VibrationValue>();
    QTest::newRow("a damping of 1e-320") << joist({}, {2, 1, 0, 9, 2, 9}, lifeless)
                                         << std::optional<VibrationValue>(VibrationValue::Acceleration);
    QTest::newRow("a floor 1e-320 m wide")
        << joist({}, {2, 1, 0, 9, 2, 9}, narrow) << std::optional<VibrationValue>(VibrationValue::Acceleration);
}

void TestVibration::valueNotFiniteNamed() {
    QFETCH(FormState, form);
    QFETCH(std::optional<VibrationValue>, value);
    DesignFixture fixture(form);
    QVERIFY(runAllSteps(fixture.design));
    const FloorVibration r = computeFloorVibration(fixture.design.input, form.vibration);
    QCOMPARE(firstValueNotFinite(r), value);
    QCOMPARE(isWritable(r), !value);
    if (value) {
        QVERIFY(estimateNotMadeLine(*value).contains(u"ap/g is not a finite number"_s));
        QVERIFY(estimateNotMadeMessage(*value).contains(u"(ap/g)"_s));
    }
}

void TestVibration::summaryOfAWholeRunSaysWhyNoEstimate() {
    // A web bar of no area leaves the web's stretching without bound: the first value that is
    // not finite is the web's deflection, and the checks carry no estimate rows.
    DesignFixture fixture(joist({}));
    QVERIFY(runAllSteps(fixture.design));
    QVERIFY(!estimateNotMade(fixture.design.input, fixture.design.state, {}));
    JoistInput without = fixture.design.input;
    without.diagonalBarArea = 0;
    QCOMPARE(estimateNotMade(without, fixture.design.state, {}),
             std::optional<VibrationValue>(VibrationValue::WebDeflection));
    // A run that stopped early is due no estimate, so nothing is missing.
    DesignFixture stopped(joist({{Field::DiagonalAngle, u"35"_s}}, {2, 1, 0, 9, 4, 9}));
    QVERIFY(!runAllSteps(stopped.design));
    VibrationSettings lifeless;
    lifeless.damping = 1e-320;
    QVERIFY(!estimateNotMade(stopped.design.input, stopped.design.state, lifeless));
}

void TestVibration::screenRulesOutOnlyFailingSections_data() {
    QTest::addColumn<FormState>("form");
    VibrationSettings residence = residenceSet();
    QTest::newRow("start-up floor, office") << joist({});
    QTest::newRow("6 m, deep, shops") << joist(
        {{Field::Span, u"6"_s}, {Field::JoistHeight, u"27.5"_s}, {Field::FloorThickness, u"30"_s}}, {2, 1, 0, 9, 2, 9},
        VibrationSettings::of(Occupancy::Shopping));
    QTest::newRow("3 m, residence on a narrow floor") << joist({{Field::Span, u"3"_s}}, {2, 1, 0, 9, 2, 9}, residence);
    QTest::newRow("7.5 m footbridge, thick slab")
        << joist({{Field::Span, u"7.5"_s}, {Field::SlabThickness, u"8"_s}, {Field::FloorThickness, u"30"_s}},
                 {2, 1, 0, 9, 2, 9}, VibrationSettings::of(Occupancy::Outdoor));
}

void TestVibration::screenRulesOutOnlyFailingSections() {
    QFETCH(FormState, form);
    DesignFixture fixture(form);
    QVERIFY(runAllSteps(fixture.design));
    const WalkingScreen screen(fixture.design.input, form.vibration);
    QVERIFY(std::isfinite(screen.deflectionLimit()));
    // Sections from light to heavy: the bound is above every section's own inertia, and a
    // section ruled out never passes.
    int ruledOut = 0, passing = 0, sections = 0;
    FormState members = form;
    for (int w : {0, 2, 6, 12})
        for (int t : {0, 2, 5, 8})
            for (int a = 0; a < 9; a += 2)
                for (int top : {0, 4, 9})
                    for (int d : {0, 2, 4, 8})
                        for (int b : {0, 5, 9}) {
                            members.selections = {w, t, a, top, d, b, form.selections[6], form.selections[7]};
                            JoistInput in = fixture.design.input;
                            readPlateWidth(in, members);
                            readPlateThickness(in, members);
                            readAngle(in, members);
                            readTopBar(in, members);
                            readDiagonalBar(in, members);
                            readBottomBar(in, members);
                            const FloorVibration r = computeFloorVibration(in, form.vibration);
                            QVERIFY(isWritable(r));
                            const double bound = screen.inertiaBound(in);
                            QVERIFY2(bound >= r.inertia,
                                     qPrintable(u"%1 %2 %3 %4 %5"_s.arg(w).arg(t).arg(a).arg(top).arg(b)));
                            const bool mayPass = screen.mayPass(bound, in.diagonalBarArea);
                            QVERIFY(mayPass || !r.acceptable);
                            // The same test as an inertia each web bar needs rules out no more.
                            QVERIFY(!(bound < screen.inertiaNeeded(in.diagonalBarArea)) || !mayPass);
                            ruledOut += !mayPass;
                            passing += r.acceptable;
                            ++sections;
                        }
    // The screen decides much: of the sections that fail, it rules out a good share at once.
    QVERIFY(passing > 0 && passing < sections);
    QVERIFY2(ruledOut >= (sections - passing) / 3,
             qPrintable(u"%1 of %2 failing ruled out"_s.arg(ruledOut).arg(sections - passing)));
}

QTEST_GUILESS_MAIN(TestVibration)
#include "tst_vibration.moc"
