// SPDX-License-Identifier: GPL-3.0-or-later
// Span tables: every cell's section is the lightest that a full design run passes at some height
// (and the floor-vibration estimate, when asked for), the heights shift the floor with them, and the floor's steel and
// cost, the exports, progress and cancel behave as the command line and the window need.
#include "design/design.h"
#include "design/rundesign.h"
#include "model/numberreader.h"
#include "model/silentprompter.h"
#include "sizing/joistsizer.h"
#include "sizing/sectionweight.h"
#include "sizing/sizing.h"
#include "support/sizingcases.h"
#include "tables/sectionnames.h"
#include "tables/spantable.h"
#include "tables/spantableexport.h"
#include "tables/tableaxes.h"
#include "vibration/floorvibration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A full design run of `choice` with `form`'s other inputs, its report kept in memory: whether it
// ends acceptable (and its floor passes the vibration estimate, when asked), and the weight from the inputs and the
// bare joist the run designed with.
std::optional<double> passingWeight(const FormState& base, const SectionChoice& choice, bool vibration = false) {
    FormState form = base;
    choice.applyTo(form);
    SilentPrompter prompter;
    Design design(prompter);
    if (!prepareRun(design, form))
        return std::nullopt;
    design.report.openInMemory();
    runAllSteps(design);
    const DesignState& s = design.state;
    if (!design.report.close() || s.notComputable || s.outOfScope || !s.sectionAdequate || !s.elasticAdequate ||
        !s.ultimateAdequate)
        return std::nullopt;
    if (vibration) {
        const FloorVibration floor = computeFloorVibration(design.input, form.vibration);
        if (!isWritable(floor) || !floor.acceptable)
            return std::nullopt;
    }
    return sectionweight::weightPerMetre(design.input, s.bare);
}

// Few entries of each list, mixing passing and failing sections at every span of the tables below.
SizingCatalogue smallCatalogue() { return {{2, 3, 5}, {0, 1, 3}, {0, 1, 2}, {0, 9}, {2, 3, 4}, {0, 9}}; }

SpanTableRequest request(FormState project, QList<double> spans, QList<double> live, QList<double> heights,
                         std::optional<double> price = std::nullopt) {
    return {std::move(project), std::move(spans), std::move(live), std::move(heights), price};
}

SpanTableRequest withVibration(SpanTableRequest asked) {
    asked.vibration = true;
    return asked;
}

// A project whose construction load outweighs the dead load and a light live load together.
FormState heavyConstruction() {
    return sizingcases::joist(
        {u"4.0"_s, u"70"_s, u"250"_s, u"200"_s, u"400"_s, u"22.5"_s, u"25"_s, u"5.0"_s, u"60"_s, u"210"_s});
}

// A floor whose lightest section at 6.25 m under 340 kg/m² passes at 26.5 cm and at 29 cm alike; at
// 7.5 m a lighter section passes at 29 cm alone. AI bars and an ST52 plate.
FormState tiedHeights() {
    FormState form = sizingcases::joist(
        {u"3"_s, u"50"_s, u"340"_s, u"180"_s, u"220"_s, u"26.5"_s, u"31.5"_s, u"5.5"_s, u"65"_s, u"100"_s}, 0, 1);
    SectionChoice{1, 6, 7, 4, 4, 7}.applyTo(form);
    return form;
}

// A floor where, at 6.3 m under 150 kg/m², an 8 mm top bar with a 10 mm bottom bar passes at 22.5 cm
// and the same bars the other way round at 20 cm. AI bars and an ST52 plate.
FormState swappedBars() {
    return sizingcases::joist(
        {u"7.89"_s, u"80"_s, u"340"_s, u"500"_s, u"220"_s, u"27.5"_s, u"30.5"_s, u"5"_s, u"45"_s, u"150"_s}, 0, 1);
}

// A damping ratio so small that the acceleration of every floor overflows.
VibrationSettings lifelessDamping() {
    VibrationSettings settings;
    settings.damping = 1e-320;
    return settings;
}

FormState withSettings(FormState form, const VibrationSettings& settings) {
    form.vibration = settings;
    return form;
}

} // namespace

class TestSpanTable : public QObject {
    Q_OBJECT
private slots:
    void lightestOverExhaustiveCatalogue_data();
    void lightestOverExhaustiveCatalogue();
    void sameAsOneSizingSearchPerCell();
    void heightShiftsFloor_data();
    void heightShiftsFloor();
    void sectionWeighsAlikeAtEveryHeight_data();
    void sectionWeighsAlikeAtEveryHeight();
    void equalSectionsTieToTheLowerHeight();
    void noCellTakesAHeightAboveItsSection();
    void equalChordsWeighAlike_data();
    void equalChordsWeighAlike();
    void equalWeightsRankByListPositions();
    void sharedVibrationVerdictsGiveTheSameTable_data();
    void sharedVibrationVerdictsGiveTheSameTable();
    void vibrationNotMadeSaidAsSuch();
    void floorSteelAndCost_data();
    void floorSteelAndCost();
    void brokenRuleShownOnce();
    void refusedProjectField();
    void jsonParsesBack();
    void csvParsesBack();
    void sectionNames_data();
    void sectionNames();
    void progressAndCancel_data();
    void progressAndCancel();
    void axes_data();
    void axes();
};

void TestSpanTable::lightestOverExhaustiveCatalogue_data() {
    QTest::addColumn<SpanTableRequest>("request");
    QTest::addColumn<SizingCatalogue>("catalogue");
    QTest::newRow("start-up project, two heights")
        << request(FormState::startup(), {3.5, 5.5}, {200, 450}, {20, 25}) << smallCatalogue();
    QTest::newRow("long span, ST52 and AI, heights out of order")
        << request(sizingcases::cases()[1].form, {5.0, 6.5}, {250, 400}, {27.5, 22.5, 25}) << smallCatalogue();
    // Heights about the node-spacing limit, where thin chords in the deeper joist pass nothing.
    QTest::newRow("node spacing about its limit")
        << request(sizingcases::cases()[2].form, {4.0, 5.0}, {200, 300}, {29, 31})
        << SizingCatalogue{{2, 3}, {3, 4, 5}, {1, 2}, {0, 9}, {4, 5, 6}, {0, 2, 9}};
    // The start-up floor is too lively for an office with its lightest joists: the estimate
    // takes heavier sections, or none.
    QTest::newRow("start-up project, floor vibration demanded")
        << withVibration(request(FormState::startup(), {3.5, 5.5}, {200, 450}, {20, 25})) << smallCatalogue();
    FormState residence = FormState::startup();
    residence.vibration = VibrationSettings::of(Occupancy::Residence);
    residence.vibration.damping = 0.05;
    QTest::newRow("residence with partitions, floor vibration demanded")
        << withVibration(request(residence, {3.0, 4.5}, {150, 250}, {22.5, 27.5})) << smallCatalogue();
}

void TestSpanTable::lightestOverExhaustiveCatalogue() {
    QFETCH(SpanTableRequest, request);
    QFETCH(SizingCatalogue, catalogue);
    SpanTableOptions options;
    options.catalogue = catalogue;
    options.threads = 3;
    const SpanTable table = computeSpanTable(request, options);
    QCOMPARE(table.status, SizingStatus::Completed);
    QCOMPARE(table.cells.size(), request.spans.size() * request.liveLoads.size());

    int withSection = 0;
    for (qsizetype s = 0; s < request.spans.size(); ++s) {
        for (qsizetype l = 0; l < request.liveLoads.size(); ++l) {
            // Every section of the catalogue at every height through a full run: the lightest
            // passing one (then by list positions, then the lower height) and the lowest height
            // at which any passes.
            struct Best {
                double weight;
                SectionChoice choice;
                double height;
            };
            std::optional<Best> best;
            std::optional<double> minHeight;
            for (double height : request.heights) {
                const FormState form = spanTableForm(request.project, request.spans[s], request.liveLoads[l], height);
                for (const SectionChoice& choice : sizingcases::sectionsOf(catalogue)) {
                    const std::optional<double> weight = passingWeight(form, choice, request.vibration);
                    if (!weight)
                        continue;
                    minHeight = minHeight ? std::min(*minHeight, height) : height;
                    const Best candidate{*weight, choice, height};
                    if (!best || std::tie(candidate.weight, candidate.choice, candidate.height) <
                                     std::tie(best->weight, best->choice, best->height))
                        best = candidate;
                }
            }
            const SpanTableCell& cell = table.cell(s, l);
            QCOMPARE(cell.span, request.spans[s]);
            QCOMPARE(cell.liveLoad, request.liveLoads[l]);
            QCOMPARE(cell.section.has_value(), best.has_value());
            if (!best)
                continue;
            ++withSection;
            QCOMPARE(cell.section->choice, best->choice);
            QCOMPARE(cell.section->weight, best->weight);
            QCOMPARE(cell.height, best->height);
            QCOMPARE(cell.minHeight, *minHeight);
            QVERIFY(cell.section->governingRatio > 0 && cell.section->governingRatio <= 1);
            QVERIFY(!cell.section->governing.isEmpty());
        }
    }
    // Agreement on a table without sections would prove little.
    QVERIFY(withSection >= 2);
    if (request.vibration) {
        // Nor would a demand that changes nothing.
        SpanTableRequest codeChecksAlone = request;
        codeChecksAlone.vibration = false;
        const SpanTable without = computeSpanTable(codeChecksAlone, options);
        bool differs = false;
        for (qsizetype i = 0; i < table.cells.size(); ++i)
            differs = differs || table.cells[i].section.has_value() != without.cells[i].section.has_value() ||
                      (table.cells[i].section && table.cells[i].section->choice != without.cells[i].section->choice);
        QVERIFY(differs);
    }
}

void TestSpanTable::sameAsOneSizingSearchPerCell() {
    // Over the whole catalogue: each cell is the lightest first result of the sizing search at its
    // heights, found the plain way.
    const SpanTableRequest asked = request(FormState::startup(), {3.0, 6.0, 7.5}, {150, 500}, {20, 27.5, 25});
    const SpanTable table = computeSpanTable(asked);
    for (qsizetype s = 0; s < asked.spans.size(); ++s) {
        for (qsizetype l = 0; l < asked.liveLoads.size(); ++l) {
            std::optional<SizedSection> best;
            double bestHeight = 0;
            for (double height : {20.0, 25.0, 27.5}) {
                SizingOptions one;
                one.count = 1;
                const SizingResult result =
                    sizeJoist(spanTableForm(asked.project, asked.spans[s], asked.liveLoads[l], height), one);
                if (result.sections.isEmpty())
                    continue;
                const SizedSection& found = result.sections.first();
                if (!best || std::tie(found.weight, found.choice) < std::tie(best->weight, best->choice)) {
                    best = found;
                    bestHeight = height;
                }
            }
            const SpanTableCell& cell = table.cell(s, l);
            QVERIFY(best && cell.section);
            QCOMPARE(cell.section->choice, best->choice);
            QCOMPARE(cell.section->weight, best->weight);
            QCOMPARE(cell.section->governing, best->governing);
            QCOMPARE(cell.section->governingRatio, best->governingRatio);
            QCOMPARE(cell.height, bestHeight);
        }
    }
}

void TestSpanTable::heightShiftsFloor_data() {
    QTest::addColumn<QString>("projectHeight");
    QTest::addColumn<QString>("projectFloor");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<QString>("floorText");
    QTest::newRow("deeper") << u"22.5"_s << u"25"_s << 27.5 << u"27.5"_s << u"30."_s;
    QTest::newRow("shallower") << u"22.5"_s << u"25"_s << 18.0 << u"18."_s << u"20.5"_s;
    QTest::newRow("the project's own height") << u"22.5"_s << u"25"_s << 22.5 << u"22.5"_s << u"25."_s;
    // The project's texts count as their fields read them.
    QTest::newRow("fields rewritten first") << u"22.54"_s << u"25.66"_s << 30.2 << u"30.2"_s << u"33.4"_s;
}

void TestSpanTable::heightShiftsFloor() {
    QFETCH(QString, projectHeight);
    QFETCH(QString, projectFloor);
    QFETCH(double, height);
    QFETCH(QString, heightText);
    QFETCH(QString, floorText);
    FormState project = FormState::startup();
    project.text(Field::JoistHeight) = projectHeight;
    project.text(Field::FloorThickness) = projectFloor;
    const FormState form = spanTableForm(project, 4.25, 350, height);
    QCOMPARE(form.text(Field::Span), u"4.25"_s);
    QCOMPARE(form.text(Field::LiveLoad), u"350."_s);
    QCOMPARE(form.text(Field::JoistHeight), heightText);
    QCOMPARE(form.text(Field::FloorThickness), floorText);
    // The slab, and with it the build-up above the angle, stays as the project has it.
    QCOMPARE(form.text(Field::SlabThickness), project.text(Field::SlabThickness));
    for (Field kept :
         {Field::Spacing, Field::DeadLoad, Field::ConstructionLoad, Field::DiagonalAngle, Field::ConcreteStrength})
        QCOMPARE(form.text(kept), project.text(kept));
    QCOMPARE(form.selections, project.selections);

    // A cell's section carries the height and the floor it was found with.
    const SpanTable table = computeSpanTable(request(project, {4.25}, {350}, {height}));
    QVERIFY(table.cells.first().section);
    QCOMPARE(table.cells.first().height, readNumber(heightText));
    QCOMPARE(table.cells.first().floorThickness, readNumber(floorText));
}

void TestSpanTable::sectionWeighsAlikeAtEveryHeight_data() {
    QTest::addColumn<QString>("diagonalAngle");
    QTest::addColumn<SectionChoice>("choice");
    QTest::newRow("65 degrees, the tied section") << u"65"_s << SectionChoice{2, 0, 0, 9, 3, 0};
    QTest::newRow("60 degrees, thick plate and bars") << u"60"_s << SectionChoice{5, 4, 3, 2, 4, 6};
    QTest::newRow("45 degrees, thinnest web bar") << u"45"_s << SectionChoice{0, 0, 0, 9, 0, 9};
    QTest::newRow("52.5 degrees, heavy angle") << u"52.5"_s << SectionChoice{8, 2, 8, 5, 2, 3};
}

void TestSpanTable::sectionWeighsAlikeAtEveryHeight() {
    QFETCH(QString, diagonalAngle);
    QFETCH(SectionChoice, choice);
    FormState project = tiedHeights();
    project.text(Field::DiagonalAngle) = diagonalAngle;
    // The web's steel per metre does not read the height: the same section weighs the same bits
    // wherever its chords sit, through the sizer's tables and through a section's description.
    std::optional<double> weighed;
    for (double height : {18.0, 22.5, 24.0, 26.5, 29.0, 33.3}) {
        const FormState form = spanTableForm(project, 6.25, 340, height);
        const JoistSizer sizer(form);
        QVERIFY(sizer.inputsAccepted());
        // QCOMPARE would allow the last bits to differ.
        const double weight = sizer.weight(choice);
        QVERIFY(sizer.describe(choice).weight == weight);
        if (weighed)
            QVERIFY2(weight == *weighed, qPrintable(u"%1 cm"_s.arg(height)));
        weighed = weight;
        // And it is the steel of two bars of the diagonal length at every node spacing.
        const JoistInput in = sizer.inputOf(choice);
        const BareJoist bare = computeBareJoist(in);
        const double bars = 2 * in.diagonalBarArea * bare.diagonalLength / bare.nodeSpacing;
        const double chords = sectionweight::chordArea(in);
        QVERIFY(std::fabs(weight - 0.785 * (chords + bars)) <= 1e-14 * weight);
    }
}

void TestSpanTable::equalSectionsTieToTheLowerHeight() {
    const FormState project = tiedHeights();
    const SpanTable table = computeSpanTable(request(project, {6.25, 7.5}, {340}, {24, 26.5, 29}));
    QCOMPARE(table.status, SizingStatus::Completed);
    // At 6.25 m the lightest section passes at 26.5 cm and at 29 cm with the same weight: the lower
    // height takes the cell.
    const SpanTableCell& tied = table.cell(0, 0);
    QVERIFY(tied.section);
    QCOMPARE(tied.height, 26.5);
    QCOMPARE(tied.minHeight, 24.0);
    const JoistSizer deeper(spanTableForm(project, 6.25, 340, 29));
    QVERIFY(deeper.passes(tied.section->choice));
    QVERIFY(deeper.weight(tied.section->choice) == tied.section->weight);
    // At 7.5 m the deepest joist is right: its section does not pass lower down.
    const SpanTableCell& deepest = table.cell(1, 0);
    QVERIFY(deepest.section);
    QCOMPARE(deepest.height, 29.0);
    for (double lower : {24.0, 26.5})
        QVERIFY(!JoistSizer(spanTableForm(project, 7.5, 340, lower)).passes(deepest.section->choice));
}

void TestSpanTable::noCellTakesAHeightAboveItsSection() {
    // Over spans of 2.5 to 7.5 m and live loads of 100 to 500 kg/m², where tied heights are common:
    // no cell's section passes at a height of the table below the cell's own.
    const FormState project = tiedHeights();
    QString problem;
    const QList<double> heights{24, 26.5, 29};
    const SpanTableRequest asked = request(project, *tableaxes::spansOf(u"2.5:7.5:0.25"_s, &problem),
                                           {100, 150, 200, 250, 300, 350, 400, 450, 500}, heights);
    const SpanTable table = computeSpanTable(asked);
    int deeperThanLowest = 0;
    for (const SpanTableCell& cell : table.cells) {
        if (!cell.section)
            continue;
        for (double lower : heights) {
            if (lower >= cell.height)
                break;
            QVERIFY2(!JoistSizer(spanTableForm(project, cell.span, cell.liveLoad, lower)).passes(cell.section->choice),
                     qPrintable(u"%1 m, %2 kg/m², %3 cm"_s.arg(cell.span).arg(cell.liveLoad).arg(lower)));
        }
        deeperThanLowest += cell.height > cell.minHeight;
    }
    // The grid holds cells where the lightest section needs a deeper joist than the least one.
    QVERIFY(deeperThanLowest > 0);
}

void TestSpanTable::equalChordsWeighAlike_data() {
    QTest::addColumn<SectionChoice>("first");
    QTest::addColumn<SectionChoice>("second");
    // Bars of 6 and 8 mm hold as much steel as one of 10 mm: 0.2826 + 0.5024 = 0.785 cm².
    QTest::newRow("6 and 8 mm bars against one of 10 mm")
        << SectionChoice{4, 2, 3, 1, 2, 2} << SectionChoice{4, 2, 3, 9, 2, 3};
    QTest::newRow("8 and 20 mm bars, top and bottom swapped")
        << SectionChoice{4, 2, 3, 2, 1, 8} << SectionChoice{4, 2, 3, 8, 1, 2};
    // 8 × 0.6 = 12 × 0.4 cm² and 8 × 1.2 = 12 × 0.8 cm² of plate.
    QTest::newRow("plates of 8 by 0.6 and 12 by 0.4 cm")
        << SectionChoice{0, 3, 0, 9, 1, 9} << SectionChoice{4, 1, 0, 9, 1, 9};
    QTest::newRow("plates of 8 by 1.2 and 12 by 0.8 cm, with bars")
        << SectionChoice{0, 6, 3, 4, 3, 5} << SectionChoice{4, 4, 3, 4, 3, 5};
}

void TestSpanTable::equalChordsWeighAlike() {
    QFETCH(SectionChoice, first);
    QFETCH(SectionChoice, second);
    // Chords of equal steel with the same web weigh the same bits, whatever members make them up
    // and at whatever height.
    for (double height : {20.0, 27.5}) {
        const JoistSizer sizer(spanTableForm(swappedBars(), 6.3, 150, height));
        QVERIFY(sizer.weight(first) == sizer.weight(second));
        QVERIFY(sizer.describe(first).weight == sizer.describe(second).weight);
    }
}

void TestSpanTable::equalWeightsRankByListPositions() {
    // The two sections weigh alike, so the one first in the lists takes the cell, though the other
    // passes at a lower height.
    const FormState project = swappedBars();
    const SpanTable table = computeSpanTable(request(project, {6.3}, {150}, {20, 22.5, 26.5}));
    const SpanTableCell& cell = table.cell(0, 0);
    QVERIFY(cell.section);
    const SectionChoice chosen = cell.section->choice;
    QCOMPARE(chosen.topBar, 2);
    QCOMPARE(chosen.bottomBar, 3);
    QCOMPARE(cell.height, 22.5);
    SectionChoice swapped = chosen;
    std::swap(swapped.topBar, swapped.bottomBar);
    const JoistSizer lower(spanTableForm(project, 6.3, 150, 20));
    QVERIFY(lower.passes(swapped));
    QVERIFY(!lower.passes(chosen));
    QVERIFY(lower.weight(swapped) == cell.section->weight);
}

void TestSpanTable::sharedVibrationVerdictsGiveTheSameTable_data() {
    QTest::addColumn<SpanTableRequest>("request");
    QTest::addColumn<int>("threads");
    VibrationSettings residence = VibrationSettings::of(Occupancy::Residence);
    residence.damping = 0.05;
    residence.floorWidth = 4;
    VibrationSettings outdoor = VibrationSettings::of(Occupancy::Outdoor);
    outdoor.floorWidth = 2.5;
    QTest::newRow("start-up office, four heights")
        << withVibration(request(FormState::startup(), {3.0, 4.5, 6.0, 7.5}, {150, 300, 500}, {20, 22.5, 25, 27.5}))
        << 2;
    QTest::newRow("residence, a narrow floor, two heights out of order")
        << withVibration(
               request(withSettings(FormState::startup(), residence), {2.5, 4.0, 5.5}, {100, 250, 400}, {27.5, 18}))
        << 1;
    QTest::newRow("shops, the project's own height, priced")
        << withVibration(request(withSettings(sizingcases::cases()[1].form, VibrationSettings::of(Occupancy::Shopping)),
                                 {4.0, 6.0, 8.0}, {200, 450}, {}, 30))
        << 3;
    QTest::newRow("footbridge on the tied floor")
        << withVibration(request(withSettings(tiedHeights(), outdoor), {3.0, 6.25, 7.5}, {340, 500}, {24, 26.5, 29}))
        << 2;
    QTest::newRow("a rule leaves columns empty")
        << withVibration(request(heavyConstruction(), {3.0, 4.0}, {100, 150, 300}, {20, 22.5})) << 2;
    QTest::newRow("no estimate can be made")
        << withVibration(request(withSettings(FormState::startup(), lifelessDamping()), {3.0, 4.0}, {200, 300}, {22.5}))
        << 2;
}

void TestSpanTable::sharedVibrationVerdictsGiveTheSameTable() {
    QFETCH(SpanTableRequest, request);
    QFETCH(int, threads);
    // The quick way, each span's verdicts shared by its live loads and the hopeless sections
    // screened out, against every cell making every estimate in full: the same bytes out.
    SpanTableOptions quick;
    quick.threads = threads;
    SpanTableOptions full = quick;
    full.shareVibrationVerdicts = false;
    const SpanTable shared = computeSpanTable(request, quick);
    const SpanTable alone = computeSpanTable(request, full);
    QCOMPARE(shared.status, SizingStatus::Completed);
    QCOMPARE(shared.status, alone.status);
    QCOMPARE(shared.messages, alone.messages);
    QCOMPARE(shared.vibrationNotMade, alone.vibrationNotMade);
    QCOMPARE(spantableexport::json(shared), spantableexport::json(alone));
    QCOMPARE(spantableexport::csv(shared), spantableexport::csv(alone));
    for (qsizetype i = 0; i < shared.cells.size(); ++i)
        QCOMPARE(shared.cells[i].minHeight, alone.cells[i].minHeight);
}

void TestSpanTable::vibrationNotMadeSaidAsSuch() {
    // Every section that passes the code checks has an acceleration that is not finite: the cells
    // are empty because the estimate could not be made, not for want of a section.
    const SpanTable table = computeSpanTable(withVibration(
        request(withSettings(FormState::startup(), lifelessDamping()), {3.0, 4.0}, {200, 300}, {20, 22.5})));
    QCOMPARE(table.status, SizingStatus::Completed);
    QVERIFY(!table.anySection());
    QCOMPARE(table.vibrationNotMade, std::optional<VibrationValue>(VibrationValue::Acceleration));
    QCOMPARE(table.messages, QStringList{estimateNotMadeMessage(VibrationValue::Acceleration)});
    QVERIFY(table.messages.first().contains(u"(ap/g)"_s));

    // Without the demand the same floor has its sections; with a damping that lets the estimate
    // be made, the same empty cells would be the estimate's verdict and say nothing of it.
    const SpanTable codeChecks = computeSpanTable(
        request(withSettings(FormState::startup(), lifelessDamping()), {3.0, 4.0}, {200, 300}, {20, 22.5}));
    QVERIFY(codeChecks.anySection());
    QVERIFY(codeChecks.messages.isEmpty());
    VibrationSettings lively;
    lively.damping = 1e-9;
    const SpanTable failing =
        computeSpanTable(withVibration(request(withSettings(FormState::startup(), lively), {3.0}, {200}, {20})));
    QVERIFY(!failing.anySection());
    QVERIFY(!failing.vibrationNotMade);
    QVERIFY(failing.messages.isEmpty());
}

void TestSpanTable::floorSteelAndCost_data() {
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<std::optional<double>>("price");
    QTest::newRow("70 cm apart, no price") << u"70"_s << std::optional<double>();
    QTest::newRow("60 cm apart, priced") << u"60"_s << std::optional<double>(0.95);
    QTest::newRow("a metre apart, priced") << u"100"_s << std::optional<double>(1200);
}

void TestSpanTable::floorSteelAndCost() {
    QFETCH(QString, spacing);
    QFETCH(std::optional<double>, price);
    FormState project = FormState::startup();
    project.text(Field::Spacing) = spacing;
    // A wide spacing asks for a thicker slab.
    project.text(Field::SlabThickness) = u"8"_s;
    project.text(Field::FloorThickness) = u"27"_s;
    const SpanTable table = computeSpanTable(request(project, {4.0, 5.0}, {300}, {}, price));
    QCOMPARE(table.spacing, spacing.toDouble());
    for (const SpanTableCell& cell : table.cells) {
        QVERIFY(cell.section);
        // kg/m of one joist over the spacing in metres; the cost only with a price.
        QVERIFY(qAbs(cell.weightPerArea - cell.section->weight * 100 / spacing.toDouble()) < 1e-12);
        QCOMPARE(cell.costPerArea.has_value(), price.has_value());
        if (price)
            QVERIFY(qAbs(*cell.costPerArea - cell.weightPerArea * *price) < 1e-9 * *cell.costPerArea);
        // Without heights, the project's own.
        QCOMPARE(cell.height, 22.5);
        QCOMPARE(cell.minHeight, 22.5);
        QCOMPARE(cell.floorThickness, 27.0);
    }
}

void TestSpanTable::brokenRuleShownOnce() {
    // Live loads of 100 and 140 leave the construction load above dead plus live in every cell of
    // their columns; 150 just keeps the rule.
    const SpanTable table = computeSpanTable(request(heavyConstruction(), {3.0, 4.0}, {100, 140, 150}, {20, 22.5}));
    QCOMPARE(table.status, SizingStatus::Completed);
    QCOMPARE(table.messages,
             QStringList{u"بارهاي موقت قبل از گرفتن بتن نميتوانند از مجموع بارهاي مرده و زنده بيشتر باشند"_s});
    for (qsizetype s = 0; s < 2; ++s) {
        QVERIFY(!table.cell(s, 0).section);
        QVERIFY(!table.cell(s, 1).section);
        QVERIFY(table.cell(s, 2).section);
    }
    QVERIFY(table.anySection());
}

void TestSpanTable::refusedProjectField() {
    FormState project = FormState::startup();
    project.text(Field::Spacing) = u"0"_s;
    const SpanTable table = computeSpanTable(request(project, {4.0}, {200}, {22.5}));
    QCOMPARE(table.status, SizingStatus::InputInvalid);
    QCOMPARE(table.messages, QStringList{u"مقدار فاصله محور تا محور تيرچه ها بايد يک عدد مثبت باشد"_s});
    QVERIFY(table.cells.isEmpty());
}

void TestSpanTable::jsonParsesBack() {
    const SpanTable table = computeSpanTable(request(heavyConstruction(), {3.0, 5.25}, {100, 300}, {20, 25}, 0.9));
    const QByteArray json = spantableexport::json(table);
    QJsonParseError error;
    const QJsonArray cells = QJsonDocument::fromJson(json, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(cells.size(), table.cells.size());
    // Every object lists its keys in the columns' order.
    const QRegularExpression key(u"^        \"(\\w+)\":"_s, QRegularExpression::MultilineOption);
    QStringList order;
    for (auto it = key.globalMatch(QString::fromUtf8(json)); it.hasNext();)
        order << it.next().captured(1);
    QCOMPARE(order.mid(0, spantableexport::keys().size()), spantableexport::keys());
    QCOMPARE(order.size(), spantableexport::keys().size() * cells.size());

    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QJsonObject object = cells[i].toObject();
        const SpanTableCell& cell = table.cells[i];
        QCOMPARE(object[u"span"].toDouble(), cell.span);
        QCOMPARE(object[u"liveLoad"].toDouble(), cell.liveLoad);
        if (!cell.section) {
            // The live load of 100 keeps no section at any height.
            QCOMPARE(cell.liveLoad, 100.0);
            for (const QString& name : spantableexport::keys())
                if (name != u"span" && name != u"liveLoad")
                    QVERIFY2(object[name].isNull(), qPrintable(name));
            continue;
        }
        const SectionChoice& c = cell.section->choice;
        QCOMPARE((SectionChoice{object[u"plateWidth"].toInt(-1), object[u"plateThickness"].toInt(-1),
                                object[u"angle"].toInt(-1), object[u"topBar"].toInt(-1),
                                object[u"diagonalBar"].toInt(-1), object[u"bottomBar"].toInt(-1)}),
                 c);
        QCOMPARE(object[u"weight"].toDouble(), cell.section->weight);
        QCOMPARE(object[u"governing"].toString(), cell.section->governing);
        QCOMPARE(object[u"ratio"].toDouble(), cell.section->governingRatio);
        QCOMPARE(object[u"height"].toDouble(), cell.height);
        QCOMPARE(object[u"floorThickness"].toDouble(), cell.floorThickness);
        QCOMPARE(object[u"minHeight"].toDouble(), cell.minHeight);
        QCOMPARE(object[u"weightPerArea"].toDouble(), cell.weightPerArea);
        QCOMPARE(object[u"costPerArea"].toDouble(), *cell.costPerArea);
    }
}

void TestSpanTable::csvParsesBack() {
    const SpanTable table = computeSpanTable(request(heavyConstruction(), {3.0, 5.25}, {100, 300}, {20, 25}));
    const QByteArray csv = spantableexport::csv(table);
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(u"\r\n"_s);
    QCOMPARE(lines.size(), table.cells.size() + 2); // the header, a row a cell, and the last line end
    QVERIFY(lines.last().isEmpty());
    const QStringList header = spantableexport::keys() + spantableexport::nameColumns();
    QCOMPARE(lines.first().split(u','), header);
    for (qsizetype i = 0; i < table.cells.size(); ++i) {
        const QStringList fields = lines[i + 1].split(u',');
        QCOMPARE(fields.size(), header.size());
        auto field = [&](const char16_t* name) { return fields[header.indexOf(QString::fromUtf16(name))]; };
        const SpanTableCell& cell = table.cells[i];
        QCOMPARE(field(u"span").toDouble(), cell.span);
        QCOMPARE(field(u"liveLoad").toDouble(), cell.liveLoad);
        if (!cell.section) {
            for (const QString& name : header)
                if (name != u"span" && name != u"liveLoad")
                    QVERIFY(fields[header.indexOf(name)].isEmpty());
            continue;
        }
        QCOMPARE(field(u"plateWidth").toInt(), cell.section->choice.plateWidth);
        QCOMPARE(field(u"bottomBar").toInt(), cell.section->choice.bottomBar);
        QCOMPARE(field(u"weight").toDouble(), cell.section->weight);
        QCOMPARE(field(u"governing"), cell.section->governing);
        QCOMPARE(field(u"ratio").toDouble(), cell.section->governingRatio);
        QCOMPARE(field(u"height").toDouble(), cell.height);
        QCOMPARE(field(u"floorThickness").toDouble(), cell.floorThickness);
        QCOMPARE(field(u"minHeight").toDouble(), cell.minHeight);
        QCOMPARE(field(u"weightPerArea").toDouble(), cell.weightPerArea);
        QVERIFY(field(u"costPerArea").isEmpty());
        const SectionNames names = SectionNames::of(cell.section->choice);
        QCOMPARE(field(u"plateName"), names.plate);
        QCOMPARE(field(u"angleName"), names.angle);
        QCOMPARE(field(u"diagonalBarName"), names.diagonalBar);
    }
}

void TestSpanTable::sectionNames_data() {
    QTest::addColumn<SectionChoice>("choice");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("lightest start-up section")
        << SectionChoice{2, 0, 0, 9, 3, 0} << QStringList{u"PL100×3"_s, u"L30×30×3"_s, u"—"_s, u"Φ10"_s, u"Φ5"_s};
    QTest::newRow("largest of every list")
        << SectionChoice{12, 9, 8, 8, 8, 8}
        << QStringList{u"PL200×20"_s, u"L120×120×12"_s, u"Φ20"_s, u"Φ20"_s, u"Φ20"_s};
    QTest::newRow("a 15 mm plate and the 10 cm angle")
        << SectionChoice{4, 8, 7, 2, 0, 9} << QStringList{u"PL120×15"_s, u"L100×100×10"_s, u"Φ8"_s, u"Φ5"_s, u"—"_s};
}

void TestSpanTable::sectionNames() {
    QFETCH(SectionChoice, choice);
    QFETCH(QStringList, names);
    const SectionNames shown = SectionNames::of(choice);
    QCOMPARE((QStringList{shown.plate, shown.angle, shown.topBar, shown.diagonalBar, shown.bottomBar}), names);
}

void TestSpanTable::progressAndCancel_data() {
    QTest::addColumn<int>("cancelAtCall"); // 0: never
    QTest::addColumn<int>("threads");
    QTest::newRow("runs to its end on one thread") << 0 << 1;
    QTest::newRow("runs to its end on three") << 0 << 3;
    QTest::newRow("cancelled before it starts") << -1 << 2;
    QTest::newRow("cancelled after the first cells") << 3 << 2;
}

void TestSpanTable::progressAndCancel() {
    QFETCH(int, cancelAtCall);
    QFETCH(int, threads);
    std::atomic<bool> cancel{cancelAtCall < 0};
    QList<qint64> done;
    QList<qsizetype> finished;
    qint64 total = 0;
    QThread* const caller = QThread::currentThread();
    bool onCaller = true;
    SpanTableOptions options;
    options.threads = threads;
    options.cancel = &cancel;
    options.catalogue = smallCatalogue();
    options.progress = [&](qint64 count, qint64 of) {
        done << count;
        total = of;
        onCaller = onCaller && QThread::currentThread() == caller;
        if (done.size() == cancelAtCall)
            cancel = true;
    };
    options.cellFinished = [&](qsizetype index, const SpanTableCell&) {
        finished << index;
        onCaller = onCaller && QThread::currentThread() == caller;
    };
    const SpanTableRequest asked = request(FormState::startup(), {3.0, 3.5, 4.0, 4.5}, {200, 300, 400}, {20, 25});
    const SpanTable table = computeSpanTable(asked, options);
    QVERIFY(onCaller);
    QVERIFY(std::is_sorted(done.begin(), done.end()));
    if (cancelAtCall == 0) {
        QCOMPARE(table.status, SizingStatus::Completed);
        QCOMPARE(total, qint64(12));
        QCOMPARE(done.last(), total);
        // Each cell handed on once, as the table holds it.
        std::sort(finished.begin(), finished.end());
        QCOMPARE(finished.size(), 12);
        for (qsizetype i = 0; i < finished.size(); ++i)
            QCOMPARE(finished[i], i);
        QCOMPARE(table.cells.size(), 12);
    } else {
        QCOMPARE(table.status, SizingStatus::Cancelled);
        QVERIFY(table.cells.isEmpty());
        QVERIFY(finished.size() < 12);
    }
}

void TestSpanTable::axes_data() {
    QTest::addColumn<QString>("spans");
    QTest::addColumn<QString>("expected"); // the spans as the span field writes them, or "!" for a refusal
    QTest::newRow("quarter metres") << u"3:4:0.25"_s << u"3. 3.25 3.5 3.75 4."_s;
    // Half a thousandth of a step short of TO still counts.
    QTest::newRow("within the tolerance") << u"3:3.29995:0.1"_s << u"3. 3.1 3.2 3.3"_s;
    QTest::newRow("beyond the tolerance") << u"3:3.28:0.1"_s << u"3. 3.1 3.2"_s;
    QTest::newRow("one span") << u"4.567:4.567:1"_s << u"4.57"_s;
    QTest::newRow("step of zero") << u"3:8:0"_s << u"!"_s;
    QTest::newRow("negative step") << u"3:8:-1"_s << u"!"_s;
    QTest::newRow("TO below FROM") << u"8:3:1"_s << u"!"_s;
    QTest::newRow("FROM rewritten to nothing") << u"0.001:3:1"_s << u"!"_s;
    QTest::newRow("step finer than the field") << u"3:3.1:0.001"_s << u"!"_s;
    QTest::newRow("two numbers") << u"3:8"_s << u"!"_s;
    QTest::newRow("not a number") << u"three:8:1"_s << u"!"_s;
    QTest::newRow("not finite") << u"3:inf:1"_s << u"!"_s;
    QTest::newRow("far too many spans") << u"1:90:0.01"_s << u"!"_s;
}

void TestSpanTable::axes() {
    QFETCH(QString, spans);
    QFETCH(QString, expected);
    QString problem;
    const std::optional<QList<double>> values = tableaxes::spansOf(spans, &problem);
    if (expected == u"!") {
        QVERIFY(!values);
        QVERIFY(!problem.isEmpty());
        return;
    }
    QVERIFY2(values, qPrintable(problem));
    QStringList shown;
    for (double value : *values)
        shown << tableaxes::fieldText(value, Field::Span);
    QCOMPARE(shown.join(u' '), expected);
}

QTEST_GUILESS_MAIN(TestSpanTable)
#include "tst_spantable.moc"
