// SPDX-License-Identifier: GPL-3.0-or-later
// A floor's schedule against full design runs of its marks, its sizing against the sizing of each
// mark, and the sizing to a few types against every choice of types on a small catalogue.
#include "design/design.h"
#include "design/summary.h"
#include "floor/floorfile.h"
#include "floor/floorschedule.h"
#include "floor/floorsizing.h"
#include "floor/scheduleexport.h"
#include "model/silentprompter.h"
#include "project/projectfile.h"
#include "sizing/joistsizer.h"
#include "support/sizingcases.h"
#include "tables/tableaxes.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A missing or unreadable example ends the whole test run through qFatal with the reader's
// message, so callers use the floor without a check.
FloorDocument exampleFloor() {
    QString message;
    const std::optional<FloorDocument> floor =
        readFloorFile(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s, &message);
    if (!floor)
        qFatal("%s", qPrintable(message));
    return *floor;
}

// The folder is a case under the test data directory. The reader gets no place for a message, so a
// failure names only the folder before the run is aborted.
FormState projectOf(const char* folder) {
    const std::optional<FormState> form = readProjectFile(
        QStringLiteral(PLANOX_TEST_DATA) + u'/' + QLatin1StringView(folder) + u"/project.plx"_s, nullptr);
    if (!form)
        qFatal("no project %s", folder);
    return *form;
}

// A few members of each list: enough sections for marks to pass with different ones, few enough
// that every choice of types can be tried.
SizingCatalogue smallCatalogue() {
    SizingCatalogue c;
    c.plateWidths = {0, 3, 6};
    c.plateThicknesses = {0, 1};
    c.angles = {0};
    c.topBars = {2, 4, 9};
    c.diagonalBars = {2, 3};
    c.bottomBars = {0, 9};
    return c;
}

double markArea(const FloorMark& mark) { return mark.count * tableaxes::fieldValue(mark.form, Field::Span); }

// The least steel of any choice of at most `types` types (a section at a height) for the floor,
// each mark given the lightest chosen type that passes it: every set of types is tried.
double bruteForce(const FloorDocument& floor, const SizingCatalogue& catalogue, const QList<double>& heights,
                  int types) {
    // The height is an index into the heights list, not the height itself. The same section at two
    // heights makes two types.
    struct Type {
        SectionChoice choice;
        int height;
    };
    QList<Type> all;
    // passes[t][m] and weights[t][m]
    QList<QList<bool>> passes;
    QList<QList<double>> weights;
    // sizers[m][h] holds mark m with its form set to heights[h]. They are built once here because
    // the loop below asks each of them about every section.
    std::vector<std::vector<std::optional<JoistSizer>>> sizers(std::size_t(floor.marks.size()));
    for (qsizetype m = 0; m < floor.marks.size(); ++m)
        for (double h : heights)
            sizers[std::size_t(m)].emplace_back(markFormAt(floor.marks[m].form, h));
    for (const SectionChoice& choice : sizingcases::sectionsOf(catalogue)) {
        for (int h = 0; h < int(heights.size()); ++h) {
            QList<bool> pass;
            QList<double> weight;
            bool any = false;
            for (qsizetype m = 0; m < floor.marks.size(); ++m) {
                const JoistSizer& sizer = *sizers[std::size_t(m)][std::size_t(h)];
                pass << sizer.passes(choice);
                weight << sizer.weight(choice);
                any = any || pass.back();
            }
            // A type that passes no mark could never be the lightest for one, so leaving it out
            // cannot change the result and cuts the number of sets to try. The three lists grow
            // together, which keeps index t the same type in each.
            if (any) {
                all << Type{choice, h};
                passes << pass;
                weights << weight;
            }
        }
    }
    // Stays infinite when no set of types covers every mark; the caller checks for that.
    double best = std::numeric_limits<double>::infinity();
    const qsizetype count = all.size();
    std::vector<qsizetype> chosen;
    // Prices the set now in chosen. A mark that none of the chosen types passes keeps an infinite
    // weight, which makes the sum infinite, so a set that leaves a mark out never becomes the
    // best.
    auto evaluate = [&] {
        double steel = 0;
        for (qsizetype m = 0; m < floor.marks.size(); ++m) {
            double lightest = std::numeric_limits<double>::infinity();
            for (qsizetype t : chosen)
                if (passes[t][m])
                    lightest = std::min(lightest, weights[t][m]);
            steel += markArea(floor.marks[m]) * lightest;
        }
        best = std::min(best, steel);
    };
    // Walks the sets depth first, adding only indices above the last one, so each set comes up
    // once and in one order. Evaluating at every depth counts the smaller sets too: with three
    // types and a limit of 2 it tries {0}, {0,1}, {0,2}, {1}, {1,2} and {2}. The limit must be at
    // least 1, since with 0 it returns before anything is evaluated. It is a std::function so that
    // it can call itself.
    std::function<void(qsizetype)> choose = [&](qsizetype from) {
        if (!chosen.empty())
            evaluate();
        if (int(chosen.size()) == types)
            return;
        for (qsizetype t = from; t < count; ++t) {
            chosen.push_back(t);
            choose(t + 1);
            chosen.pop_back();
        }
    };
    choose(0);
    return best;
}

// Four marks that start from the startup form and differ in span and count, so a type that suits
// one need not be the cheapest for another. The counts weigh the marks: B has 7 x 4.2 = 29.4 of
// joist against 6.6 for C.
FloorDocument smallFloor() {
    FloorDocument floor;
    const std::pair<const char*, std::pair<QString, int>> marks[] = {
        {"A", {u"5.1"_s, 3}}, {"B", {u"4.2"_s, 7}}, {"C", {u"3.3"_s, 2}}, {"D", {u"2.4"_s, 9}}};
    for (const auto& [name, spanAndCount] : marks) {
        FormState form = FormState::startup();
        form.text(Field::Span) = spanAndCount.first;
        floor.marks << FloorMark{QString::fromLatin1(name), spanAndCount.second, form};
    }
    // Index 1 is mark B; the other three keep the startup live load.
    floor.marks[1].form.text(Field::LiveLoad) = u"400"_s;
    return floor;
}

} // namespace

// Qt Test runs the private slots in turn, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields: every slot builds its own floor, so none depends
// on another having run.
class TestFloorSizing : public QObject {
    Q_OBJECT
private slots:
    void scheduleAgainstDesign_data();
    void scheduleAgainstDesign();
    void scheduleTotals();
    void sizingAgainstEachMark();
    void markKeepsItsJoistWhenNothingPasses();
    void heightsShiftTheFloor();
    void typesAgainstBruteForce_data();
    void typesAgainstBruteForce();
    void exampleTypesProven();
    void workBoundStated();
    void watchedScheduleCountsAndStops();
    void sizingCancelled_data();
    void sizingCancelled();
};

// Pairs a form with the verdict its schedule row must carry. The verdict travels as an int and is
// compared as one.
void TestFloorSizing::scheduleAgainstDesign_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<int>("verdict");
    QTest::newRow("acceptable") << projectOf("acceptable") << int(MarkVerdict::Passes);
    QTest::newRow("elastic fails") << projectOf("elastic-fails") << int(MarkVerdict::Fails);
    QTest::newRow("node spacing") << projectOf("node-spacing-beyond-limit") << int(MarkVerdict::OutOfScope);
    QTest::newRow("slab too thin") << projectOf("slab-too-thin") << int(MarkVerdict::Refused);
    // A span that is not a number must give a refused row, not a failing one.
    FormState span = FormState::startup();
    span.text(Field::Span) = u"four"_s;
    QTest::newRow("span refused") << span << int(MarkVerdict::Refused);
    for (const FloorMark& mark : exampleFloor().marks)
        QTest::newRow(qPrintable(u"example "_s + mark.name)) << mark.form << int(MarkVerdict::Passes);
}

// The same form goes through computeSchedule as a floor of one mark and through runDesign as a
// single project; verdict, message and figures must then agree.
void TestFloorSizing::scheduleAgainstDesign() {
    QFETCH(FormState, form);
    QFETCH(int, verdict);
    FloorDocument floor;
    floor.marks << FloorMark{u"J1"_s, 7, form};
    const FloorSchedule schedule = computeSchedule(floor, std::nullopt);
    const ScheduleRow& row = schedule.rows[0];
    QCOMPARE(int(row.verdict), verdict);

    // The run of the design command, its report in a file.
    QTemporaryDir dir;
    SilentPrompter prompter;
    Design design(prompter);
    // The run works on a copy, and the height and section checked at the end are read from that
    // copy after the run.
    FormState run = form;
    const RunOutcome outcome = runDesign(design, run, dir.filePath(u"natayej"_s));
    QCOMPARE(int(verdictOf(outcome)), verdict);
    // A refused mark has no figures to compare: its row carries the run's messages, joined by line
    // breaks, and leaves its weights and span empty. Failing and out of scope marks go on, as
    // their rows must still hold a governing ratio and weights.
    if (row.verdict == MarkVerdict::Refused) {
        QCOMPARE(row.message, prompter.messages().join(u'\n'));
        QVERIFY(!row.weight && !row.span && !row.weightTotal);
        return;
    }
    const QList<UtilisationItem> items = utilisationSummary(design.input, design.state);
    const qsizetype governing = governingItem(items);
    QCOMPARE(row.governing, items[governing].label);
    QCOMPARE(*row.ratio, items[governing].ratio);
    // The design input holds the span at a hundred times the unit of the schedule row.
    QCOMPARE(*row.span, design.input.span / 100);
    QCOMPARE(*row.height, tableaxes::fieldValue(run, Field::JoistHeight));
    QCOMPARE(*row.weightPerJoist, *row.weight * *row.span);
    QCOMPARE(*row.weightTotal, *row.weightPerJoist * 7);
    QCOMPARE(*row.section, SectionChoice::of(run));
}

// Adds a mark with an unreadable spacing to the five of the example, to fix what a refused row
// does to the totals: its joists are counted, but it brings no steel, area or cost.
void TestFloorSizing::scheduleTotals() {
    FloorDocument floor = exampleFloor();
    FormState refused = FormState::startup();
    refused.text(Field::Spacing) = u"x"_s;
    floor.marks << FloorMark{u"R"_s, 5, refused};
    const FloorSchedule schedule = computeSchedule(floor, 40000, 2);
    QVERIFY(!schedule.allPass());
    double steel = 0, area = 0;
    qint64 joists = 0;
    for (const ScheduleRow& row : schedule.rows) {
        joists += row.count;
        // Only the refused row lacks a total weight. Skipping it also avoids reading its spacing
        // and span.
        if (row.weightTotal) {
            steel += *row.weightTotal;
            area += row.count * *row.spacing / 100 * *row.span;
        }
    }
    QCOMPARE(schedule.rows.size(), 6);
    QCOMPARE(schedule.totals.joists, joists);
    // The 5 refused joists are part of the 45, so the example's own marks make up 40.
    QCOMPARE(schedule.totals.joists, 45);
    QCOMPARE(schedule.totals.weightTotal, steel);
    QCOMPARE(schedule.totals.area, area);
    QCOMPARE(*schedule.totals.weightPerArea, steel / area);
    QCOMPARE(*schedule.totals.cost, steel * 40000);
    QCOMPARE(*schedule.totals.costPerArea, steel * 40000 / area);
    // Without a price the cost stays empty rather than zero.
    QVERIFY(!computeSchedule(floor, std::nullopt).totals.cost);
}

// With a default request each mark is sized on its own, so the floor must repeat what sizeJoist
// finds mark by mark, and its steel must be the sum of those results.
void TestFloorSizing::sizingAgainstEachMark() {
    const FloorDocument floor = exampleFloor();
    const FloorSizing sizing = sizeFloor(floor, {});
    QVERIFY(sizing.proven && sizing.feasible);
    double steel = 0;
    for (qsizetype m = 0; m < floor.marks.size(); ++m) {
        SizingOptions options;
        options.count = 1;
        const SizingResult alone = sizeJoist(floor.marks[m].form, options);
        QCOMPARE(alone.sections.size(), 1);
        const SizedMark& sized = sizing.marks[m];
        QVERIFY(sized.sized);
        QCOMPARE(sized.section.choice, alone.sections[0].choice);
        QCOMPARE(sized.section.weight, alone.sections[0].weight);
        QCOMPARE(SectionChoice::of(sizing.floor.marks[m].form), alone.sections[0].choice);
        // Nothing of the mark but its section changes.
        FormState expected = floor.marks[m].form;
        // Applying the section to a copy of the original form and comparing whole forms catches a
        // change to any other field.
        alone.sections[0].choice.applyTo(expected);
        QVERIFY(sizing.floor.marks[m].form == expected);
        steel += markArea(floor.marks[m]) * alone.sections[0].weight;
    }
    QCOMPARE(sizing.steel, steel);
}

// Two marks are left unsized for different reasons: X has valid inputs but no section that passes,
// Y has a span of 0 that is refused. They follow the five example marks, hence indices 5 and 6.
void TestFloorSizing::markKeepsItsJoistWhenNothingPasses() {
    FloorDocument floor = exampleFloor();
    // A long span on a shallow joist: no section of the lists passes it.
    FormState hopeless = sizingcases::joist(
        {u"9.0"_s, u"70"_s, u"500"_s, u"500"_s, u"300"_s, u"15"_s, u"17.5"_s, u"5.0"_s, u"60"_s, u"210"_s});
    FormState refused = FormState::startup();
    refused.text(Field::Span) = u"0"_s;
    floor.marks << FloorMark{u"X"_s, 1, hopeless} << FloorMark{u"Y"_s, 1, refused};
    const FloorSizing sizing = sizeFloor(floor, {});
    QVERIFY(!sizing.marks[5].sized);
    QVERIFY(!sizing.marks[6].sized);
    QVERIFY(!sizing.marks[6].messages.isEmpty());
    // An unsized mark comes back exactly as it went in, and the loop below checks that it does not
    // stop the others from being sized.
    QVERIFY(sizing.floor.marks[5] == floor.marks[5]);
    QVERIFY(sizing.floor.marks[6] == floor.marks[6]);
    for (int m = 0; m < 5; ++m)
        QVERIFY(sizing.marks[m].sized);
}

void TestFloorSizing::heightsShiftTheFloor() {
    const FloorDocument floor = exampleFloor();
    FloorSizingRequest request;
    request.heights = {17.5, 20, 25};
    const FloorSizing sizing = sizeFloor(floor, request);
    for (qsizetype m = 0; m < floor.marks.size(); ++m) {
        const SizedMark& sized = sizing.marks[m];
        QVERIFY(sized.sized);
        QVERIFY(request.heights.contains(sized.height));
        const FormState& form = sizing.floor.marks[m].form;
        QCOMPARE(tableaxes::fieldValue(form, Field::JoistHeight), sized.height);
        // The floor thickness moves with the joist so that the difference between them stays: a
        // floor of 30 on a joist of 25 becomes 25 on a joist of 20.
        QCOMPARE(tableaxes::fieldValue(form, Field::FloorThickness) - tableaxes::fieldValue(form, Field::JoistHeight),
                 tableaxes::fieldValue(floor.marks[m].form, Field::FloorThickness) -
                     tableaxes::fieldValue(floor.marks[m].form, Field::JoistHeight));
        // The best of the heights: no height holds a lighter passing section.
        for (double h : request.heights) {
            SizingOptions options;
            options.count = 1;
            const SizingResult at = sizeJoist(markFormAt(floor.marks[m].form, h), options);
            // A height at which no section passes returns an empty list and sets no bound.
            if (!at.sections.isEmpty())
                QVERIFY(sized.section.weight <= at.sections[0].weight);
        }
    }
}

void TestFloorSizing::typesAgainstBruteForce_data() {
    QTest::addColumn<int>("types");
    QTest::addColumn<QList<double>>("heights");
    for (int k = 1; k <= 3; ++k) {
        QTest::newRow(qPrintable(u"own height, "_s + QString::number(k))) << k << QList<double>{};
        // An empty list above leaves each mark at its own height; here each section can be used at
        // 20 or 25, which widens the choice of types.
        QTest::newRow(qPrintable(u"two heights, "_s + QString::number(k))) << k << QList<double>{20, 25};
    }
}

void TestFloorSizing::typesAgainstBruteForce() {
    QFETCH(int, types);
    QFETCH(QList<double>, heights);
    const FloorDocument floor = smallFloor();
    FloorSizingRequest request;
    request.catalogue = smallCatalogue();
    request.types = types;
    request.heights = heights;
    const FloorSizing sizing = sizeFloor(floor, request);
    QVERIFY(sizing.proven);
    QVERIFY(sizing.feasible);
    QVERIFY(sizing.typeCount <= types);
    // bruteForce needs an actual height where sizeFloor takes an empty list. 22.5 must therefore
    // match the joist height of the startup form that smallFloor builds on.
    const double expected =
        bruteForce(floor, request.catalogue, heights.isEmpty() ? QList<double>{22.5} : heights, types);
    // Two infinite results would compare equal, so this makes sure the floor can be sized at all.
    QVERIFY(std::isfinite(expected));
    QCOMPARE(sizing.steel, expected);
    // The floor is one where fewer types cost steel: the search has something to decide.
    FloorSizingRequest free = request;
    free.types = 0;
    // Asked only for one type, because two or three may already reach the unrestricted steel.
    if (types == 1)
        QVERIFY(sizeFloor(floor, free).steel < expected);
    // Every mark's type passes it.
    for (qsizetype m = 0; m < floor.marks.size(); ++m) {
        QVERIFY(sizing.marks[m].sized);
        QVERIFY(JoistSizer(sizing.floor.marks[m].form).passes(SectionChoice::of(sizing.floor.marks[m].form)));
    }
}

// An assignment allowed with k types is also allowed with k + 1, so the steel may only fall as k
// grows and never goes below the unrestricted figure. Starting previous at infinity lets the first
// round through.
void TestFloorSizing::exampleTypesProven() {
    const FloorDocument floor = exampleFloor();
    const double free = sizeFloor(floor, {}).steel;
    double previous = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= 4; ++k) {
        FloorSizingRequest request;
        request.types = k;
        const FloorSizing sizing = sizeFloor(floor, request);
        QVERIFY(sizing.proven);
        QVERIFY(sizing.feasible);
        QVERIFY(sizing.typeCount <= k);
        QVERIFY(sizing.steel >= free);
        QVERIFY(sizing.steel <= previous);
        previous = sizing.steel;
    }
    // previous now holds the steel for four types, which must already equal that of sizing the
    // five marks freely.
    QCOMPARE(previous, free);
}

void TestFloorSizing::workBoundStated() {
    const FloorDocument floor = smallFloor();
    FloorSizingRequest request;
    request.catalogue = smallCatalogue();
    request.types = 2;
    const double proven = sizeFloor(floor, request).steel;
    // Stopped at its bound, the search still gives the best assignment it found, and says so.
    request.mostSizings = 2;
    const FloorSizing bounded = sizeFloor(floor, request);
    QVERIFY(!bounded.proven);
    // With a bound of 2, four marks and two types this allows 2 x 2 + 4 x 2 = 12 sizings, so the
    // count may pass mostSizings itself.
    QVERIFY(bounded.sizings <= 2 * request.mostSizings + floor.marks.size() * request.types);
    QVERIFY(bounded.feasible);
    QVERIFY(bounded.typeCount <= 2);
    QVERIFY(bounded.steel >= proven);
}

void TestFloorSizing::watchedScheduleCountsAndStops() {
    const FloorDocument floor = exampleFloor();
    std::atomic<qsizetype> designed{0};
    std::atomic<bool> cancel{false};
    // The counter and the stop flag are passed by address and must outlive the call. Watching must
    // not alter the result, which is checked on the exported text of both schedules.
    const FloorSchedule watched = computeSchedule(floor, floor.settings.price(), 1, {&designed, &cancel});
    QCOMPARE(designed.load(), floor.marks.size());
    const FloorSchedule plain = computeSchedule(floor, floor.settings.price(), 1);
    QCOMPARE(scheduleexport::csv(watched), scheduleexport::csv(plain));

    // Asked to stop before it began, it designs nothing.
    designed = 0;
    cancel = true;
    computeSchedule(floor, floor.settings.price(), 1, {&designed, &cancel});
    QCOMPARE(designed.load(), 0);
}

void TestFloorSizing::sizingCancelled_data() {
    QTest::addColumn<int>("types");
    QTest::newRow("each its own") << 0;
    QTest::newRow("two types") << 2;
}

// The flag is set before the sizing starts, for both free and limited types. The result then
// reports no marks, is not feasible and hands back the floor as it was read.
void TestFloorSizing::sizingCancelled() {
    QFETCH(int, types);
    std::atomic<bool> cancel{true};
    FloorSizingRequest request;
    request.types = types;
    request.cancel = &cancel;
    const FloorSizing sizing = sizeFloor(exampleFloor(), request);
    QVERIFY(sizing.cancelled);
    QVERIFY(!sizing.feasible);
    QVERIFY(sizing.marks.isEmpty());
    QCOMPARE(sizing.floor, exampleFloor());
}

// The guiless main sets up a core application without a window system. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFloorSizing)
#include "tst_floorsizing.moc"
