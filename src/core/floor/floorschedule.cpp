// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/floorschedule.h"

#include "design/design.h"
#include "design/summary.h"
#include "model/silentprompter.h"
#include "sizing/sectionweight.h"
#include "tables/tableaxes.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

// Designs the joist of each mark and gathers the results into a schedule of rows and totals.
// computeSchedule shares the marks out among threads; each mark goes through rowOf, which has
// designMark run the design and verdictOf sort its outcome. A row is written at its mark's own
// index, so the rows need no lock and keep the floor's order. Only after the threads have joined
// are the section names looked up and the totals summed, on the calling thread alone.
bool holdsListPositions(const SectionChoice& c) {
    const int positions[] = {c.plateWidth, c.plateThickness, c.angle, c.topBar, c.diagonalBar, c.bottomBar};
    const List lists[] = {List::PlateWidth, List::PlateThickness, List::Angle,
                          List::TopBar,     List::DiagonalBar,    List::BottomBar};
    for (int i = 0; i < 6; ++i)
        if (positions[i] < 0 || positions[i] >= listEntries(lists[i]).size())
            return false;
    return true;
}

// A refused mark returns early with its figures unset; a failing or out-of-scope one still gets
// them. The figures are read from run.form, not mark.form, because the run may have rewritten its
// fields.
ScheduleRow rowOf(const FloorMark& mark) {
    ScheduleRow row;
    row.mark = mark.name;
    row.count = mark.count;
    const MarkDesign run = designMark(mark.form);
    row.verdict = verdictOf(run.outcome);
    if (row.verdict == MarkVerdict::Refused) {
        row.message = run.messages.join(u'\n');
        return row;
    }
    row.span = tableaxes::fieldValue(run.form, Field::Span);
    row.spacing = tableaxes::fieldValue(run.form, Field::Spacing);
    row.height = tableaxes::fieldValue(run.form, Field::JoistHeight);
    const SectionChoice choice = SectionChoice::of(run.form);
    row.section = choice;
    row.weight = sectionweight::weightPerMetre(run.input, run.state.bare);
    const QList<UtilisationItem> items = utilisationSummary(run.input, run.state);
    const qsizetype governing = governingItem(items);
    // A negative index means no check governs: the label stays empty and the ratio unset.
    if (governing >= 0) {
        row.governing = items[governing].label;
        row.ratio = items[governing].ratio;
    }
    // For example, 20 kg/m over a 6 m span is 120 kg per joist, and a count of 10 makes 1200 kg.
    row.weightPerJoist = *row.weight * *row.span;
    row.weightTotal = *row.weightPerJoist * mark.count;
    return row;
}

} // namespace

MarkVerdict verdictOf(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Acceptable:
        return MarkVerdict::Passes;
    case RunOutcome::SectionInadequate:
    case RunOutcome::ElasticInadequate:
    case RunOutcome::UltimateInadequate:
        return MarkVerdict::Fails;
    case RunOutcome::OutOfScope:
        return MarkVerdict::OutOfScope;
    case RunOutcome::InputInvalid:
    case RunOutcome::NotComputable:
    case RunOutcome::ReportNotWritten:
        return MarkVerdict::Refused;
    }
    return MarkVerdict::Refused;
}

// Each call has its own prompter and Design and works on a copy of the form, so the caller's form
// stays as it was.
MarkDesign designMark(const FormState& form) {
    SilentPrompter prompter;
    Design design(prompter);
    MarkDesign result;
    result.form = form;
    // The run of the design command, its report kept in memory: a schedule writes no report.
    if (!prepareRun(design, result.form)) {
        result.outcome = RunOutcome::InputInvalid;
    } else {
        design.report.openInMemory();
        runAllSteps(design);
        // The first flag that holds decides the outcome, so a joist failing both the section and
        // the elastic check is reported as SectionInadequate.
        if (design.state.notComputable) {
            // Shown through the prompter so that it is among the messages collected below, which a
            // refused row displays.
            prompter.showMessage(notComputableMessage(), QString());
            result.outcome = RunOutcome::NotComputable;
        } else if (design.state.outOfScope) {
            result.outcome = RunOutcome::OutOfScope;
        } else if (!design.state.sectionAdequate) {
            result.outcome = RunOutcome::SectionInadequate;
        } else if (!design.state.elasticAdequate) {
            result.outcome = RunOutcome::ElasticInadequate;
        } else if (!design.state.ultimateAdequate) {
            result.outcome = RunOutcome::UltimateInadequate;
        } else {
            result.outcome = RunOutcome::Acceptable;
        }
        design.report.discard();
    }
    result.messages = prompter.messages();
    result.input = design.input;
    result.state = design.state;
    return result;
}

// True for a schedule without rows; an out-of-scope mark counts as not passing.
bool FloorSchedule::allPass() const {
    return std::all_of(rows.begin(), rows.end(),
                       [](const ScheduleRow& row) { return row.verdict == MarkVerdict::Passes; });
}

FloorSchedule computeSchedule(const FloorDocument& floor, std::optional<double> price, int threads,
                              ScheduleWatch watch) {
    FloorSchedule schedule;
    schedule.price = price;
    const qsizetype count = floor.marks.size();
    // Given its full size before any thread starts, so that no element moves while workers write
    // to it.
    std::vector<ScheduleRow> rows(static_cast<std::size_t>(count));
    // A design takes some tens of microseconds: threads pay for their start only on large floors.
    constexpr qsizetype kDesignsPerThread = 100;
    // With 4 threads allowed, 99 marks give 1 worker, 250 give 2 and 1000 give 4.
    const int workers = int(std::clamp<qsizetype>(count / kDesignsPerThread, 1,
                                                  threads > 0 ? threads : std::max(1, QThread::idealThreadCount())));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one worker only.
        for (qsizetype i = next++; i < count; i = next++) {
            // Checked before each mark; after a stop the marks not yet designed keep default rows,
            // without a name or count.
            if (watch.cancel && watch.cancel->load())
                return;
            rows[std::size_t(i)] = rowOf(floor.marks[i]);
            if (watch.designed)
                ++*watch.designed;
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread is itself a worker.
    for (int w = 1; w < workers; ++w)
        pool.emplace_back(work);
    work();
    for (std::thread& worker : pool)
        worker.join();

    // Marks share sections: each section's names are found once.
    std::map<SectionChoice, SectionNames> names;
    for (ScheduleRow& row : rows) {
        // Refused rows have no section, and a position outside its list leaves the row without
        // names.
        if (!row.section || !holdsListPositions(*row.section))
            continue;
        auto known = names.find(*row.section);
        if (known == names.end())
            known = names.emplace(*row.section, SectionNames::of(*row.section)).first;
        row.names = known->second;
    }

    ScheduleTotals& totals = schedule.totals;
    for (ScheduleRow& row : rows) {
        // Added before the weight is tested, so refused marks count here too.
        totals.joists += row.count;
        if (row.weightTotal) {
            totals.weightTotal += *row.weightTotal;
            // Spacing is turned from cm to m: 10 joists at 50 cm over 6 m cover 30 m². A row with
            // a total weight has its spacing and span as well, since rowOf sets them together.
            totals.area += row.count * (*row.spacing / 100) * *row.span;
        }
        schedule.rows << std::move(row);
    }
    // Without any designed area the figure per m² stays unset, which avoids a division by zero.
    if (totals.area > 0)
        totals.weightPerArea = totals.weightTotal / totals.area;
    if (price) {
        totals.cost = totals.weightTotal * *price;
        if (totals.area > 0)
            totals.costPerArea = *totals.cost / totals.area;
    }
    return schedule;
}
