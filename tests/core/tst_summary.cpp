// SPDX-License-Identifier: GPL-3.0-or-later
// The utilisation summary: each check's demand and capacity are the numbers its report line shows.
#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "model/silentprompter.h"
#include "sizing/sectionchoice.h"
#include "text/codepage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Starts from the start-up inputs and overrides only the live load and what the section choice
// applies, so a data row differs from the defaults just where it says so.
FormState joist(const QString& liveLoad, const SectionChoice& choice) {
    FormState form = FormState::startup();
    form.text(Field::LiveLoad) = liveLoad;
    choice.applyTo(form);
    return form;
}

// A report that can't be opened yields an empty list, which ratiosMatchReport then shows as a
// missing label on its first item.
QStringList reportLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return codepage::decode(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
}

// The numbers of a report line after its label, in the order the line shows them.
QList<double> numbersAfter(const QString& line, const QString& label) {
    // Takes whole numbers, decimals and forms like ".75". A hyphen directly before a digit is read
    // as a sign, so "5-3" gives 5 and -3.
    static const QRegularExpression number(u"-?(\\d+\\.?\\d*|\\.\\d+)"_s);
    QList<double> numbers;
    // The label is cut off first so that digits inside it can't shift the positions layoutOf
    // relies on.
    for (const QRegularExpressionMatch& m : number.globalMatch(line.mid(label.size())))
        numbers << m.captured().toDouble();
    return numbers;
}

// Where a check's line shows its demand and its capacity, and how finely each is rounded there.
struct LineLayout {
    // Both positions are zero-based indexes into the list from numbersAfter. A capacityAt of -1
    // means the capacity is the product of the second and third numbers.
    int demandAt;
    int capacityAt;
    double demandRounding;   // half a unit of the last written digit
    double capacityRounding; // 0 when the capacity is written exactly
};

LineLayout layoutOf(UtilisationCheck check) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a newly added check.
    switch (check) {
    case UtilisationCheck::BottomChordTension: // stress < 0.6 * Fp; the capacity is the product
        return {0, -1, 0.5, 0};
    case UtilisationCheck::TopChordCompression:
    case UtilisationCheck::DiagonalCompression:
    case UtilisationCheck::Shear:
    case UtilisationCheck::UltimateMoment:
        // These lines show the capacity first and the demand second; the stress checks below have
        // them the other way round.
        return {1, 0, 0.5, 0.5};
    case UtilisationCheck::BottomStressBefore:
    case UtilisationCheck::TopStressBefore:
    case UtilisationCheck::BottomStressTotal:
    case UtilisationCheck::ConcreteStress:
        return {0, 1, 0.5, 0.5};
    case UtilisationCheck::TopChordSlenderness:
    case UtilisationCheck::WebBarSlenderness:
    case UtilisationCheck::BottomChordSlenderness:
        return {0, 1, 0.5, 0};
    case UtilisationCheck::LiveDeflection:
    case UtilisationCheck::TotalDeflection:
        // Written to two decimals, so half a unit of the last digit is 0.005.
        return {1, 0, 0.005, 0.005};
    case UtilisationCheck::FloorAcceleration:
    case UtilisationCheck::FloorFrequency:
    case UtilisationCheck::FloorStiffness:
        break; // estimates beside the report, which has no line of them
    }
    return {};
}

} // namespace

// The report test runs a whole design, then compares the summary built from the design's input and
// state with the report file that run wrote. The governing test needs no design and feeds
// hand-made items to governingItem.
class TestSummary : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ratiosMatchReport_data();
    void ratiosMatchReport();
    void outOfScopeRunHoldsTensionOnly();
    void governingCheck_data();
    void governingCheck();

private:
    // One directory serves every test and data row, and is removed with the test object.
    QTemporaryDir dir_;
};

void TestSummary::init() {
    QVERIFY(dir_.isValid());
    // Qt Test calls init before each test function and each data row, so a relative report name
    // resolves inside the temporary directory.
    QDir::setCurrent(dir_.path());
}

void TestSummary::ratiosMatchReport_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<int>("outcome");
    QTest::newRow("start-up inputs") << FormState::startup() << int(RunOutcome::SectionInadequate);
    QTest::newRow("lightest passing start-up section")
        << joist(u"200"_s, {2, 0, 0, 9, 3, 0}) << int(RunOutcome::Acceptable);
    // This row and the next differ only in the third value of the choice, 0 against 8, which moves
    // the failure from the elastic stresses to the ultimate moment.
    QTest::newRow("elastic stresses fail") << joist(u"600"_s, {2, 0, 0, 9, 4, 3}) << int(RunOutcome::ElasticInadequate);
    QTest::newRow("ultimate moment fails")
        << joist(u"600"_s, {2, 0, 8, 9, 4, 3}) << int(RunOutcome::UltimateInadequate);
}

void TestSummary::ratiosMatchReport() {
    QFETCH(FormState, form);
    QFETCH(int, outcome);
    SilentPrompter prompter;
    Design design(prompter);
    // The run must come first: it fills design.input and design.state and writes the report read
    // below.
    QCOMPARE(int(runDesign(design, form)), outcome);
    const QStringList lines = reportLines(kReportFileName);
    const QList<UtilisationItem> items = utilisationSummary(design.input, design.state);
    // Equals the number of checks for which layoutOf gives positions; the three floor estimates
    // are not among them.
    QCOMPARE(items.size(), 14);

    for (qsizetype i = 0; i < items.size(); ++i) {
        const UtilisationItem& item = items[i];
        QCOMPARE(int(item.check), int(i)); // report order
        // The colon keeps a label from matching a longer one that begins with the same words.
        const QString label = item.label + u":";
        const auto line =
            std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(label); });
        QVERIFY2(line != lines.end(), qPrintable(item.label));
        const QList<double> shown = numbersAfter(*line, label);
        const LineLayout layout = layoutOf(item.check);
        // The summary holds the unrounded value: a demand of 812.4 shown as 812 is 0.4 off, within
        // 0.5.
        QVERIFY2(std::fabs(item.demand - shown[layout.demandAt]) <= layout.demandRounding, qPrintable(*line));
        // For tension, shown numbers 900, 0.6 and 2000 give a capacity of 1200.
        const double shownCapacity =
            layout.capacityAt < 0 ? shown[1] * shown[2] : shown[layout.capacityAt]; // 0.6 × the plate's Fy
        // The 1e-9 absorbs floating-point error in that product, which matters where the rounding
        // is 0.
        QVERIFY2(std::fabs(item.capacity - shownCapacity) <= layout.capacityRounding + 1e-9, qPrintable(*line));
        QCOMPARE(item.ratio, item.demand / item.capacity);
        // The line's rejection phrase is the report's own verdict, so its absence must mean a
        // pass.
        QCOMPARE(item.passes, !line->contains(u"غير قابل قبول"_s));
    }
}

// An out-of-scope run still yields a summary, cut down to the tension check.
void TestSummary::outOfScopeRunHoldsTensionOnly() {
    FormState form = FormState::startup();
    form.text(Field::DiagonalAngle) = u"35"_s;
    form.selection(List::DiagonalBar) = 4;
    SilentPrompter prompter;
    Design design(prompter);
    QCOMPARE(runDesign(design, form), RunOutcome::OutOfScope);
    const QList<UtilisationItem> items = utilisationSummary(design.input, design.state);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].check, UtilisationCheck::BottomChordTension);
    QCOMPARE(items[0].ratio, design.state.bare.bottomChordStress / 1440);
}

// The rows fix the ranking: failing beats passing, a failing negative ratio beats a failing
// positive one, then the higher ratio wins, and a tie goes to the earlier item. An empty list
// gives -1.
void TestSummary::governingCheck_data() {
    QTest::addColumn<QList<double>>("ratios");
    QTest::addColumn<QList<bool>>("passes");
    QTest::addColumn<int>("governing");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("highest") << QList<double>{0.2, 0.9, 0.4} << QList<bool>{true, true, true} << 1;
    QTest::newRow("equal ratios: the earlier") << QList<double>{0.7, 0.3, 0.7} << QList<bool>{true, true, true} << 0;
    // Comparisons with NaN are false, so a running maximum that started from this first item would
    // never let go of it.
    QTest::newRow("a passing ratio that is not a number never governs")
        << QList<double>{nan, 0.1} << QList<bool>{true, true} << 1;
    QTest::newRow("nothing to govern") << QList<double>{} << QList<bool>{} << -1;
    // A capacity below zero turns the ratio negative; the check still fails and governs.
    QTest::newRow("failing with a negative capacity") << QList<double>{0.95, -1.913} << QList<bool>{true, false} << 1;
    // On ratio alone the tie would go to index 0; the failed flag has to decide.
    QTest::newRow("failing at a ratio of one, beside a passing one")
        << QList<double>{1.0, 1.0} << QList<bool>{true, false} << 1;
    QTest::newRow("negative capacity before a higher failing ratio")
        << QList<double>{3.5, -0.2} << QList<bool>{false, false} << 1;
    QTest::newRow("zero capacity") << QList<double>{0.99, inf} << QList<bool>{true, false} << 1;
    QTest::newRow("two failing: the higher") << QList<double>{1.2, 2.4} << QList<bool>{false, false} << 1;
}

void TestSummary::governingCheck() {
    QFETCH(QList<double>, ratios);
    QFETCH(QList<bool>, passes);
    QFETCH(int, governing);
    QList<UtilisationItem> items;
    // Check and label are the same for each item and the capacity is 1, so only ratio and pass
    // flag can affect the result.
    for (qsizetype i = 0; i < ratios.size(); ++i)
        items << UtilisationItem{UtilisationCheck::Shear, u"x"_s, ratios[i], 1, ratios[i], passes[i]};
    QCOMPARE(int(governingItem(items)), governing);
}

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestSummary)
#include "tst_summary.moc"
