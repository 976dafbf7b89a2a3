// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the typed fields and the cross-field rules of validateAll.
#include "design/design.h"
#include "design/rundesign.h"
#include "design/validateall.h"
#include "model/fields.h"
#include "model/readoperations.h"
#include "support/recordingprompter.h"
#include "text/codepage.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives typed form text through readField, validateAll and runDesign, and checks what comes back:
// the rewritten text, the accepted value, the refusal messages and the field given focus. A test
// builds its own RecordingPrompter, hands it to a Design, and edits a copy of
// FormState::startup(), so no state passes from one test or row to the next. The Persian strings
// here are the expected messages of the cross-field rules and are compared character for
// character, so their wording and spelling must match what validateAll sends to the prompter.
const QString kSlabRule = u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_s;
// The bottom plate rule has two minimum widths, chosen by the span, and each has its own message:
// 10 cm from a span of 4 m upward, 8 cm below it.
const QString kPlateRule10 = u"مقدار عرض بال پايين نميتواند از 10 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_s;
const QString kPlateRule8 = u"مقدار عرض بال پايين نميتواند از 8 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_s;
// The slash in 0/0015 is the Persian decimal mark, so the factor is 0.0015.
const QString kDiagonalRule =
    u"سطح مقطع ميلگرد قطري نميتواند از 0/0015 حاصلضرب عرض متوسط جان در فاصله دو عضو قطري متوالي کمتر باشد"_s;
const QString kHeightRule = u"مقدار ارتفاع تيرچه نمي تواند از ارتفاع سقف بيشتر باشد"_s;
const QString kCoverRule =
    u"ارتفاع سقف بايد حداقل 2 سانتيمتر (براي رعايت حداقل 2 سانتيمتر پوشش بتن بر روي تيرچه) از ارتفاع تيرچه بيشتر باشد"_s;
const QString kSlabFloorRule = u"صخامت دال نميتواند از ضخامت سقف بيشتر باشد"_s;
const QString kPlateThicknessRule = u"ضخامت ورق پايين نميتواند بيشتر از ارتفاع تيرچه باشد"_s;
const QString kLoadRule = u"بارهاي موقت قبل از گرفتن بتن نميتوانند از مجموع بارهاي مرده و زنده بيشتر باشند"_s;
const QString kAngleInSlabRule = u"قسمت بالايي نبشي بالا نميتواند در خارج از دال بتني سقف قرار گيرد"_s;

} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot with the _data suffix
// first to build the rows for the slot of the same name.
class TestValidation : public QObject {
    Q_OBJECT
private slots:
    void fieldRead_data();
    void fieldRead();
    void fieldKeepsLastAcceptedValue();
    void crossFieldRules_data();
    void crossFieldRules();
    void slabRebarNotes_data();
    void slabRebarNotes();
    void twoRefusedFields();
    void hugeValuesAreDesigned();
};

void TestValidation::fieldRead_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<double>("stored"); // -1 when refused
    QTest::addColumn<QString>("message");
    // The field column is an int, so each row converts its enum value here and fieldRead casts it
    // back.
    const auto F = [](Field f) { return int(f); };
    QTest::newRow("span 4") << F(Field::Span) << u"4"_s << u"4."_s << 400.0 << QString();
    // The span is typed in metres, kept to two decimals and stored in centimetres: 4.567 becomes
    // 4.57, then 457.
    QTest::newRow("span 4.567") << F(Field::Span) << u"4.567"_s << u"4.57"_s << 457.0 << QString();
    // A zero whole part is not written and the decimal point always stays in these rows, so 0
    // turns into a lone point. Empty text and text that is no number end up the same way below.
    QTest::newRow("span 0") << F(Field::Span) << u"0"_s << u"."_s << -1.0
                            << u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s;
    QTest::newRow("spacing 0") << F(Field::Spacing) << u"0"_s << u"."_s << -1.0
                               << u"مقدار فاصله محور تا محور تيرچه ها بايد يک عدد مثبت باشد"_s;
    QTest::newRow("dead load -5") << F(Field::DeadLoad) << u"-5"_s << u"-5."_s << -1.0
                                  << u"مقدار بار مرده بايد يک مقدار مثبت باشد"_s;
    QTest::newRow("live load empty") << F(Field::LiveLoad) << QString() << u"."_s << -1.0
                                     << u"مقدار بار زنده بايد يک مقدار مثبت باشد"_s;
    // The check sees the rounded value: 0.04 rounds to 0.0 at one decimal and is refused, although
    // the typed number is positive.
    QTest::newRow("construction load 0.04") << F(Field::ConstructionLoad) << u"0.04"_s << u"."_s << -1.0
                                            << u"مقدار بار موقت قبل از گرفتن بتن بايد يک مقدار مثبت باشد"_s;
    QTest::newRow("joist height abc") << F(Field::JoistHeight) << u"abc"_s << u"."_s << -1.0
                                      << u"مقدار ارتفاع تيرچه بايد يک مقدار مثبت باشد"_s;
    QTest::newRow("floor 0") << F(Field::FloorThickness) << u"0"_s << u"."_s << -1.0
                             << u"مقدار ضخامت سقف بايد يک مقدار مثبت باشد"_s;
    QTest::newRow("slab 0") << F(Field::SlabThickness) << u"0"_s << u"."_s << -1.0
                            << u"مقدار ضخامت بتن دال سقف بايد يک مقدار مثبت باشد"_s;
    const QString angleMessage = u"مقدار زاويه ميلگرد قطري با افق بايد يک مقدار مثبت کوچکتر از 90 باشد"_s;
    // Rounding comes before the upper limit too: 89.96 becomes 90.0, which is not below 90, while
    // 89.9 further down is unchanged and accepted.
    QTest::newRow("angle 89.96") << F(Field::DiagonalAngle) << u"89.96"_s << u"90."_s << -1.0 << angleMessage;
    QTest::newRow("angle 90") << F(Field::DiagonalAngle) << u"90"_s << u"90."_s << -1.0 << angleMessage;
    QTest::newRow("angle 0") << F(Field::DiagonalAngle) << u"0"_s << u"."_s << -1.0 << angleMessage;
    QTest::newRow("angle 89.9") << F(Field::DiagonalAngle) << u"89.9"_s << u"89.9"_s << 89.9 << QString();
    QTest::newRow("concrete 0") << F(Field::ConcreteStrength) << u"0"_s << u"."_s << -1.0
                                << u"مقدار مقاومت فشاري بتن بايد يک مقدار مثبت باشد"_s;
    // These are the Persian digits 2, 1 and 0; they are read as 210 and written back in Latin
    // digits.
    QTest::newRow("Persian keyboard") << F(Field::ConcreteStrength) << u"\u06F2\u06F1\u06F0"_s << u"210."_s << 210.0
                                      << QString();
}

void TestValidation::fieldRead() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, rewritten);
    QFETCH(double, stored);
    QFETCH(QString, message);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    const Field f = static_cast<Field>(field);
    form.text(f) = typed;
    const bool accepted = readField(design.input, design.prompter, form, f);
    // The text is rewritten whether or not the value is accepted, so this holds for refused rows
    // as well.
    QCOMPARE(form.text(f), rewritten);
    QCOMPARE(accepted, stored >= 0);
    if (accepted) {
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(prompter.focused.isEmpty());
    } else {
        // A refusal gives exactly one message and moves the focus once, to the field that was
        // read.
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(prompter.messages.first().title, u"PLANOX"_s);
        QCOMPARE(prompter.focused, QList<Field>{f});
    }
}

void TestValidation::fieldKeepsLastAcceptedValue() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    QVERIFY(readField(design.input, design.prompter, form, Field::Span));
    QCOMPARE(form.text(Field::Span), u"4."_s);
    form.text(Field::Span) = u"-1"_s;
    QVERIFY(!readField(design.input, design.prompter, form, Field::Span));
    // The refused -1 leaves the stored 400 cm in place, while the form shows the rewritten refused
    // text. Form and input may therefore differ after a refusal.
    QCOMPARE(design.input.span, 400.0);
    QCOMPARE(form.text(Field::Span), u"-1."_s);
}

void TestValidation::crossFieldRules_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<QString>("message"); // empty: every rule passes
    // The start-up form sits close to several limits, so small edits break one rule at a time:
    // span 4 m, spacing 70 cm, plate 10 cm wide, slab 5 cm, floor 25 cm and joist height 22.5 cm.
    const FormState base = FormState::startup();
    // Works on a fresh copy of base for each call, so edits made for one row don't reach the next.
    auto with = [&](std::initializer_list<std::pair<Field, QString>> texts,
                    std::initializer_list<std::pair<List, int>> selections = {}) {
        FormState f = base;
        for (const auto& [field, text] : texts)
            f.text(field) = text;
        for (const auto& [list, index] : selections)
            f.selection(list) = index;
        return f;
    };
    QTest::newRow("defaults pass") << base << QString();
    QTest::newRow("plate 9 cm with a 4 m span") << with({}, {{List::PlateWidth, 1}}) << kPlateRule10;
    // The spacing drops to 68 to keep the slab rule satisfied: 68 - 8 leaves 60 cm clear, and 60 /
    // 12 = 5 cm. With 70 the clear distance would be 62 and need 5.17 cm.
    QTest::newRow("plate 8 cm with a 3.99 m span passes rule 1")
        << with({{Field::Span, u"3.99"_s}, {Field::Spacing, u"68"_s}}, {{List::PlateWidth, 0}}) << QString();
    QTest::newRow("plate 7 cm with a 3.99 m span")
        << with({{Field::Span, u"3.99"_s}}, {{List::PlateWidth, -1}}) << kPlateRule8;
    // Two sevenths of 35.1 is 10.03 cm, just over the 10 cm plate.
    QTest::newRow("plate narrower than 2/7 of the floor") << with({{Field::FloorThickness, u"35.1"_s}}) << kPlateRule10;
    QTest::newRow("slab below 5 cm") << with({{Field::SlabThickness, u"4.9"_s}}) << kSlabRule;
    // The clear distance is the spacing less the plate width: 70.1 - 10 = 60.1, and a twelfth of
    // it is 5.008 cm, more than the 5 cm slab.
    QTest::newRow("slab a twelfth of the clear distance") << with({{Field::Spacing, u"70.1"_s}}) << kSlabRule;
    QTest::newRow("spacing 90 needs a 6.67 cm slab") << with({{Field::Spacing, u"90"_s}}) << kSlabRule;
    QTest::newRow("spacing 90 with a 6.7 cm slab")
        << with({{Field::Spacing, u"90"_s}, {Field::SlabThickness, u"6.7"_s}}) << QString();
    // A flatter diagonal lengthens the distance between successive diagonals, which raises the
    // steel area required. The next row passes at the same angle with the thicker bar.
    QTest::newRow("diagonal angle 35") << with({{Field::DiagonalAngle, u"35"_s}}) << kDiagonalRule;
    QTest::newRow("diagonal angle 35 with a 12 mm bar")
        << with({{Field::DiagonalAngle, u"35"_s}}, {{List::DiagonalBar, 4}}) << QString();
    QTest::newRow("floor below the joist height") << with({{Field::FloorThickness, u"22.4"_s}}) << kHeightRule;
    // Equality passes the height rule, so the cover rule is the one to object: it needs 22.5 + 2 =
    // 24.5 cm.
    QTest::newRow("floor equal to the joist height") << with({{Field::FloorThickness, u"22.5"_s}}) << kCoverRule;
    QTest::newRow("cover exactly 2 cm") << with({{Field::FloorThickness, u"24.5"_s}}) << QString();
    QTest::newRow("cover below 2 cm") << with({{Field::FloorThickness, u"24.4"_s}}) << kCoverRule;
    QTest::newRow("slab thicker than the floor") << with({{Field::SlabThickness, u"25.1"_s}}) << kSlabFloorRule;
    QTest::newRow("slab as thick as the floor") << with({{Field::SlabThickness, u"25"_s}}) << QString();
    // The joist height of 0.3 cm is less than the 4 mm plate. Floor and slab are both 5 cm, so the
    // cover is ample and the slab's underside, at 0, lies below the joist top.
    QTest::newRow("plate thicker than the joist")
        << with({{Field::JoistHeight, u".3"_s}, {Field::FloorThickness, u"5"_s}, {Field::SlabThickness, u"5"_s}})
        << kPlateThicknessRule;
    // The start-up loads add up to 500 + 200 = 700, and equality is allowed.
    QTest::newRow("construction load equal to dead plus live")
        << with({{Field::ConstructionLoad, u"700"_s}}) << QString();
    QTest::newRow("construction load above dead plus live")
        << with({{Field::ConstructionLoad, u"700.1"_s}}) << kLoadRule;
    // The underside is the floor thickness less the slab: 27.5 - 5 = 22.5, equal to the joist
    // height. At 27.6 it rises to 22.6 and the angle no longer reaches the slab.
    QTest::newRow("angle top exactly at the slab's underside")
        << with({{Field::FloorThickness, u"27.5"_s}}) << QString();
    QTest::newRow("angle top below the slab") << with({{Field::FloorThickness, u"27.6"_s}}) << kAngleInSlabRule;
    // Both the plate and the slab break their rules here; the plate rule is tested first and its
    // message is the only one.
    QTest::newRow("only the first failing rule")
        << with({{Field::SlabThickness, u"4.9"_s}}, {{List::PlateWidth, 1}}) << kPlateRule10;
}

void TestValidation::crossFieldRules() {
    QFETCH(FormState, form);
    QFETCH(QString, message);
    RecordingPrompter prompter;
    Design design(prompter);
    const bool valid = validateAll(design, form);
    QCOMPARE(valid, message.isEmpty());
    // The state flag must agree with the return value: set when a rule fails, clear when all pass.
    QCOMPARE(design.state.inputInvalid, !message.isEmpty());
    QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestValidation::slabRebarNotes_data() {
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("note");
    const QString enough = u"استفاده از ميلگردهاي افت و حرارت در جهت عمود بر تيرچه ها در دال کفايت ميکند"_s;
    const QString bending =
        u"ميلگردهاي جهت عمود بر تيرچه در دال بايد بر اساس ضوابط خمش و حداقل برابر ميلگردهاي افت و حرارت تعيين شوند"_s;
    QTest::newRow("defaults") << u"70"_s << (u" 70- 10<75"_s + enough);
    // The limit belongs to the first note: 85 - 10 is exactly 75, yet the text still shows the <
    // sign.
    QTest::newRow("clear distance exactly 75") << u"85"_s << (u" 85- 10<75"_s + enough);
    QTest::newRow("clear distance 80") << u"90"_s << (u" 90- 10>75"_s + bending);
    QTest::newRow("decimal spacing") << u"85.5"_s << (u" 85.5- 10>75"_s + bending);
}

void TestValidation::slabRebarNotes() {
    QFETCH(QString, spacing);
    QFETCH(QString, note);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.text(Field::Spacing) = spacing;
    form.text(Field::SlabThickness) = u"10"_s; // the slab rule stays out of the way
    form.text(Field::FloorThickness) = u"30"_s;
    form.text(Field::JoistHeight) = u"25"_s;
    validateAll(design, form);
    QCOMPARE(design.state.slabRebarNote, note);
}

void TestValidation::twoRefusedFields() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    // This first pass stores the start-up values, which gives the fields refused below an accepted
    // value to fall back on.
    QVERIFY(validateAll(design, form));
    form.text(Field::DeadLoad) = u"0"_s;
    form.text(Field::DiagonalAngle) = u"95"_s;
    form.text(Field::SlabThickness) = u"4"_s; // accepted, but breaks the slab rule
    prompter.clear();
    QVERIFY(!validateAll(design, form));
    // A refused field stops neither the reading of later fields nor the rules: both refusals come
    // first, then the slab rule, since 4 cm is less than 60 / 12 = 5.
    QCOMPARE(prompter.texts(),
             (QStringList{fieldInfo(Field::DeadLoad).refusal, fieldInfo(Field::DiagonalAngle).refusal, kSlabRule}));
    // Only refused fields take the focus; a broken cross-field rule adds a message without moving
    // it.
    QCOMPARE(prompter.focused, (QList<Field>{Field::DeadLoad, Field::DiagonalAngle}));
    // The rules ran on the last accepted values of the refused fields.
    QCOMPARE(design.input.deadLoad, 500.0);
    QCOMPARE(design.input.diagonalAngle, 60.0);
    QVERIFY(design.state.inputInvalid);
}

void TestValidation::hugeValuesAreDesigned() {
    // Values far beyond any floor are accepted and designed like any other: the run writes its
    // whole report and gives its verdict.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.text(Field::DeadLoad) = u"99999999999"_s;
    form.text(Field::LiveLoad) = u"99999999999"_s;
    QCOMPARE(runDesign(design, form, dir.filePath(kReportFileName)), RunOutcome::SectionInadequate);
    QCOMPARE(prompter.texts(), QStringList{sectionVerdictText()});
    QVERIFY(prompter.focused.isEmpty());
    // The report holds encoded bytes, so it is decoded before comparing. The verdict as its last
    // line shows that the run reached the end.
    QCOMPARE(codepage::decodeLines(design.report.contents()).last(), sectionVerdictText());
}

// Supplies a main with a QCoreApplication, so the tests need no display. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
