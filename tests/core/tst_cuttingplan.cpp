// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting pieces from stock lengths: the bounds, first-fit decreasing and the search beyond it, the
// splices of pieces longer than their stock, and a floor's order list.
#include "floor/floorfile.h"
#include "workshop/cuttingplan.h"
#include "workshop/orderlist.h"
#include "workshop/workshoplength.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The fewest stock lengths any plan needs, by trying every piece in every stock length opened so
// far or a new one.
qint64 bruteForce(const CuttingProblem& problem) {
    // The kerf is counted into a piece's room before the search starts, so the recursion compares
    // plain sums with the stock. A piece of 49 with a kerf of 2 takes 51, and two of them no
    // longer fit in 100.
    QList<qint64> rooms;
    for (qint64 piece : problem.pieces)
        rooms << roomOf(piece, problem.stock, problem.kerf);
    // One stock length per piece is a plan that can be made whenever each piece fits its stock, so
    // it is a valid starting answer. With no pieces it is 0, and the first call returns at once.
    qint64 best = rooms.size();
    QList<qint64> used;
    // The lambda calls itself, which needs a named std::function. It captures by reference, so all
    // levels of the recursion share `used` and `best` and each has to undo what it adds.
    std::function<void(qsizetype)> place = [&](qsizetype i) {
        // The number of opened stock lengths does not shrink further down a branch, so a branch
        // that has reached `best` cannot improve on it. It also means the assignment at the end of
        // a branch needs no minimum: only a smaller count gets that far.
        if (used.size() >= best)
            return;
        if (i == rooms.size()) {
            best = used.size();
            return;
        }
        // Stock lengths filled alike are tried separately, so the work grows very fast with the
        // number of pieces. The callers stay below ten pieces; a longer order would make the test
        // crawl.
        for (qsizetype s = 0; s < used.size(); ++s)
            if (used[s] + rooms[i] <= problem.stock) {
                used[s] += rooms[i];
                place(i + 1);
                // The room is given back before the next stock length is tried; otherwise later
                // branches would see this piece twice.
                used[s] -= rooms[i];
            }
        // A new stock length is tried even when the piece fitted an opened one, since putting it
        // there may block a better filling later. Removing it again restores the size that the
        // loops of the outer levels run over.
        used << rooms[i];
        place(i + 1);
        used.removeLast();
    };
    place(0);
    return best;
}

// Every piece cut once, no stock length filled past its end, each offcut what is left, the bound
// never above the plan.
void verifyPlan(const CuttingProblem& problem, const CuttingPlan& plan) {
    // Collects the pieces of all stock lengths for the comparison at the end. A failed check
    // returns from this helper only: the failure is recorded, but the calling test goes on.
    QList<qint64> cut;
    for (const StockCut& stock : plan.stocks) {
        qint64 room = 0;
        for (qint64 piece : stock.pieces)
            room += roomOf(piece, problem.stock, problem.kerf);
        QVERIFY2(room <= problem.stock, "a stock length filled past its end");
        QVERIFY(!stock.pieces.isEmpty());
        // The offcut is worked out again from the pieces, so a plan that moved a piece without
        // updating its offcut is caught.
        QCOMPARE(stock.offcut, offcutOf(stock.pieces, problem.stock, problem.kerf));
        cut << stock.pieces;
    }
    // The problem is const and the plan may hold the pieces in another order, so copies are
    // sorted. Comparing sorted lists keeps duplicates in the count: of four pieces of 49, losing
    // one fails.
    QList<qint64> asked = problem.pieces;
    std::sort(cut.begin(), cut.end());
    std::sort(asked.begin(), asked.end());
    QCOMPARE(cut, asked);
    QVERIFY(plan.lowerBound <= plan.stocks.size());
    // Together with the check above, this holds the reported bound between the plain sum of rooms
    // over the stock and the number of stock lengths used.
    QVERIFY(plan.lowerBound >= continuousBound(problem));
}

} // namespace

// Qt Test runs the private slots one by one and calls a slot ending in `_data` before its
// namesake, which then runs once per row. The class has no fields, so a test can be added, moved
// or run alone without touching the others.
class TestCuttingPlan : public QObject {
    Q_OBJECT
private slots:
    void bounds_data();
    void bounds();
    void beyondFirstFit();
    void optimalOnSmallOrders();
    void workBoundKeepsAPlan();
    void floorOfManyJoists();
    void chordSplices_data();
    void chordSplices();
    void plateClearOfAngle();
    void webSplicedAtNodes();
    void stockSettings_data();
    void stockSettings();
    void reusableOffcutWithinStock();
    void orderOfAFloor();
    void longJoistSpliced();
    void plateCutToLength();
    void stockOfAFloor();
};

void TestCuttingPlan::bounds_data() {
    // The columns, the `<<` values of a row and the QFETCH names have to agree in order, name and
    // exact type. Qt checks them only at run time, which is why the numbers are wrapped in qint64.
    QTest::addColumn<qint64>("stock");
    QTest::addColumn<qint64>("kerf");
    QTest::addColumn<QList<qint64>>("pieces");
    QTest::addColumn<qint64>("continuous");
    QTest::addColumn<qint64>("l2");
    // The rooms add up to 153, which is 2 stock lengths rounded up, but no two pieces over half
    // share one, so the stronger bound is 3.
    QTest::newRow("three just over half")
        << qint64(100) << qint64(0) << QList<qint64>{51, 51, 51} << qint64(2) << qint64(3);
    // Each 49 takes 51 with its kerf: 204 in all gives 3 by the sum, and 4 once halves can no
    // longer be paired.
    QTest::newRow("the kerf makes halves too long")
        << qint64(100) << qint64(2) << QList<qint64>{49, 49, 49, 49} << qint64(3) << qint64(4);
    QTest::newRow("a piece whose kerf runs past the end")
        << qint64(100) << qint64(1) << QList<qint64>{100, 99, 1} << qint64(3) << qint64(3);
    // 60+40 twice and 30 alone make 3, the same as 230 over 100 rounded up, so here the stronger
    // bound must not go higher.
    QTest::newRow("halves and small ones filling them")
        << qint64(100) << qint64(0) << QList<qint64>{60, 60, 40, 40, 30} << qint64(3) << qint64(3);
    // The sum 315 gives 4. Each 70 leaves 30, too little for a 35, so three stock lengths are
    // closed to the small pieces; those need 105 of their own, two more, which makes 5.
    QTest::newRow("big ones leave the small no room")
        << qint64(100) << qint64(0) << QList<qint64>{70, 70, 70, 35, 35, 35} << qint64(4) << qint64(5);
    QTest::newRow("nothing to cut") << qint64(100) << qint64(3) << QList<qint64>{} << qint64(0) << qint64(0);
}

void TestCuttingPlan::bounds() {
    QFETCH(qint64, stock);
    QFETCH(qint64, kerf);
    QFETCH(QList<qint64>, pieces);
    QFETCH(qint64, continuous);
    QFETCH(qint64, l2);
    const CuttingProblem problem{stock, kerf, pieces};
    QCOMPARE(continuousBound(problem), continuous);
    QCOMPARE(martelloTothBound(problem), l2);
    // A bound above the true minimum would let a plan be called optimal wrongly, so it is held
    // against the exhaustive answer as well as the figure in the row.
    QVERIFY(l2 <= bruteForce(problem));
}

void TestCuttingPlan::beyondFirstFit() {
    // First-fit decreasing needs four stock lengths here; three will do: 59+36, 54+24+17, 35+33+31.
    const CuttingProblem problem{100, 0, {33, 54, 31, 24, 59, 17, 36, 35}};
    // In falling order 59 and 36 share the first length, 54 and 35 the second, 33, 31 and 24 the
    // third. They have 5, 11 and 12 left, so 17 opens a fourth.
    const CuttingPlan first = firstFitDecreasing(problem);
    QCOMPARE(first.stocks.size(), 4);
    QVERIFY(!first.proven);
    const CuttingPlan plan = planCutting(problem);
    verifyPlan(problem, plan);
    QCOMPARE(plan.stocks.size(), 3);
    // The pieces sum to 289, so no plan can do with fewer than 3. The plan meets that bound, which
    // is what makes it proven.
    QCOMPARE(plan.lowerBound, qint64(3));
    QVERIFY(plan.proven);
}

void TestCuttingPlan::optimalOnSmallOrders() {
    // The fixed seed draws the same 400 orders on each run, so a failure can be repeated.
    QRandomGenerator random(24);
    int beaten = 0;
    for (int round = 0; round < 400; ++round) {
        CuttingProblem problem;
        // The upper end of `bounded` is exclusive: stocks run from 60 to 120, kerfs from 0 to 3,
        // and orders from 1 to 9 pieces, small enough for the exhaustive search.
        problem.stock = random.bounded(60, 121);
        problem.kerf = random.bounded(0, 4);
        const int pieces = random.bounded(1, 10);
        for (int i = 0; i < pieces; ++i)
            problem.pieces << random.bounded(1, int(problem.stock) + 1);
        const CuttingPlan plan = planCutting(problem);
        verifyPlan(problem, plan);
        // The minimum-slack plan is checked only for being a valid plan; it may use more stock
        // lengths than the fewest.
        verifyPlan(problem, minimumSlack(problem));
        const qint64 fewest = bruteForce(problem);
        QCOMPARE(qint64(plan.stocks.size()), fewest);
        QVERIFY(plan.proven);
        QVERIFY(plan.work <= kCuttingWorkBound);
        // Counts the orders where first-fit decreasing falls short. If there were none, the
        // comparison with the fewest would pass without a search being needed at all.
        if (firstFitDecreasing(problem).stocks.size() > fewest)
            ++beaten;
    }
    // The search earns its keep on some of them.
    QVERIFY(beaten > 0);
}

void TestCuttingPlan::workBoundKeepsAPlan() {
    QRandomGenerator random(7);
    // Three hundred pieces with a budget of 50 make it likely that the search is cut off. The test
    // then asks for a valid plan, not for the fewest stock lengths.
    CuttingProblem problem{6000, 3, {}};
    for (int i = 0; i < 300; ++i)
        problem.pieces << random.bounded(800, 3100);
    const CuttingPlan plan = planCutting(problem, 50);
    verifyPlan(problem, plan);
    verifyPlan(problem, minimumSlack(problem, 10));
    // The check allows one unit of work past the 50 given, so a count may go just over the bound
    // before the search stops.
    QVERIFY(plan.work <= 51);
    // Stopping early must not cost anything against the simple method: the plan may equal
    // first-fit decreasing but not be worse.
    QVERIFY(plan.stocks.size() <= firstFitDecreasing(problem).stocks.size());
    // Checked in both directions: a plan that meets its bound has to say so, and one left above it
    // must not claim to be proven.
    QCOMPARE(plan.proven, qint64(plan.stocks.size()) == plan.lowerBound);
}

void TestCuttingPlan::floorOfManyJoists() {
    // 20,000 joists of five marks: a plan of tens of thousands of stock lengths, made without a
    // search deeper than the stack and each piece placed in a descent, not a scan.
    CuttingProblem problem{120000, 30, {}};
    // Four of the five lengths are over half of 120000, so no two of those share a stock length
    // and at least 80,000 are needed. A 48965 fits beside a 62054 (111079 with both kerfs), so
    // first-fit decreasing reaches exactly 80,000.
    const qint64 lengths[] = {102785, 93081, 75145, 48965, 62054};
    for (int i = 0; i < 100000; ++i)
        problem.pieces << lengths[i % 5];
    const CuttingPlan plan = planCutting(problem);
    verifyPlan(problem, plan);
    // The first plan already meets the bound, so no search work may be spent. The plain sum would
    // give only 63,697, so this also needs the stronger bound.
    QCOMPARE(plan.work, qint64(0));
    QCOMPARE(firstFitDecreasing(problem).stocks.size(), plan.stocks.size());
}

void TestCuttingPlan::chordSplices_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("quarter");
    QTest::addColumn<QList<qint64>>("parts");
    QTest::addColumn<QList<qint64>>("at");
    // True when at least one joint of the row lies outside the outer quarters, not only when all
    // do. Lengths are in tenths of a millimetre, 60000 to 6 m.
    QTest::addColumn<bool>("faulty");
    // Stocks of 6 m; the outer quarter of the span with its bearing, from each end.
    QTest::newRow("7.2 m: one joint in the right quarter")
        << qint64(72000) << qint64(18500) << QList<qint64>{60000, 12000} << QList<qint64>{60000} << false;
    // A joint at 60000 would lie between 24000 and 68000, outside both quarters. Halving the
    // remaining 32000 puts the joints at 16000 and 76000, both within them.
    QTest::newRow("9.2 m: the remainder shared between both ends")
        << qint64(92000) << qint64(24000) << QList<qint64>{16000, 60000, 16000} << QList<qint64>{16000, 76000} << false;
    // Nothing remains to share between the ends, so the only joint falls at 60000, between 31000
    // and 89000, and is named as a fault.
    QTest::newRow("12 m: two stock lengths, the joint in the middle")
        << qint64(120000) << qint64(31000) << QList<qint64>{60000, 60000} << QList<qint64>{60000} << true;
    // Around one whole stock, 80000 would remain, and half of it, 40000, is past the quarter of
    // 36000. Whole lengths are laid from one end instead: the joint at 120000 is within the right
    // quarter, the one at 60000 is not.
    QTest::newRow("14 m: longer than about twice the stock")
        << qint64(140000) << qint64(36000) << QList<qint64>{60000, 60000, 20000} << QList<qint64>{60000, 120000}
        << true;
}

void TestCuttingPlan::chordSplices() {
    QFETCH(qint64, length);
    QFETCH(qint64, quarter);
    QFETCH(QList<qint64>, parts);
    QFETCH(QList<qint64>, at);
    QFETCH(bool, faulty);
    const SplicePlan plan = spliceChord(length, 60000, quarter);
    QCOMPARE(plan.parts, parts);
    QCOMPARE(plan.at, at);
    qint64 sum = 0;
    for (qint64 part : plan.parts)
        sum += part;
    QCOMPARE(sum, length);
    // A part counts as whole exactly when it is as long as the stock and so needs no cut.
    for (qsizetype i = 0; i < plan.parts.size(); ++i)
        QCOMPARE(plan.whole[i], plan.parts[i] == 60000);
    for (qsizetype i = 0; i < plan.at.size(); ++i) {
        // Both comparisons are strict: a joint exactly on the edge of a quarter still counts as
        // inside it.
        const bool outside = plan.at[i] > quarter && plan.at[i] < length - quarter;
        QCOMPARE(plan.faults[i] == SpliceFault::OutsideOuterQuarter, outside);
    }
    QCOMPARE(plan.faults.contains(SpliceFault::OutsideOuterQuarter), faulty);
}

void TestCuttingPlan::plateClearOfAngle() {
    // 7.2 m: the angle's joint at 6 m; the plate's goes to the other end, 4.8 m away.
    const SplicePlan angle = spliceChord(72000, 60000, 18500);
    // The fourth argument lists the joints to keep away from. With the order of the parts turned
    // round the joint moves to 12000, still inside the left quarter of 18500.
    const SplicePlan plate = spliceChord(72000, 60000, 18500, angle.at);
    QCOMPARE(plate.at, QList<qint64>{12000});
    QCOMPARE(plate.faults, QList<SpliceFault>{SpliceFault::None});
    // 10.8 m: both ends' joints share the remainder; the plate's stay 50 cm off the angle's.
    const SplicePlan angle2 = spliceChord(108000, 60000, 30000);
    const SplicePlan plate2 = spliceChord(108000, 60000, 30000, angle2.at);
    QCOMPARE(angle2.at, (QList<qint64>{24000, 84000}));
    // The size is checked first, since the loop below would pass on an empty list. Joints at 19000
    // and 79000, for example, satisfy it: both lie in the quarters, 5000 from the angle's and
    // 60000 from each other.
    QCOMPARE(plate2.at.size(), 2);
    for (qint64 x : plate2.at) {
        QVERIFY(x <= 30000 || x >= 78000);
        for (qint64 y : angle2.at)
            QVERIFY(qAbs(x - y) >= kChordSpliceGap);
    }
    QCOMPARE(plate2.faults, (QList<SpliceFault>{SpliceFault::None, SpliceFault::None}));
    // 11.6 m leaves the plate's joints no place both in the quarters and clear of the angle's:
    // the quarters are kept and the nearness is named.
    const SplicePlan angle3 = spliceChord(116000, 60000, 30000);
    const SplicePlan plate3 = spliceChord(116000, 60000, 30000, angle3.at);
    QCOMPARE(angle3.faults, (QList<SpliceFault>{SpliceFault::None, SpliceFault::None}));
    // Halving the remainder puts the angle's joints at 28000 and 88000. Staying 5000 clear within
    // the quarters would push the plate's to at most 23000 and at least 93000, and the 70000
    // between them is longer than a stock.
    QVERIFY(plate3.faults.contains(SpliceFault::NearOtherChord));
    QVERIFY(!plate3.faults.contains(SpliceFault::OutsideOuterQuarter));
}

void TestCuttingPlan::webSplicedAtNodes() {
    // 40 diagonals of 35 cm on 12 m stocks: 34 diagonals to a part, the joint at node 34.
    QList<qint64> nodes;
    // Forty diagonals lie between 41 nodes, hence the `<=`.
    for (int k = 0; k <= 40; ++k)
        nodes << 1000 + k * 3000;
    const SplicePlan plan = spliceWeb(140000, 40, 120000, nodes);
    // Parts are measured along the bent bar: 34 × 3500 is 119000, while 35 would need 122500 and
    // exceed the stock. The joint is given as the position of its node, 103000, not as a length of
    // bar.
    QCOMPARE(plan.parts, (QList<qint64>{119000, 21000}));
    QCOMPARE(plan.at, QList<qint64>{nodes[34]});
    QCOMPARE(plan.whole, (QList<bool>{false, false}));
    QCOMPARE(plan.faults, QList<SpliceFault>{SpliceFault::None});
}

void TestCuttingPlan::stockSettings_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("angles in 6 m") << u"stock.angle"_s << u"6"_s << true;
    QTest::newRow("angles under a metre") << u"stock.angle"_s << u"0.5"_s << false;
    QTest::newRow("angles of 24 m") << u"stock.angle"_s << u"24"_s << true;
    QTest::newRow("angles longer than 24 m") << u"stock.angle"_s << u"24.5"_s << false;
    // Zero is accepted for the plate alone among the stock lengths, where it means no stock length
    // at all. The plate's accepted values therefore have a gap just above zero, as the next row
    // shows.
    QTest::newRow("plate from the coil") << u"stock.plate"_s << u"0"_s << true;
    QTest::newRow("plate strips half a metre long") << u"stock.plate"_s << u"0.5"_s << false;
    QTest::newRow("bars in 12 m") << u"stock.bar"_s << u"12"_s << true;
    QTest::newRow("bars with no length") << u"stock.bar"_s << u"0"_s << false;
    QTest::newRow("a kerf of 20 mm") << u"fabrication.kerf"_s << u"20"_s << true;
    QTest::newRow("a kerf beyond 20 mm") << u"fabrication.kerf"_s << u"21"_s << false;
    QTest::newRow("no kerf") << u"fabrication.kerf"_s << u"0"_s << true;
    QTest::newRow("a negative kerf") << u"fabrication.kerf"_s << u"-1"_s << false;
    QTest::newRow("a kerf with a comma") << u"fabrication.kerf"_s << u"2,5"_s << false;
    QTest::newRow("every offcut kept") << u"stock.reuse"_s << u"0"_s << true;
    QTest::newRow("no number") << u"stock.reuse"_s << u"one"_s << false;
}

void TestCuttingPlan::stockSettings() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const std::optional<StockSetting> setting = stockSettingNamed(key);
    QVERIFY(setting);
    QCOMPARE(stockKey(*setting), key);
    // Only whether the text is accepted is compared, not the number read from it.
    QCOMPARE(stockValueOf(*setting, text).has_value(), accepted);
    // The refusal text depends on the setting and not on the value, so it can be asked for on the
    // accepted rows too.
    QVERIFY(stockRefusalMessage(*setting).contains(key));
}

void TestCuttingPlan::reusableOffcutWithinStock() {
    StockSettings settings;
    QVERIFY(!refusedSetting(settings));
    settings.reuse = 6;
    QVERIFY(!refusedSetting(settings));
    // An offcut to keep may be as long as the stock but not longer. The 12 m bars do not rescue
    // 6.5, since the shorter stocks count as well.
    settings.reuse = 6.5;
    QCOMPARE(refusedSetting(settings), StockSetting::Reuse);
    // A plate cut from the coil leaves no offcut to measure against.
    settings.plate = 0;
    settings.angle = 7;
    settings.bar = 12;
    QVERIFY(!refusedSetting(settings));
    // Only settings that differ from their defaults are written; the bar's 12 is its default, so
    // it leaves no line.
    QCOMPARE(stockLines(settings), (QStringList{u"stock.angle=7"_s, u"stock.plate=0"_s, u"stock.reuse=6.5"_s}));
    QVERIFY(stockLines(StockSettings()).isEmpty());
}

namespace {

// Makes a floor of start-up joists that differ in name, count and span only. The span is given as
// the text a user would type, in metres.
FloorCutList floorOf(const QList<std::pair<QString, int>>& marks, const QString& span = u"4.0"_s) {
    WorkshopFloor floor;
    for (const auto& [name, count] : marks) {
        FormState form = FormState::startup();
        form.text(Field::Span) = span;
        floor.marks << WorkshopMark{name, count, form};
    }
    return cutListOf(floor);
}

// The plan holds each piece of the profile, spliced ones by their parts.
void verifyOrder(const ProfileOrder& p) {
    qint64 cut = 0;
    for (const StockCut& stock : p.plan) {
        qint64 room = 0;
        for (qint64 piece : stock.pieces) {
            cut += piece;
            room += piece;
        }
        QVERIFY(room <= p.stock);
    }
    // Lengths are compared instead of piece counts because a spliced piece appears as its parts:
    // 60000 + 12000 still adds up to one 72000 chord. It does not hold for a profile without a
    // stock length, whose plan is empty.
    QCOMPARE(cut, p.totalLength);
    QVERIFY(p.lowerBound <= p.plan.size());
}

} // namespace

void TestCuttingPlan::orderOfAFloor() {
    const OrderList order = orderListOf(floorOf({{u"J1"_s, 12}, {u"J2"_s, 3}}), StockSettings());
    // The tests reach the profiles by index, so they rely on the order angle, plate, bar.
    QCOMPARE(order.profiles.size(), 3);
    const ProfileOrder& angle = order.profiles[0];
    QCOMPARE(angle.kind, StockKind::Angle);
    QCOMPARE(angle.profile, u"L30×30×3"_s);
    QCOMPARE(angle.count, 15);
    // The two marks have the same form, so their 12 and 3 joists merge into one profile. Each
    // piece is the 4.0 m span with two bearings of 10 cm.
    QCOMPARE(angle.totalLength, 15 * qint64(42000));
    QCOMPARE(angle.stock, qint64(60000));
    // 4.20 m pieces: one to a 6 m stock, leaving 1.797 m that is worth keeping.
    QCOMPARE(angle.plan.size(), 15);
    QCOMPARE(angle.lowerBound, qint64(15));
    QVERIFY(angle.proven);
    QCOMPARE(angle.reusable, 15 * qint64(17970));
    // The kept offcuts are not counted as waste, which leaves the kerfs: 15 × 30 out of 900000, or
    // 0.05 percent. A tolerance is used because the figures are floating point.
    QVERIFY(qAbs(angle.waste - 15 * 30.0 / (15 * 60000) * 100) < 1e-9);
    QVERIFY(qAbs(angle.weight - 15 * 5.73678) < 1e-9);
    QCOMPARE(order.profiles[1].kind, StockKind::Plate);
    QCOMPARE(order.profiles[2].kind, StockKind::Bar);
    QCOMPARE(order.profiles[2].profile, u"Φ8"_s);
    QCOMPARE(order.profiles[2].pieces.size(), 2);
    for (const ProfileOrder& p : order.profiles) {
        verifyOrder(p);
        QVERIFY(p.splices.isEmpty());
    }
}

void TestCuttingPlan::longJoistSpliced() {
    // 7.0 m of span and two bearings of 10 cm: 7.2 m chords from 6 m stocks.
    const OrderList order = orderListOf(floorOf({{u"J7"_s, 2}}, u"7.0"_s), StockSettings());
    const ProfileOrder& angle = order.profiles[0];
    const ProfileOrder& plate = order.profiles[1];
    // The two joists are of one mark, so they share one splice entry; the entries go by mark, not
    // by piece.
    QCOMPARE(angle.splices.size(), 1);
    QCOMPARE(angle.splices[0].mark, u"J7"_s);
    QCOMPARE(angle.splices[0].plan.parts, (QList<qint64>{60000, 12000}));
    QCOMPARE(plate.splices[0].plan.parts, (QList<qint64>{12000, 60000}));
    // Two whole stocks used as they are, and the two remainders cut from one more.
    QCOMPARE(angle.plan.size(), 3);
    // Stocks used whole come first in the plan, so the mixed one is found at index 2.
    QCOMPARE(angle.plan[0].pieces, QList<qint64>{60000});
    QCOMPARE(angle.plan[0].offcut, qint64(0));
    QCOMPARE(angle.plan[2].pieces, (QList<qint64>{12000, 12000}));
    QCOMPARE(angle.plan[2].offcut, qint64(60000 - 2 * 12030));
    // Two whole stocks and 2 × 12030 make 144060, which is 2.4 stock lengths, so 3 is also the
    // least possible.
    QCOMPARE(angle.lowerBound, qint64(3));
    for (const ProfileOrder& p : order.profiles)
        verifyOrder(p);
}

void TestCuttingPlan::plateCutToLength() {
    StockSettings settings;
    settings.plate = 0;
    const OrderList order = orderListOf(floorOf({{u"J1"_s, 4}}), settings);
    const ProfileOrder& plate = order.profiles[1];
    // Without a stock length there is nothing to plan, but the length and the weight to order are
    // still worked out.
    QCOMPARE(plate.stock, qint64(0));
    QVERIFY(plate.plan.isEmpty());
    QCOMPARE(plate.totalLength, 4 * qint64(42000));
    QVERIFY(plate.weight > 0);
}

void TestCuttingPlan::stockOfAFloor() {
    FloorDocument floor;
    floor.settings.set(u"name"_s, u"طبقه اول"_s);
    // The stock settings are set in a different order from the one expected in the file, so the
    // check on the bytes shows that the encoder puts them in order.
    floor.settings.set(u"stock.reuse"_s, u"0.5"_s);
    floor.settings.set(u"stock.angle"_s, u"12"_s);
    floor.settings.set(u"fabrication.kerf"_s, u"2.5"_s);
    floor.marks << FloorMark{u"J1"_s, 3, FormState::startup()};
    QString message;
    const std::optional<WorkshopFloor> workshop = workshopFloorOf(floor, &message);
    QVERIFY2(workshop, qPrintable(message));
    QCOMPARE(workshop->marks.size(), 1);
    StockSettings expected;
    expected.angle = 12;
    expected.kerf = 2.5;
    expected.reuse = 0.5;
    // The bar and the plate are not in the document and have to keep their defaults for the two to
    // be equal.
    QCOMPARE(workshop->stock, expected);

    // The floor file keeps them after its own keys, in the order of the order's options.
    FloorError error;
    const std::optional<QByteArray> bytes = encodeFloor(floor, &error);
    QVERIFY2(bytes, qPrintable(error.message));
    QVERIFY2(
        bytes->contains(QString(u"name=طبقه اول\nstock.angle=12\nfabrication.kerf=2.5\nstock.reuse=0.5\n"_s).toUtf8()),
        bytes->constData());
    const std::optional<FloorDocument> read = decodeFloor(*bytes, &error);
    QVERIFY2(read, qPrintable(error.message));
    // The settings were set in one order and read back in another, so this holds only if
    // `entries()` does not depend on the order of setting.
    QCOMPARE(read->settings.entries(), floor.settings.entries());

    // Each setting by its own rule when the file is read, the reusable offcut against the stock.
    QByteArray badBar = *bytes;
    badBar.replace("stock.angle=12\n", "stock.bar=0.5\n");
    QVERIFY(!decodeFloor(badBar, &error));
    QVERIFY(error.message.contains(u"stock.bar"_s));
    // 13 is fine as a number but longer than the 12 m angles. That depends on two settings
    // together, so it is checked here through the conversion to a workshop floor.
    floor.settings.set(u"stock.reuse"_s, u"13"_s);
    QVERIFY(!workshopFloorOf(floor, &message));
    QVERIFY2(message.contains(u"stock.reuse"_s), qPrintable(message));
}

// Provides a main that runs without a GUI application. The moc include after it is needed because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestCuttingPlan)
#include "tst_cuttingplan.moc"
