// SPDX-License-Identifier: GPL-3.0-or-later
// The design steps on the worked joists of the design tables: values, report lines and verdicts.
#include "design/pipeline.h"
#include "support/designfixture.h"
#include "text/numbertext.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Short name for the untouched start-up form, so a row or test states just what it changes. The
// value is returned by copy, and callers edit their own FormState freely.
FormState defaults() { return FormState::startup(); }

// The start-up joist with angle L4*4*0.4 and every bar of 10 mm.
FormState l4WithBars() {
    // The selections are list indices, not sizes: index 3 of a bar list stands for 10 mm, as index
    // 4 stands for 12 mm and index 8 for 20 mm in the composite rows further down. Reordering a
    // list would change the joist designed here and all its expected lines.
    FormState f = FormState::startup();
    f.selection(List::Angle) = 1;
    f.selection(List::TopBar) = 3;
    f.selection(List::DiagonalBar) = 3;
    f.selection(List::BottomBar) = 3;
    return f;
}

// The tolerance is absolute and inclusive. A NaN on either side makes the comparison false, so a
// failed computation cannot pass as near.
bool near(double actual, double expected, double tolerance) { return std::fabs(actual - expected) <= tolerance; }

// A macro rather than a function, so that a failure is reported at the caller's line and QVERIFY2
// returns from the test slot itself. Both value arguments appear twice in the expansion, once in
// the check and once in the message, so they must be free of side effects.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                                     \
    QVERIFY2(near(actual, expected, tolerance),                                                                        \
             qPrintable(QString::number(actual, 'g', 10) + u" != "_s + QString::number(expected, 'g', 10)))

// The input x, between lo and hi, for which the increasing value(x) equals target exactly.
std::optional<double> solveExactly(const std::function<double(double)>& value, double target, double lo, double hi) {
    // Bisection keeps value(lo) below the target and value(hi) at or above it, provided the
    // caller's range starts that way and value does not decrease. 200 halvings are more than the
    // callers' ranges need, so the loop normally ends at the break below.
    for (int i = 0; i < 200 && lo < hi; ++i) {
        const double mid = lo + (hi - lo) / 2;
        // The midpoint rounds onto an end once lo and hi are neighbouring doubles; no number is
        // left between them and further halving would change nothing.
        if (mid == lo || mid == hi)
            break;
        (value(mid) < target ? lo : hi) = mid;
    }
    // Rounding may skip the target at the crossing: look a little either side of it.
    double below = lo, above = lo;
    // Walks one representable double at a time, up to 4095 steps to each side of lo. That is a
    // relative shift of at most about 9e-13, roughly a thousand times smaller than the 1e-9 by
    // which callers later move the result, so the nudged input lies clearly past the equality
    // point.
    for (int n = 0; n < 4096; ++n) {
        // The comparison is a plain == on purpose: the callers check which side of a limit
        // equality falls on, and a value that is merely close would decide nothing. On the first
        // pass above and below are both lo.
        if (value(above) == target)
            return above;
        if (value(below) == target)
            return below;
        // Upwards the walk aims at hi + 1 so that it can pass hi; downwards it aims at zero, so
        // the search is meant for positive inputs.
        above = std::nextafter(above, hi + 1);
        below = std::nextafter(below, 0.0);
    }
    // An empty result means that no input tried gives the target bit for bit. Callers must test
    // for it before dereferencing; ultimateBranches instead changes another load and tries again.
    return std::nullopt;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a matching _data function
// runs once for each row of it. Each test slot builds its own DesignFixture, so no input, state or
// report text carries over from one test or row to the next. Most pairs of tests split the work:
// one fixes values and report lines, the other uses solveExactly to pin what happens when a value
// equals its limit.
class TestSteps : public QObject {
    Q_OBJECT
private slots:
    void bareJoistTexts_data();
    void bareJoistTexts();
    void bareJoistRadiusAndSlenderness();
    void nodeSpacingBeyondLimit();
    void bareJoistChecksAtEquality();
    void gradesOfTopChord();
    void compositeSection_data();
    void compositeSection();
    void effectiveWidth_data();
    void effectiveWidth();
    void limitRuleLines();
    void limitRuleAtEquality();
    void stressControls();
    void stressControlsAtEquality();
    void shear();
    void shearAtEquality();
    void deflection();
    void deflectionLimits_data();
    void deflectionLimits();
    void slenderness_data();
    void slenderness();
    void bottomChordWithoutBar();
    void ultimateBranches_data();
    void ultimateBranches();
    void slabAndTies_data();
    void slabAndTies();
    void tiesWithoutTopBar();
};

// The two rows cover both verdicts of the diagonal bar. Its force stays 485 while the bar grows
// from 8 to 10 mm, so the stress falls from 966 to 618 (485 over about 0.785 cm²), and the
// allowable rises from 662 to 985. The third moment is the sum of the first two: 42000 + 56000 =
// 98000. Spaces inside the strings count, since the lines are compared character by character.
void TestSteps::bareJoistTexts_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<QStringList>("lines"); // the number lines of the section, in order
    QTest::newRow("start-up joist")
        << defaults()
        << QStringList{
               u"لنگر ماکسيمم در تيرچه قبل از گرفتن بتن:    42000"_s,
               u"لنگر ماکسيمم در تيرچه در اثر بارهاي بعد از گرفتن بتن:    56000"_s,
               u"لنگر ماکسيمم در تيرچه بعد از گرفتن بتن:    98000"_s,
               u"فاصله مرکز سطح تيرچه از زير ورق:     6.71"_s,
               u"تنش کششي در عناصر کششي پايين تيرچه:    489<0.6* 2400   قابل قبول"_s,
               u"نيروي فشاري ماکسيمم در ميلگردهاي قطري:    485"_s,
               u"تنش فشاري ماکسيمم در ميلگردهاي قطري:    966"_s,
               u"    1:ضريب شکل براي نبشي بالا(Q)   "_s,
               u"فاصله بين گره ها : 25<60طراحي نبشي بالا و پايين با فرمولهاي کمانش کفايت ميکند"_s,
               u"تنش فشاري در نبشي و ميلگرد بالا:   1125"_s,
               u"تنش مجاز فشاري در نبشي و ميلگرد بالا:    1267> 1125  قابل قبول"_s,
               u"تنش فشاري مجاز در ميلگرد قطري:    662< 966  غير قابل قبول "_s,
               u" 560:ممان دوم اينرسي مقطع تيرچه حول محور خنثاي تيرچه (Is)"_s,
               u" 84:اساس مقطع تيرچه نسبت به پايين آن(Ss)"_s,
           };
    QTest::newRow("L4 angle with 10 mm bars")
        << l4WithBars()
        << QStringList{
               u"لنگر ماکسيمم در تيرچه قبل از گرفتن بتن:    42000"_s,
               u"لنگر ماکسيمم در تيرچه در اثر بارهاي بعد از گرفتن بتن:    56000"_s,
               u"لنگر ماکسيمم در تيرچه بعد از گرفتن بتن:    98000"_s,
               u"فاصله مرکز سطح تيرچه از زير ورق:     9.75"_s,
               u"تنش کششي در عناصر کششي پايين تيرچه:    416<0.6* 2400   قابل قبول"_s,
               u"نيروي فشاري ماکسيمم در ميلگردهاي قطري:    485"_s,
               u"تنش فشاري ماکسيمم در ميلگردهاي قطري:    618"_s,
               u"    1:ضريب شکل براي نبشي بالا(Q)   "_s,
               u"فاصله بين گره ها : 25<60طراحي نبشي بالا و پايين با فرمولهاي کمانش کفايت ميکند"_s,
               u"تنش فشاري در نبشي و ميلگرد بالا:   515"_s,
               u"تنش مجاز فشاري در نبشي و ميلگرد بالا:    1309> 515  قابل قبول"_s,
               u"تنش فشاري مجاز در ميلگرد قطري:    985> 618   قابل قبول "_s,
               u" 958:ممان دوم اينرسي مقطع تيرچه حول محور خنثاي تيرچه (Is)"_s,
               u" 98:اساس مقطع تيرچه نسبت به پايين آن(Ss)"_s,
           };
}

// Runs the whole step through designBareJoist and compares the report it leaves in the fixture,
// not the computed struct. That catches changes in wording, rounding and line order as well as in
// the numbers.
void TestSteps::bareJoistTexts() {
    QFETCH(FormState, form);
    QFETCH(QStringList, lines);
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(form);
    designBareJoist(design);
    const QStringList written = fixture.reportLines();
    // The first three lines are fixed headings, the same for both rows; the row's own lines start
    // at index 3.
    QCOMPARE(written.mid(0, 3), (QStringList{u"واحد: کيلوگرم و سانتيمتر"_s, u"طراحي به روش الاستيک"_s,
                                             u":طراحي تيرچه فولادي قبل از گرفتن بتن"_s}));
    QCOMPARE(written.mid(3), lines);
    // An ordinary joist must raise no message, even when a check fails: the start-up row has a
    // failing diagonal and still expects none. nodeSpacingBeyondLimit covers the case with a
    // message.
    QVERIFY(fixture.prompter.messages.isEmpty());
}

// Calls computeBareJoist directly, which returns its results without going through the report, so
// values can be checked to more digits than the printed lines show.
void TestSteps::bareJoistRadiusAndSlenderness() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    const BareJoist r = computeBareJoist(design.input);
    QCOMPARE_NEAR(r.topChordRadius, std::sqrt(0.585 / 1.74), 1e-9);
    QCOMPARE_NEAR(r.topTransitionSlenderness, 129.78, 0.005);
    // The radius of gyration of a round bar is a quarter of its diameter, so the 8 mm diagonal has
    // 0.8 / 4 = 0.2 cm and its length is about 25.2 cm.
    QCOMPARE_NEAR(r.diagonalLength / (0.8 / 4), 125.9, 0.05);
    QCOMPARE_NEAR(r.diagonalTransitionSlenderness, 116.08, 0.005);
    // Beyond Cc the diagonal's allowable stress is the Euler branch.
    const double lambda = r.diagonalLength / 0.2;
    // With a slenderness of 125.9 against a transition value of 116.08, the stress is 10500000 /
    // 125.9² ≈ 662, the figure in the start-up row's report. It lies below the actual 966, hence
    // the failing verdict. QCOMPARE on doubles allows a tiny relative difference, so the way
    // lambda is rounded here does not matter.
    QCOMPARE(r.allowableDiagonalStress, 10500000 / (lambda * lambda));
    QVERIFY(!r.diagonalPasses);
}

// A flat diagonal at 35 degrees spreads the nodes to 62.3 cm, past the 60 cm limit. The step must
// then stop early, mark the design as out of scope and tell the user once.
void TestSteps::nodeSpacingBeyondLimit() {
    DesignFixture fixture;
    Design& design = fixture.design;
    FormState form = defaults();
    form.text(Field::DiagonalAngle) = u"35"_s;
    form.selection(List::DiagonalBar) = 4;
    fixture.read(form);
    QCOMPARE_NEAR(computeBareJoist(design.input).nodeSpacing, 62.3, 0.05);
    designBareJoist(design);
    const QStringList lines = fixture.reportLines();
    // Eleven lines are the three headings plus the first eight lines of the section, ending with
    // the shape factor. The node spacing line and the stress checks after it must not be written,
    // because the buckling formulas no longer apply.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.last(), u"    1:ضريب شکل براي نبشي بالا(Q)   "_s);
    QVERIFY(design.state.outOfScope);
    QCOMPARE(fixture.prompter.texts(),
             QStringList{u"فاصله بين دو گره بيش از 60 سانتيمتر ميباشد. در اين حالت کنترل نبشي و ميلگرد بالا و همچنين "
                         u"ميلگرد قطري بايد با فرمولهاي اندرکنش تنشهاي محوري وخمشي محاسبه شود، که اين برنامه قادر به "
                         u"انجام آن نيست"_s});
}

// Pins the verdict at exact equality, which differs between the checks: the bottom chord and the
// diagonal pass when stress equals allowable, the top chord fails. Each case finds the load or
// height that hits the limit exactly, then nudges it by one part in 1e9 to see the verdict flip.
void TestSteps::bareJoistChecksAtEquality() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    const JoistInput base = design.input;
    // Copies the base input and changes just the construction load. The stresses grow with that
    // load, as solveExactly requires, while the allowables taken from start serve as fixed
    // targets.
    auto withLoad = [&](double load) {
        JoistInput in = base;
        in.constructionLoad = load;
        return computeBareJoist(in);
    };
    const BareJoist start = computeBareJoist(base);

    // Bottom chord: a stress equal to 0.6·Fp passes.
    const auto bottom =
        solveExactly([&](double c) { return withLoad(c).bottomChordStress; }, 0.6 * base.plateYield, 1, 1e5);
    // QVERIFY leaves the slot on failure, so the dereference on the next line is reached only with
    // a value present. The same guard stands before the other solved results.
    QVERIFY(bottom);
    QVERIFY(withLoad(*bottom).bottomChordPasses);
    QVERIFY(!withLoad(*bottom * (1 + 1e-9)).bottomChordPasses);

    // Top chord: a stress equal to its allowable fails.
    const auto top =
        solveExactly([&](double c) { return withLoad(c).topChordStress; }, start.allowableTopStress, 1, 1e5);
    QVERIFY(top);
    QVERIFY(!withLoad(*top).topChordPasses);
    QVERIFY(withLoad(*top * (1 - 1e-9)).topChordPasses);

    // Diagonal: a stress equal to its allowable passes.
    const auto diagonal =
        solveExactly([&](double c) { return withLoad(c).diagonalStress; }, start.allowableDiagonalStress, 1, 1e5);
    QVERIFY(diagonal);
    QVERIFY(withLoad(*diagonal).diagonalPasses);
    QVERIFY(!withLoad(*diagonal * (1 + 1e-9)).diagonalPasses);

    // A node spacing of exactly 60 cm is beyond the buckling formulas.
    auto withHeight = [&](double h) {
        JoistInput in = base;
        in.joistHeight = h;
        return computeBareJoist(in);
    };
    // Here the height is varied instead of the load, because node spacing is a matter of geometry
    // and grows with the joist height.
    const auto height = solveExactly([&](double h) { return withHeight(h).nodeSpacing; }, 60, 1, 100);
    QVERIFY(height);
    QVERIFY(withHeight(*height).nodeSpacingBeyondLimit);
    QVERIFY(!withHeight(*height * (1 - 1e-9)).nodeSpacingBeyondLimit);
}

// Sets the plate and bar grades apart to show which one each check uses. The bottom chord's report
// line must carry the plate's 3600, while the top chord's allowable stress must come out as if
// computed with 2400.
void TestSteps::gradesOfTopChord() {
    DesignFixture fixture;
    Design& design = fixture.design;
    FormState form = defaults();
    form.selection(List::PlateSteel) = 1;
    form.selection(List::BarSteel) = 0;
    fixture.read(form);
    const BareJoist r = computeBareJoist(design.input);
    QCOMPARE(r.allowableTopStress, allowableCompressiveStress(r.nodeSpacing / r.topChordRadius, 2400, r.shapeFactor));
    designBareJoist(design);
    // Index 7 is the bottom chord stress line: three headings, then the fifth line of the section.
    QVERIFY(fixture.reportLines().at(7).contains(u"<0.6* 3600   قابل قبول"_s));
}

// One row for each position of the neutral axis. The start-up joist has it inside the slab at
// 20.41 cm, and the heavy bottom chord pulls it down to 14.50 cm, below the slab. In both rows the
// section modulus is the inertia over the centroid height, such as 1878.82 / 20.4112 = 92.05.
void TestSteps::compositeSection_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<double>("yave");
    QTest::addColumn<double>("itr");
    QTest::addColumn<double>("str");
    QTest::addColumn<bool>("axisInSlab");
    QTest::newRow("start-up joist") << defaults() << 20.4112 << 1878.82 << 92.05 << true;
    FormState heavy = defaults();
    heavy.selection(List::PlateWidth) = 12;                                              // 20 cm
    heavy.selection(List::PlateThickness) = 5;                                           // 1 cm
    heavy.selection(List::BottomBar) = 8;                                                // 20 mm
    heavy.selection(List::TopBar) = 4;                                                   // 12 mm
    QTest::newRow("heavy bottom chord") << heavy << 14.50 << 7029.73 << 484.75 << false; // Yave to 2 decimals
}

// Checks the pure computation first, then runs the reporting steps on the same input. The modulus,
// widths and ratio are the same for both rows because the rows change only steel sizes: 2050000 /
// 218819.79 = 9.3684, and 70 / 9.3684 = 7.4719.
void TestSteps::compositeSection() {
    QFETCH(FormState, form);
    QFETCH(double, yave);
    QFETCH(double, itr);
    QFETCH(double, str);
    QFETCH(bool, axisInSlab);
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(form);
    const CompositeSection c = computeCompositeSection(design.input, computeBareJoist(design.input));
    QCOMPARE_NEAR(c.concreteModulus, 218819.79, 0.005);
    QCOMPARE(c.effectiveWidth, 70.0);
    QCOMPARE_NEAR(c.modularRatio, 9.3684, 0.00005);
    QCOMPARE_NEAR(c.transformedWidth, 7.4719, 0.00005);
    QCOMPARE_NEAR(c.compositeCentroid, yave, 0.005);
    QCOMPARE_NEAR(c.compositeInertia, itr, 0.005);
    QCOMPARE_NEAR(c.unlimitedSectionModulus, str, 0.005);
    QCOMPARE(c.axisInSlab, axisInSlab);

    // The order matters: checkCompositeSection works from the bare joist held in the design state,
    // which designBareJoist has to fill first.
    designBareJoist(design);
    checkCompositeSection(design);
    const QStringList lines = fixture.reportLines();
    const bool warned =
        lines.contains(u"     بهتر است جهت بهينه شدن مقطع ، بال پايين تيرچه  مقداري بزرگتر اختيار شود"_s);
    // The advice to enlarge the bottom flange must appear exactly when the axis lies in the slab,
    // so its absence is checked for the heavy row as well.
    QCOMPARE(warned, axisInSlab);
}

// The effective width is the smaller of a quarter of the span and the joist spacing of 70 cm. A 4
// m span gives 400 / 4 = 100, so the spacing governs; 2.6 m gives 260 / 4 = 65, which is below it.
void TestSteps::effectiveWidth_data() {
    QTest::addColumn<QString>("span");
    QTest::addColumn<double>("width");
    QTest::newRow("span / 4 above the spacing") << u"4"_s << 70.0;
    QTest::newRow("span / 4 below the spacing") << u"2.6"_s << 65.0;
}

void TestSteps::effectiveWidth() {
    QFETCH(QString, span);
    QFETCH(double, width);
    DesignFixture fixture;
    Design& design = fixture.design;
    FormState form = defaults();
    form.text(Field::Span) = span;
    fixture.read(form);
    QCOMPARE(computeCompositeSection(design.input, computeBareJoist(design.input)).effectiveWidth, width);
}

// The composite modulus may not exceed (1.35 + 0.35·Ml/Md)·Ss. Ml is the difference of the two
// moments set here, 98000 − 42000 = 56000, so the factor is 1.35 + 0.35 · 56000 / 42000 = 1.8167.
// The steel modulus Ss is then varied to get both outcomes.
void TestSteps::limitRuleLines() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    BareJoist bare = computeBareJoist(design.input);
    bare.momentBefore = 42000;
    bare.momentTotal = 98000;

    // 1.8167 · 83.52 is about 151.73, well above the section's 92.05, so the modulus is used
    // unreduced.
    bare.steelSectionModulus = 83.52;
    CompositeSection c = computeCompositeSection(design.input, bare);
    QCOMPARE_NEAR(c.sectionModulusLimit, 151.72, 0.01);
    QVERIFY(c.limitHolds);
    QCOMPARE(c.compositeSectionModulus, c.unlimitedSectionModulus);

    // 1.8167 · 40 = 72.67 is below 92.05, so the limit replaces the modulus and the report must
    // show 73 as the final Str.
    bare.steelSectionModulus = 40;
    c = computeCompositeSection(design.input, bare);
    QCOMPARE_NEAR(c.sectionModulusLimit, 72.67, 0.005);
    QVERIFY(!c.limitHolds);
    QCOMPARE(c.compositeSectionModulus, c.sectionModulusLimit);

    // The altered bare joist has to be stored in the state, as checkCompositeSection takes no
    // other argument and would not see the local copy.
    design.state.bare = bare;
    checkCompositeSection(design);
    const QStringList lines = fixture.reportLines();
    const int rule = int(lines.indexOf(u" 92>(1.35+0.35* 56000/ 42000)* 40= 73  غير قابل قبول"_s));
    // indexOf gives -1 when the line is missing; the check stops the test there and prints the
    // whole report, which shows how the text differs. The neighbouring lines are then found
    // relative to this one, while the opening lines are checked by their fixed index.
    QVERIFY2(rule > 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.at(rule + 1), u"Str= 73"_s);
    QCOMPARE(lines.at(rule + 2), u":کنترل تنش ها"_s);
    QCOMPARE(lines.at(rule - 1), u"     لنگر ناشي از بارهاي ثانويه ميباشدMlلنگر حاصل از بارهاي اوليه وMdکه"_s);
    QCOMPARE(lines.at(rule - 2), u"   Str<(1.35+0.35*Ml/Md)*Ss)"_s);
    QCOMPARE(lines.at(1), u"بررسي مقطع براي حالت پس از سخت شدن بتن:"_s);
    QCOMPARE(lines.at(2), u"D+L:ترکيب بار  "_s);
    QCOMPARE(lines.at(3), u" 2050000   :مدول الاستيسيته فولاد(Es)"_s);
    QCOMPARE(lines.at(4), u" 218820:مدول الاستيسيته بتن(Ec)   "_s);
    QCOMPARE(lines.at(5), u" 70:عرض موثر دال قبل از تبديل به مقطع معادل(Be)    "_s);
    QCOMPARE(lines.at(6), u" 9.4:نسبت مدول الاستيسيته فولاد به بتن(n)   "_s);
    QCOMPARE(lines.at(7), u" 7.5:عرض موثر دال پس از تبديل به مقطع معادل فولادي(B'e)   "_s);
    QCOMPARE(lines.at(8), u" 20.41:فاصله محور خنثاي مقطع مرکب از زير تيرچه(Yave)"_s);
}

void TestSteps::limitRuleAtEquality() {
    // Str exactly at its limit breaks the rule, and Str keeps the same value.
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    const BareJoist start = computeBareJoist(design.input);
    auto withModulus = [&](double ss) {
        BareJoist bare = start;
        bare.steelSectionModulus = ss;
        return computeCompositeSection(design.input, bare);
    };
    // The unlimited modulus does not depend on Ss, so any value, here 1, yields the target. The
    // limit reaches it near Ss = 92.05 / 1.8167 ≈ 50.7, well inside the search range.
    const double str = withModulus(1).unlimitedSectionModulus;
    const auto ss = solveExactly([&](double m) { return withModulus(m).sectionModulusLimit; }, str, 1, 1000);
    QVERIFY(ss);
    const CompositeSection c = withModulus(*ss);
    QVERIFY(!c.limitHolds);
    QCOMPARE(c.compositeSectionModulus, str);
    QVERIFY(withModulus(*ss * (1 + 1e-9)).limitHolds);
}

// Enters the earlier steps' results by hand, so a failure here points at the stress formulas
// alone. The bottom stress before hardening is 42000 / 83.516 = 502.90; the top one uses the
// distance up to 22.5 cm, 42000 · (22.5 − 6.7068) / 560.128 = 1184.22. The total bottom stress is
// 98000 / 92.0487 = 1064.65.
void TestSteps::stressControls() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    BareJoist bare;
    bare.momentBefore = 42000;
    bare.momentTotal = 98000;
    bare.steelSectionModulus = 83.516;
    bare.steelInertia = 560.128;
    bare.joistCentroid = 6.7068;
    CompositeSection c;
    c.compositeSectionModulus = 92.0487;
    c.compositeInertia = 1878.82;
    c.compositeCentroid = 20.4112;
    c.modularRatio = 9.36844;
    design.state.bare = bare;
    design.state.composite = c;
    checkStressControls(design);
    QCOMPARE_NEAR(design.state.stresses.bottomStressBefore, 502.90, 0.005);
    QCOMPARE_NEAR(design.state.stresses.topStressBefore, 1184.22, 0.005);
    QCOMPARE_NEAR(design.state.stresses.bottomStressTotal, 1064.65, 0.005);
    // The concrete stress is taken at the top of the 25 cm floor and divided by the modular ratio:
    // 98000 · (25 − 20.4112) / (1878.82 · 9.36844) = 25.55.
    QCOMPARE_NEAR(design.state.stresses.concreteStress, 25.55, 0.005);
    QCOMPARE(fixture.reportLines(),
             (QStringList{
                 u":کنترل تنش ها"_s,
                 u" 1440:تنش مجاز خمشي در مقطع تيرچه قبل از گرفتن بتن برابر60درصد تنش تسليم فولاد ورق و نبشي"_s,
                 u" 1584:تنش مجاز خمشي در مقطع تيرچه بعد از گرفتن بتن برابر66درصد تنش تسليم فولاد ورق و نبشي"_s,
                 u" 94:تنش مجاز خمشي در بتن دال برابر 45 درصد مقاومت بتن"_s,
                 u"تنش خمشي در پايين مقطع تحت بارهاي اوليه قبل از گرفتن بتن: 503< 1440قابل قبول"_s,
                 u"تنش خمشي در بالاي مقطع تحت بارهاي اوليه قبل از گرفتن بتن: 1184< 1440قابل قبول"_s,
                 u"تنش خمشي در پايين مقطع تحت کل بار: 1065< 1584قابل قبول"_s,
                 u"تنش خمشي در بتن دال  تحت کل بار: 26< 94قابل قبول"_s,
             }));
    QVERIFY(design.state.elasticAdequate);
}

void TestSteps::stressControlsAtEquality() {
    // Stresses equal to their allowables fail, and the failing concrete line has one space.
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    BareJoist bare;
    // With moduli of 1 the moments are themselves the stresses, so 1440 and 1584 equal the
    // allowables 0.6 · 2400 and 0.66 · 2400 without any rounding from a division.
    bare.momentBefore = 1440;
    bare.momentTotal = 1584;
    bare.steelSectionModulus = 1;
    bare.steelInertia = 1;
    // The top of the steel is at 22.5 cm, so this centroid leaves a distance of 1 cm, and an
    // inertia of 1 gives a top modulus of 1.
    bare.joistCentroid = 21.5; // top modulus 1
    CompositeSection c;
    c.compositeSectionModulus = 1;
    c.compositeInertia = 1584.0 / 94.5; // concrete stress 94.5 with n = 1 and 1 cm above the axis
    c.compositeCentroid = 24;
    c.modularRatio = 1;
    design.state.bare = bare;
    design.state.composite = c;
    checkStressControls(design);
    const QStringList lines = fixture.reportLines();
    QCOMPARE(lines.at(4), u"تنش خمشي در پايين مقطع تحت بارهاي اوليه قبل از گرفتن بتن: 1440> 1440 غير قابل قبول"_s);
    QCOMPARE(lines.at(5), u"تنش خمشي در بالاي مقطع تحت بارهاي اوليه قبل از گرفتن بتن: 1440> 1440 غير قابل قبول"_s);
    QCOMPARE(lines.at(6), u"تنش خمشي در پايين مقطع تحت کل بار: 1584> 1584 غير قابل قبول"_s);
    QVERIFY(lines.at(7).startsWith(u"تنش خمشي در بتن دال تحت کل بار: 94"_s));
    // Dividing 1584 by 1584 / 94.5 need not round back to exactly 94.5, so the verdict is not
    // fixed here; the line's ending must simply agree with the computed flag.
    QVERIFY(lines.at(7).endsWith(u" غير قابل قبول"_s) == !design.state.stresses.concretePasses);
    QVERIFY(!design.state.elasticAdequate);
}

// The support shear follows from the moment of a uniform load, V = 4M / L: 4 · 98000 / 400 = 980.
// The capacity is the sum of the concrete and diagonal shares, 1123.08 + 861.22 = 1984.30.
// checkShear takes the moment from the bare joist in the state, so that is set first.
void TestSteps::shear() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    design.state.bare = computeBareJoist(design.input);
    checkShear(design);
    const Shear& s = design.state.shear;
    QCOMPARE_NEAR(s.supportShear, 980, 1e-9);
    QCOMPARE_NEAR(s.concreteShear, 1123.08, 0.005);
    QCOMPARE_NEAR(s.diagonalShear, 861.22, 0.005);
    QCOMPARE_NEAR(s.capacity(), 1984.30, 0.005);
    QCOMPARE(fixture.reportLines(),
             (QStringList{
                 QString(60, u'-'),
                 u":کنترل برش در تيرچه"_s,
                 u"Vr=Vc+Vj"_s,
                 u"Vc=0.31*Fc^0.5"_s,
                 u" 980:مقدار برش در تکيه گاه"_s,
                 u" 1123:مقدار برش تحمل شده توسط بتن"_s,
                 u" 861:مقدار برش تحمل شده توسط ميلگرد قطري بر اساس تنش مجاز 66درصد تنش تسليم ميلگرد"_s,
                 u"مجموع برش قابل تحمل توسط تيرچه: 1984> 980قابل قبول"_s,
             }));
    QVERIFY(design.state.sectionAdequate);
}

// Shear equal to the capacity passes. The capacity is independent of the moment, so it is read at
// zero moment and then used as the target; the moment that reaches it is 1984.30 · 400 / 4 =
// 198430.
void TestSteps::shearAtEquality() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    auto withMoment = [&](double moment) {
        BareJoist bare;
        bare.momentTotal = moment;
        return computeShear(design.input, bare);
    };
    const double capacity = withMoment(0).capacity();
    const auto moment = solveExactly([&](double m) { return withMoment(m).supportShear; }, capacity, 1, 1e7);
    QVERIFY(moment);
    QVERIFY(withMoment(*moment).passes);
    QVERIFY(!withMoment(*moment * (1 + 1e-9)).passes);

    // A surplus of one part in a thousand rather than in 1e9, so that the rounded numbers in the
    // failing line differ: 1984 against about 1986.3, printed as 1986.
    design.state.bare.momentTotal = *moment * 1.001;
    checkShear(design);
    QCOMPARE(fixture.reportLines().last(), u"مجموع برش قابل تحمل توسط تيرچه: 1984< 1986غير قابل قبول"_s);
    QVERIFY(!design.state.sectionAdequate);
}

// Deflections follow 5ML² / (48EI). Before hardening the bare steel carries the load: 5 · 42000 ·
// 400² / (48 · 2050000 · 560.128) = 0.6096. Later loads act on the composite section: with 56000
// and 1878.82 the result is 0.2423, and the live load makes up half of that. The limits are span /
// 360 = 1.11 and span / 150 = 2.67. Values below one are printed without a leading zero.
void TestSteps::deflection() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    BareJoist bare;
    bare.steelInertia = 560.128;
    CompositeSection c;
    c.compositeInertia = 1878.82;
    design.state.bare = bare;
    design.state.composite = c;
    checkDeflection(design);
    const Deflection& d = design.state.deflection;
    QCOMPARE_NEAR(d.deflectionBefore, 0.6096, 0.00005);
    QCOMPARE_NEAR(d.deflectionAfter, 0.2423, 0.00005);
    QCOMPARE_NEAR(d.deflectionLive, 0.1212, 0.00005);
    QCOMPARE_NEAR(d.deflectionTotal, 0.8519, 0.00005);
    QCOMPARE(
        fixture.reportLines(),
        (QStringList{
            QString(60, u'-'),
            u" .61:مقدار تغيير مکان حاصل از بارهاي قبل از گرفتن بتن"_s,
            u" .24:مقدار تغيير مکان حاصل از بارهاي بعد از گرفتن بتن"_s,
            u" .12:مقدار تغيير مکان حاصل از بارهاي زنده"_s,
            u" .85:مقدار مجموع تغيير مکانها"_s,
            u"مقدار تغيير مکان مجاز حاصل از بار زنده: 1.11> .12قابل قبول"_s,
            u"مقدار تغيير مکان مجاز حاصل از کل بار: 2.67> .85قابل قبول"_s,
            u"در بامها در صورتي که زير سقف نازککاري نشده و  سقف کاذب اجرا نشده باشد مقدار تغيير مکان حاصل از بار زنده ميتواند 50 درصد افزايش يابد"_s,
        }));
}

// The limits scale with the span: 500 / 360 = 1.39 and 500 / 150 = 3.33, then 450 / 360 = 1.25 and
// 450 / 150 = 3. The last one also shows that a whole limit is printed without decimals.
void TestSteps::deflectionLimits_data() {
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("total");
    QTest::newRow("5 m") << u"5"_s << u" 1.39"_s << u" 3.33"_s;
    QTest::newRow("4.5 m") << u"4.5"_s << u" 1.25"_s << u" 3"_s;
}

void TestSteps::deflectionLimits() {
    QFETCH(QString, span);
    QFETCH(QString, live);
    QFETCH(QString, total);
    DesignFixture fixture;
    Design& design = fixture.design;
    FormState form = defaults();
    form.text(Field::Span) = span;
    fixture.read(form);
    BareJoist bare;
    // The huge inertias bring the deflections down to a printed 0, so the expected lines vary only
    // in the limit.
    bare.steelInertia = 1e9; // stiff enough to pass
    CompositeSection c;
    c.compositeInertia = 1e9;
    design.state.bare = bare;
    design.state.composite = c;
    checkDeflection(design);
    const QStringList lines = fixture.reportLines();
    QCOMPARE(lines.at(5), u"مقدار تغيير مکان مجاز حاصل از بار زنده:"_s + live + u"> 0قابل قبول");
    QCOMPARE(lines.at(6), u"مقدار تغيير مکان مجاز حاصل از کل بار:"_s + total + u"> 0قابل قبول");

    // Deflections exactly at their limits pass; both fail when the section is too soft.
    auto withInertia = [&](double inertia) {
        CompositeSection soft;
        soft.compositeInertia = inertia;
        return computeDeflection(design.input, bare, soft);
    };
    const double liveLimit = withInertia(1).liveLimit;
    // The live-load deflection falls as the inertia grows: solve on its negative.
    const auto inertia = solveExactly([&](double i) { return -withInertia(i).deflectionLive; }, -liveLimit, 1, 1e6);
    QVERIFY(inertia);
    QVERIFY(withInertia(*inertia).livePasses);
    // The nudge goes downwards here, unlike in the load cases, because less inertia means more
    // deflection.
    QVERIFY(!withInertia(*inertia * (1 - 1e-9)).livePasses);
    bare.steelInertia = 1;
    c.compositeInertia = 1;
    const Deflection soft = computeDeflection(design.input, bare, c);
    QVERIFY(!soft.livePasses && !soft.totalPasses);
}

void TestSteps::slenderness_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("topLine");
    QTest::addColumn<bool>("adequate");
    QTest::newRow("57.4") << 57.4 << u"لاغري در عضو بالايي تيرچه: 57<90قابل قبول"_s << true;
    QTest::newRow("exactly 90") << 90.0 << u"لاغري در عضو بالايي تيرچه: 90<90قابل قبول"_s << true;
    QTest::newRow("90.3 shows 90 and fails") << 90.3 << u"لاغري در عضو بالايي تيرچه: 90>90 غير قابل قبول"_s << false;
}

void TestSteps::slenderness() {
    QFETCH(double, ratio);
    QFETCH(QString, topLine);
    QFETCH(bool, adequate);
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    BareJoist bare = computeBareJoist(design.input);
    // The radius is worked back from the wanted ratio, and the next line confirms that the
    // computation returns that ratio. The node spacing stays as computed, so the diagonal and
    // bottom chord results are not disturbed.
    bare.topChordRadius = bare.nodeSpacing / ratio;
    QCOMPARE(computeSlenderness(design.input, bare).topChord, ratio);
    design.state.bare = bare;
    checkSlenderness(design);
    const QStringList lines = fixture.reportLines();
    // Six lines of heading and limits come first, then one verdict each for the top chord, the
    // diagonal and the bottom chord at indices 6, 7 and 8.
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.mid(1, 5),
             (QStringList{u":کنترل لاغري در اعضاي تشکيل دهنده تيرچه"_s, u":لاغري مجاز"_s,
                          u"عضو بالا در فاصله بين گره ها:  90"_s, u"اعضاي فشاري جان:  200"_s, u"اعضاي کششي:  240"_s}));
    QCOMPARE(lines.at(6), topLine);
    QCOMPARE(lines.at(7), u"لاغري در عضو قطري تيرچه: 126<200قابل قبول"_s);
    // The other two members pass in every row, so the overall flag follows the top chord alone.
    QCOMPARE(design.state.sectionAdequate, adequate);
}

void TestSteps::bottomChordWithoutBar() {
    // With the axis at half the plate, the plate's radius is its thickness over √12; a web bar
    // over its limit fails without a leading space, the bottom chord with one.
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    BareJoist bare = computeBareJoist(design.input);
    QCOMPARE_NEAR(bare.bottomChordCentroid, 0.2, 1e-12);
    const Slenderness s = computeSlenderness(design.input, bare);
    // For a plate 0.4 cm thick the radius is 0.4 / √12 = 0.1155 cm, so a node spacing of 25 cm
    // gives about 217, still under the limit of 240 for tension members.
    QCOMPARE_NEAR(s.bottomChord, bare.nodeSpacing / (0.4 / std::sqrt(12.0)), 1e-9);

    // Changed after the bare joist was computed, so its length of about 25.2 cm is kept while the
    // radius drops to 0.1 cm: a slenderness near 252, over the 200 allowed. A node spacing of 300
    // does the same for the bottom chord, with about 2600 against 240.
    design.input.diagonalBarDiameter = 0.4;
    bare.nodeSpacing = 300;
    design.state.bare = bare;
    checkSlenderness(design);
    const QStringList lines = fixture.reportLines();
    QVERIFY(lines.at(7).endsWith(u">200غير قابل قبول"_s));
    QVERIFY(lines.at(8).endsWith(u">240 غير قابل قبول"_s));
    QVERIFY(!design.state.sectionAdequate);
}

// The two slabs sit on either side of the switch. A stress block exactly as deep as the slab still
// counts the top chord; at 4.9 cm the 5 cm block no longer fits and the top chord is left out.
void TestSteps::ultimateBranches_data() {
    QTest::addColumn<double>("slab");
    QTest::addColumn<bool>("takesPart");
    // (Asb + Ast)·Fy / (0.85·Fc·be) = 8.5 · 2500 / (85 · 50) = 5 cm exactly.
    QTest::newRow("stress block as deep as the slab") << 5.0 << true;
    QTest::newRow("stress block deeper than the slab") << 4.9 << false;
}

void TestSteps::ultimateBranches() {
    QFETCH(double, slab);
    QFETCH(bool, takesPart);
    DesignFixture fixture;
    Design& design = fixture.design;
    // Fills the input directly instead of reading a form, so that the areas come out round: 10 ·
    // 0.5 = 5 for the plate and 3.5 for the angle, together the 8.5 in the row comment.
    JoistInput& in = design.input;
    in.span = 400;
    in.spacing = 70;
    in.deadLoad = 500;
    in.liveLoad = 200;
    in.floorThickness = 25;
    in.slabThickness = slab;
    in.concreteStrength = 100;
    in.plateWidth = 10;
    in.plateThickness = 0.5;
    in.angle.area = 3.5;
    in.plateYield = 2500;
    BareJoist bare;
    bare.bottomChordCentroid = 0.25;
    bare.topChordCentroid = 20;
    CompositeSection c;
    c.effectiveWidth = 50;
    design.state.bare = bare;
    design.state.composite = c;
    designUltimate(design);
    const Ultimate& u = design.state.ultimate;
    QCOMPARE(u.topChordTakesPart, takesPart);
    QCOMPARE(u.moment1, 400.0 * 400 * (1.4 * 500 / 10000) / 8 * 70);
    QCOMPARE(u.moment2, 400.0 * 400 * ((1.2 * 500 + 1.6 * 200) / 10000) / 8 * 70);
    // The first combination is 1.4 · 500 = 700 and the second 1.2 · 500 + 1.6 · 200 = 920, giving
    // moments of 98000 and 128800, so the second governs.
    QCOMPARE(u.maxMoment, u.moment2);
    const QStringList lines = fixture.reportLines();
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.at(3), u"1.2D+1.6L:ترکيب بار2  "_s);
    if (takesPart) {
        QCOMPARE(u.stressBlockDepth, 5.0);
        QCOMPARE(lines.mid(7, 4),
                 (QStringList{u"a=(Ast+Asb)/(0.85*Fc*be)*Fy"_s, u":محاسبه لنگر نهايي قابل تحمل توسط مقطع"_s,
                              u"Mu=0.85*(Asb*d1+Ast*d2)*Fy"_s, u"a= 5"_s}));
    } else {
        // Without the top chord the depth is worked out again from the plate's 5 cm² alone: 5 ·
        // 2500 / 4250 = 2.94. Both branches write four lines here, which is why the total of 12
        // holds for either.
        QCOMPARE(u.stressBlockDepth, 5 * 2500 / (0.85 * 100 * 50));
        QCOMPARE(lines.mid(7, 4),
                 (QStringList{u"از نقش نبشي و بال بالا در مقاومت مقطع صرفنظر ميشود"_s, u"a=Asb/(0.85*Fc*be)*Fy"_s,
                              u":محاسبه لنگر نهايي قابل تحمل توسط مقطع"_s, u"a= 2.94"_s}));
    }
    QCOMPARE(lines.last(), u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع:"_s + toWholeText(u.ultimateMoment) + u">" +
                               toWholeText(u.maxMoment) + u" قابل قبول");

    // Mu equal to Mmax passes; a larger moment fails. With no live load M1 governs; the spacing
    // or the dead load is tuned until the moment meets Mu exactly.
    auto withLoad = [&](double spacing, double dead) {
        JoistInput loaded = in;
        loaded.liveLoad = 0;
        loaded.spacing = spacing;
        loaded.deadLoad = dead;
        return computeUltimate(loaded, bare, c);
    };
    // For a given dead load, rounding may leave no spacing whose moment equals Mu bit for bit.
    // Each further dead load shifts the rounding and gives another chance. The increment comes
    // before the search, so loads from 500 to 520 are tried, and dead still holds the one that
    // belongs to the spacing found.
    std::optional<double> spacing;
    double dead = 499;
    while (!spacing && dead < 520) {
        dead += 1;
        spacing = solveExactly([&](double s) { return withLoad(s, dead).maxMoment; }, u.ultimateMoment, 1, 1e4);
    }
    QVERIFY(spacing);
    QVERIFY(withLoad(*spacing, dead).passes);
    QVERIFY(!withLoad(*spacing * (1 + 1e-9), dead).passes);
}

// The bar spacing limit is five times the slab thickness: 25 for 5 cm, 27.5 for 5.5 and 30 for 6.
// Above 6 cm it stays at 30 and the sentence has a different wording, so 6 and 6.1 guard the
// switch. In the same way 5.5 m is the longest span here that needs one tie, and 5.51 m already
// needs two.
void TestSteps::slabAndTies_data() {
    QTest::addColumn<QString>("slab");
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("barLine");
    QTest::addColumn<QString>("tieLine");
    const QString oneTie = u"تعداد کلافها حداقل برابر 1 ميباشد"_s;
    const QString twoTies = u"تعداد کلافها حداقل برابر 2 ميباشد"_s;
    QTest::newRow("5 cm slab") << u"5"_s << u"4"_s
                               << u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از  25سانتيمتر تجاوز نمايد"_s
                               << oneTie;
    QTest::newRow("5.5 cm slab") << u"5.5"_s << u"4"_s
                                 << u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از  27.5سانتيمتر تجاوز نمايد"_s
                                 << oneTie;
    QTest::newRow("6 cm slab is written as a number")
        << u"6"_s << u"4"_s << u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از  30سانتيمتر تجاوز نمايد"_s << oneTie;
    QTest::newRow("6.1 cm slab") << u"6.1"_s << u"4"_s
                                 << u"فاصله بين ميلگردهاي دال در جهت عمود بر تيرچه نبايد بيشتر از 30 سانتيمتر باشد"_s
                                 << oneTie;
    QTest::newRow("span 5.5 m") << u"5"_s << u"5.5"_s
                                << u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از  25سانتيمتر تجاوز نمايد"_s
                                << oneTie;
    QTest::newRow("span 5.51 m") << u"5"_s << u"5.51"_s
                                 << u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از  25سانتيمتر تجاوز نمايد"_s
                                 << twoTies;
}

void TestSteps::slabAndTies() {
    QFETCH(QString, slab);
    QFETCH(QString, span);
    QFETCH(QString, barLine);
    QFETCH(QString, tieLine);
    DesignFixture fixture;
    Design& design = fixture.design;
    FormState form = defaults();
    form.text(Field::SlabThickness) = slab;
    form.text(Field::Span) = span;
    fixture.read(form);
    design.state.bare = computeBareJoist(design.input);
    checkSlabAndTies(design);
    const QStringList lines = fixture.reportLines();
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0), QString(60, u'-'));
    // The reinforcement note is kept in the state as well as printed, and both must be the same
    // text.
    QCOMPARE(lines.at(1), design.state.slabRebarNote);
    QCOMPARE(lines.at(2), barLine);
    QCOMPARE(
        lines.at(3),
        u"استفاده از کلافهاي عرضي اجباري ميباشد.کلاف بايد حداقل به عرض 10سانتيمتر و شامل حداقل دو ميلگرد شماره 12 در بالا و پايين باشد"_s);
    // Only the fixed words around the tie spacing are checked, since the number depends on the
    // row; tiesWithoutTopBar checks one such value.
    QVERIFY(lines.at(4).startsWith(u"فاصله بين کلافها بايد حداکثر برابر  "_s));
    QVERIFY(lines.at(4).endsWith(u"سانتيمتر باشد"_s));
    QCOMPARE(lines.at(5), tieLine);
}

// The radius used for the ties is not the one from bareJoistRadiusAndSlenderness: both divide by
// 1.74, but here 1.4 replaces 0.585, giving about 0.897 instead of 0.580 cm. The expected text
// starts with a space because toWholeText puts one before a positive number.
void TestSteps::tiesWithoutTopBar() {
    DesignFixture fixture;
    Design& design = fixture.design;
    fixture.read(defaults());
    const SlabAndTies t = computeSlabAndTies(design.input, computeBareJoist(design.input));
    QCOMPARE_NEAR(t.topChordRadius, std::sqrt(1.4 / 1.74), 1e-9);
    QCOMPARE(toWholeText(t.tieSpacing), u" 130"_s);
}

// Supplies a main that creates a core application without a GUI, so the tests need no display. The
// moc include after it is required because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSteps)
#include "tst_steps.moc"
