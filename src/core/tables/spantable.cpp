// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/spantable.h"

#include "design/design.h"
#include "model/readoperations.h"
#include "model/silentprompter.h"
#include "parallel/workers.h"
#include "sizing/floorcost.h"
#include "sizing/joistsizer.h"
#include "tables/tableaxes.h"
#include "vibration/floorvibration.h"
#include "vibration/walkingscreen.h"

#include <QThread>

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace {

bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// A section found at one height, and the order in which a cell ranks them: lighter first, then by
// list positions, then the lower height.
struct Found {
    double rank;
    SectionChoice choice;
    double height;

    bool operator<(const Found& other) const {
        if (rank != other.rank)
            return rank < other.rank;
        if (choice != other.choice)
            return choice < other.choice;
        return height < other.height;
    }
};

// What every cell at one joist height shares: a sizer whose span-free tables the cells' own
// sizers take over, and the chord order of the catalogue.
struct HeightTables {
    std::optional<JoistSizer> sizer;
    ChordOrder order;
};

struct CellOutcome {
    SpanTableCell cell;
    QStringList messages; // why no section passes at a height, when none does
    // A section that passed every code check had no floor-vibration estimate: the value that was
    // not finite.
    std::optional<VibrationValue> vibrationNotMade;
};

// The floor-vibration estimate as a demand on the sections of one span and height under the
// project's settings: acceptable with finite values. It reads neither the live load of the cell
// nor anything that changes with it, so one serves every live load of the span; its screen rules
// out at once the sections whose deflection is bound to be too large.
class VibrationDemand final : public SectionDemand {
public:
    VibrationDemand(const VibrationSettings& settings, const std::optional<WalkingScreen>& screen)
        : settings_(settings), screen_(screen) {}

    std::uint16_t screen(const JoistInput& chords, std::uint16_t webBars,
                         std::span<const double> webBarAreas) const override {
        if (!screen_)
            return webBars;
        // The inertia each web bar needs, found at the first screen: the web bars' areas are those
        // of the lists, the same at every call.
        if (needed_.empty())
            for (double area : webBarAreas)
                needed_.push_back(screen_->inertiaNeeded(area));
        const double inertia = screen_->inertiaBound(chords);
        std::uint16_t kept = 0;
        for (std::size_t d = 0; d < webBarAreas.size() && d < needed_.size(); ++d)
            if ((webBars >> d & 1) && !(inertia < needed_[d]))
                kept |= std::uint16_t(1u << d);
        return kept;
    }

    Verdict verdict(const JoistInput& section) const override {
        const FloorVibration vibration = computeFloorVibration(section, settings_);
        if (const std::optional<VibrationValue> value = firstValueNotFinite(vibration)) {
            if (!notMade_)
                notMade_ = value;
            return Verdict::NotMade;
        }
        return vibration.acceptable ? Verdict::Passes : Verdict::Fails;
    }

    // The first value that was not finite where an estimate could not be made.
    const std::optional<VibrationValue>& notMade() const { return notMade_; }

private:
    VibrationSettings settings_;
    std::optional<WalkingScreen> screen_;
    mutable std::vector<double> needed_;
    mutable std::optional<VibrationValue> notMade_;
};

// The most chord combinations whose floor-vibration verdicts the cells of one span keep, some
// 12 bytes each: about 1.5 MB for a span, whatever its heights, while it is computed.
constexpr qsizetype kDemandBudget = qsizetype(1) << 17;

// What the cells of one span share at each height: the sizer of its first live load, whose tables
// that do not read the live load the others take over, the bare joist's chord verdicts, and the
// floor-vibration demand with the verdicts it found.
struct SpanRow {
    explicit SpanRow(qsizetype heights)
        : first(std::size_t(heights)), verdicts(std::size_t(heights)), demands(std::size_t(heights)) {
        demanded.reserve(std::size_t(heights));
        for (qsizetype h = 0; h < heights; ++h)
            demanded.emplace_back(&budget);
    }
    std::vector<std::optional<JoistSizer>> first;
    std::vector<BareChordVerdicts> verdicts;
    std::vector<std::optional<VibrationDemand>> demands;
    qsizetype budget = kDemandBudget;
    std::vector<DemandVerdicts> demanded;
};

class TableRun {
public:
    TableRun(const SpanTableRequest& request, const SpanTableOptions& options, QList<double> heights)
        : request_(request), options_(options), heights_(std::move(heights)) {
        ascending_.resize(heights_.size());
        std::iota(ascending_.begin(), ascending_.end(), qsizetype(0));
        std::sort(ascending_.begin(), ascending_.end(),
                  [this](qsizetype a, qsizetype b) { return heights_[a] < heights_[b]; });
    }

    void buildHeightTables(int threads) {
        tables_.resize(std::size_t(heights_.size()));
        workers::forEachFinishing(
            heights_.size(), threads,
            [this](qsizetype h, const workers::Finish& finish) {
                HeightTables& tables = tables_[std::size_t(h)];
                tables.sizer.emplace(formAt(0, 0, h));
                tables.order = tables.sizer->chordOrder(options_.catalogue);
                finish(h);
            },
            [](qsizetype) {}, [this] { return cancelled(options_.cancel); });
    }

    // False when the table was cancelled while the cell was searched.
    bool computeCell(qsizetype span, qsizetype liveLoad, SpanRow& row, CellOutcome& outcome) const {
        std::vector<std::optional<JoistSizer>> sizers(std::size_t(heights_.size()));
        std::vector<bool> found(std::size_t(heights_.size()), false);
        std::vector<bool> searchedWhole(std::size_t(heights_.size()), false);
        std::optional<Found> best;
        qsizetype bestHeight = -1;

        // The deepest joists are usually the lightest: they are searched first, and the lightest
        // section found so far bounds the search at every other height.
        for (qsizetype i = ascending_.size() - 1; i >= 0; --i) {
            const qsizetype h = ascending_[i];
            std::optional<JoistSizer>& sizer = sizers[std::size_t(h)];
            std::optional<JoistSizer>& first = row.first[std::size_t(h)];
            sizer.emplace(formAt(span, liveLoad, h), first ? *first : *tables_[std::size_t(h)].sizer);
            if (!first)
                first = sizer;
            const VibrationDemand* demand = request_.vibration ? &demandAt(row, span, h) : nullptr;
            DemandVerdicts* const demanded =
                demand && options_.shareVibrationVerdicts ? &row.demanded[std::size_t(h)] : nullptr;
            sizer->demandAlso(demand);
            if (!sizer->inputsAccepted()) {
                outcome.messages << sizer->inputMessages();
                searchedWhole[std::size_t(h)] = true;
                continue;
            }
            const double limit = best ? best->rank : std::numeric_limits<double>::infinity();
            const JoistSizer::Lightest lightest =
                sizer->lightest(tables_[std::size_t(h)].order, limit, options_.cancel, nullptr, demanded);
            if (lightest.cancelled)
                return false;
            if (lightest.demandNotMade && !outcome.vibrationNotMade)
                outcome.vibrationNotMade = demand->notMade();
            searchedWhole[std::size_t(h)] = !best;
            if (!lightest.choice) {
                if (!best && !sizer->blockingRule().isEmpty())
                    outcome.messages << sizer->blockingRule();
                continue;
            }
            found[std::size_t(h)] = true;
            const Found candidate{JoistSizer::rankOf(sizer->weight(*lightest.choice)), *lightest.choice, heights_[h]};
            if (!best || candidate < *best) {
                best = candidate;
                bestHeight = h;
            }
        }

        SpanTableCell& cell = outcome.cell;
        cell.span = request_.spans[span];
        cell.liveLoad = request_.liveLoads[liveLoad];
        if (!best) {
            if (outcome.vibrationNotMade)
                outcome.messages << estimateNotMadeMessage(*outcome.vibrationNotMade);
            return true;
        }
        outcome.vibrationNotMade.reset();

        // The minimum depth: the lowest height at which any section passes, asked only where the
        // bounded search above could not tell.
        for (const qsizetype h : ascending_) {
            if (found[std::size_t(h)]) {
                cell.minHeight = heights_[h];
                break;
            }
            if (searchedWhole[std::size_t(h)])
                continue;
            DemandVerdicts* const demanded =
                request_.vibration && options_.shareVibrationVerdicts ? &row.demanded[std::size_t(h)] : nullptr;
            const JoistSizer::Existence any =
                sizers[std::size_t(h)]->anyPasses(tables_[std::size_t(h)].order, options_.cancel, nullptr, demanded);
            if (any == JoistSizer::Existence::Cancelled)
                return false;
            if (any == JoistSizer::Existence::Some) {
                cell.minHeight = heights_[h];
                break;
            }
        }

        outcome.messages.clear();
        cell.section = sizers[std::size_t(bestHeight)]->describe(best->choice);
        cell.height = best->height;
        cell.floorThickness = tableaxes::fieldValue(
            spanTableForm(request_.project, cell.span, cell.liveLoad, cell.height), Field::FloorThickness);
        cell.weightPerArea = floorcost::weightPerArea(cell.section->weight, spacing());
        if (request_.pricePerKg)
            cell.costPerArea = floorcost::costPerArea(cell.weightPerArea, *request_.pricePerKg);
        return true;
    }

    // The cells of one span, live load after live load, each handed to `finish` as it is done;
    // false when the table was cancelled.
    template <typename Finish>
    bool computeRow(qsizetype span, std::vector<CellOutcome>& outcomes, Finish finish) const {
        SpanRow row(heights_.size());
        const qsizetype loads = request_.liveLoads.size();
        for (qsizetype l = 0; l < loads; ++l) {
            if (!computeCell(span, l, row, outcomes[std::size_t(span * loads + l)]))
                return false;
            finish(span * loads + l);
        }
        return true;
    }

    double spacing() const { return tableaxes::fieldValue(request_.project, Field::Spacing); }

private:
    FormState formAt(qsizetype span, qsizetype liveLoad, qsizetype height) const {
        return spanTableForm(request_.project, request_.spans[span], request_.liveLoads[liveLoad], heights_[height]);
    }

    // The row's floor-vibration demand at a height, made at its first use. Made cell by cell, it
    // has no screen, so that every section's estimate is made in full.
    const VibrationDemand& demandAt(SpanRow& row, qsizetype span, qsizetype h) const {
        std::optional<VibrationDemand>& demand = row.demands[std::size_t(h)];
        if (!options_.shareVibrationVerdicts)
            demand.reset();
        if (!demand) {
            std::optional<WalkingScreen> screen;
            if (options_.shareVibrationVerdicts) {
                SilentPrompter prompter;
                JoistInput joist = startupInput();
                FormState form = formAt(span, 0, h);
                for (int i = 0; i < kFieldCount; ++i)
                    readField(joist, prompter, form, static_cast<Field>(i));
                screen.emplace(joist, request_.project.vibration);
            }
            demand.emplace(request_.project.vibration, screen);
        }
        return *demand;
    }

    const SpanTableRequest& request_;
    const SpanTableOptions& options_;
    QList<double> heights_;
    QList<qsizetype> ascending_;
    std::vector<HeightTables> tables_;
};

} // namespace

bool SpanTable::anySection() const {
    return std::any_of(cells.begin(), cells.end(), [](const SpanTableCell& cell) { return cell.section.has_value(); });
}

FormState spanTableForm(const FormState& project, double span, double liveLoad, double height) {
    FormState form = project;
    form.text(Field::Span) = tableaxes::fieldText(span, Field::Span);
    form.text(Field::LiveLoad) = tableaxes::fieldText(liveLoad, Field::LiveLoad);
    const double shift = height - tableaxes::fieldValue(project, Field::JoistHeight);
    form.text(Field::JoistHeight) = tableaxes::fieldText(height, Field::JoistHeight);
    form.text(Field::FloorThickness) =
        tableaxes::fieldText(tableaxes::fieldValue(project, Field::FloorThickness) + shift, Field::FloorThickness);
    return form;
}

SpanTable computeSpanTable(const SpanTableRequest& request, const SpanTableOptions& options) {
    SpanTable table;
    table.spans = request.spans;
    table.liveLoads = request.liveLoads;
    table.heights = request.heights.isEmpty()
                        ? QList<double>{tableaxes::fieldValue(request.project, Field::JoistHeight)}
                        : request.heights;
    table.pricePerKg = request.pricePerKg;
    table.vibration = request.vibration;
    table.spacing = tableaxes::fieldValue(request.project, Field::Spacing);
    if (table.spans.isEmpty() || table.liveLoads.isEmpty())
        return table;

    // The project's own fields, those that every cell keeps and those the heights shift from, are
    // read first: one of them refused leaves no cell to compute.
    {
        SilentPrompter prompter;
        JoistInput input = startupInput();
        FormState form = request.project;
        form.text(Field::Span) = tableaxes::fieldText(table.spans.first(), Field::Span);
        form.text(Field::LiveLoad) = tableaxes::fieldText(table.liveLoads.first(), Field::LiveLoad);
        bool accepted = true;
        for (int i = 0; i < kFieldCount; ++i)
            accepted = readField(input, prompter, form, static_cast<Field>(i)) && accepted;
        if (!accepted) {
            table.status = SizingStatus::InputInvalid;
            table.messages = prompter.messages();
            return table;
        }
    }

    const qsizetype count = table.spans.size() * table.liveLoads.size();
    TableRun run(request, options, table.heights);
    run.buildHeightTables(workers::countFor(table.heights.size(), options.threads));
    if (cancelled(options.cancel)) {
        table.status = SizingStatus::Cancelled;
        return table;
    }

    std::vector<CellOutcome> outcomes(static_cast<std::size_t>(count));
    std::atomic<bool> stopped{false};
    qint64 done = 0;
    if (options.progress)
        options.progress(0, count);
    // A span's cells are computed together, so that they share what does not read the live load;
    // the longest spans, the slowest to size, are taken first, so that no thread is left with one
    // at the end while the others wait.
    const qsizetype spans = table.spans.size();
    std::vector<qsizetype> longestFirst(static_cast<std::size_t>(spans));
    std::iota(longestFirst.begin(), longestFirst.end(), qsizetype(0));
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [&](qsizetype a, qsizetype b) { return table.spans[a] > table.spans[b]; });
    workers::forEachFinishing(
        spans, workers::countFor(spans, options.threads),
        [&](qsizetype i, const workers::Finish& finish) {
            if (!run.computeRow(longestFirst[std::size_t(i)], outcomes, finish))
                stopped = true;
        },
        [&](qsizetype i) {
            if (stopped || cancelled(options.cancel))
                return;
            ++done;
            if (options.cellFinished)
                options.cellFinished(i, outcomes[std::size_t(i)].cell);
            if (options.progress)
                options.progress(done, count);
        },
        [&] { return stopped || cancelled(options.cancel); });
    if (stopped || cancelled(options.cancel)) {
        table.status = SizingStatus::Cancelled;
        return table;
    }

    for (CellOutcome& outcome : outcomes) {
        if (!table.vibrationNotMade && outcome.vibrationNotMade)
            table.vibrationNotMade = outcome.vibrationNotMade;
        if (!outcome.cell.section) {
            for (const QString& message : std::as_const(outcome.messages))
                if (!table.messages.contains(message))
                    table.messages << message;
        }
        table.cells << outcome.cell;
    }
    return table;
}
