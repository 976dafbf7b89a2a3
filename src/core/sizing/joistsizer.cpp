#include "sizing/joistsizer.h"

#include "design/compositesection.h"
#include "design/deflection.h"
#include "design/design.h"
#include "design/rundesign.h"
#include "design/shear.h"
#include "design/slabties.h"
#include "design/slenderness.h"
#include "design/stresscontrols.h"
#include "design/summary.h"
#include "design/ultimate.h"
#include "design/validateall.h"
#include "model/silentprompter.h"
#include "sizing/sectionweight.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

// The search's working values.
namespace sizingsearch {

// A chord combination that may hold passing sections: the lightest weight any of its web bars can
// give, and the web bars that pass the checks they take part in.
struct Candidate {
    double lowestRank;
    std::uint32_t chords;
    std::uint16_t webBars;
};

// A passing section on the way to the result.
struct Found {
    double rank;
    double weight;
    SectionChoice choice;
};

// Progress as the options want it reported.
class Progress {
public:
    Progress(const SizingOptions& options, qint64 total) : options_(options), total_(total) {}
    void report(qint64 settled) const {
        if (options_.progress)
            options_.progress(settled, total_);
    }
    void finish() const { report(total_); }
    qint64 total() const { return total_; }

private:
    const SizingOptions& options_;
    qint64 total_;
};

} // namespace sizingsearch

using namespace sizingsearch;

namespace {

// Weights rank ascending; a weight that is not a number (a joist without clear height between its
// chords) ranks after every other.
double rankOf(double weight) { return std::isnan(weight) ? std::numeric_limits<double>::infinity() : weight; }

constexpr int kNoBar = catalogues::kNoBarIndex;

// The five chord members of a section, by their list positions, packed into one number.
struct Chords {
    int width, thickness, angle, topBar, bottomBar;

    std::uint32_t packed() const {
        return (((std::uint32_t(width) * JoistSizer::kThicknesses + thickness) * JoistSizer::kAngles + angle) *
                    JoistSizer::kTopBars +
                topBar) *
                   JoistSizer::kBottomBars +
               bottomBar;
    }
    static Chords unpacked(std::uint32_t id) {
        Chords c{};
        c.bottomBar = int(id % JoistSizer::kBottomBars);
        id /= JoistSizer::kBottomBars;
        c.topBar = int(id % JoistSizer::kTopBars);
        id /= JoistSizer::kTopBars;
        c.angle = int(id % JoistSizer::kAngles);
        id /= JoistSizer::kAngles;
        c.thickness = int(id % JoistSizer::kThicknesses);
        c.width = int(id / JoistSizer::kThicknesses);
        return c;
    }
};

bool beforeByLowest(const Candidate& a, const Candidate& b) {
    if (a.lowestRank != b.lowestRank)
        return a.lowestRank < b.lowestRank;
    return a.chords < b.chords;
}

bool lighter(const Found& a, const Found& b) {
    if (a.rank != b.rank)
        return a.rank < b.rank;
    return a.choice < b.choice;
}

bool cancelled(const SizingOptions& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// The first batch of candidates designed whole, and the least a batch must hold before it is
// spread over threads: designing one chord combination takes microseconds, starting a thread
// about as long as designing ten, so a search that settles in its first batches (the usual
// one) runs on its own thread.
constexpr qsizetype kFirstBatch = 64;
constexpr qsizetype kBatchWorthThreads = 512;

int threadCount(const SizingOptions& options, qsizetype batch) {
    if (options.threads > 0)
        return options.threads;
    if (batch < kBatchWorthThreads)
        return 1;
    const unsigned machine = std::thread::hardware_concurrency();
    return int(std::clamp(machine, 1u, 4u));
}

// Runs `work(index)` for every index below `count`, spread over `threads` threads in small chunks
// taken in turn, so that costly and cheap items even out. Stops taking chunks once `stop()` is true.
template <typename Work, typename Stop> void parallelFor(qsizetype count, int threads, Work work, Stop stop) {
    constexpr qsizetype kChunk = 16;
    std::atomic<qsizetype> next{0};
    auto run = [&] {
        for (;;) {
            if (stop())
                return;
            const qsizetype begin = next.fetch_add(kChunk, std::memory_order_relaxed);
            if (begin >= count)
                return;
            const qsizetype end = std::min(count, begin + kChunk);
            for (qsizetype i = begin; i < end; ++i)
                work(i);
        }
    };
    const int helpers = int(std::min<qsizetype>(threads - 1, (count - 1) / kChunk));
    std::vector<std::thread> workers;
    workers.reserve(std::max(helpers, 0));
    for (int i = 0; i < helpers; ++i)
        workers.emplace_back(run);
    run();
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace

JoistSizer::JoistSizer(const FormState& form) {
    SilentPrompter prompter;
    Design design(prompter);
    FormState read = form;
    // The typed fields are read as validateAll reads them.
    bool accepted = true;
    for (int i = 0; i < kFieldCount; ++i)
        accepted = readField(design.input, design.prompter, read, static_cast<Field>(i)) && accepted;
    inputsAccepted_ = accepted;
    inputMessages_ = prompter.messages();

    readBarSteel(design.input, read);
    readPlateSteel(design.input, read);
    base_ = design.input;

    // Each member's values come from its own read operation.
    for (int i = 0; i < kWidths; ++i) {
        read.selection(List::PlateWidth) = i;
        readPlateWidth(design.input, read);
        plateWidth_[i] = design.input.plateWidth;
    }
    for (int i = 0; i < kThicknesses; ++i) {
        read.selection(List::PlateThickness) = i;
        readPlateThickness(design.input, read);
        plateThickness_[i] = design.input.plateThickness;
    }
    for (int i = 0; i < kAngles; ++i) {
        read.selection(List::Angle) = i;
        readAngle(design.input, read);
        angle_[i] = design.input.angle;
    }
    for (int i = 0; i < kTopBars; ++i) {
        read.selection(List::TopBar) = i;
        readTopBar(design.input, read);
        topBar_[i] = {design.input.topBarArea, design.input.topBarDiameter};
    }
    for (int i = 0; i < kWebBars; ++i) {
        read.selection(List::DiagonalBar) = i;
        readDiagonalBar(design.input, read);
        webBar_[i] = {design.input.diagonalBarArea, design.input.diagonalBarDiameter};
    }
    for (int i = 0; i < kBottomBars; ++i) {
        read.selection(List::BottomBar) = i;
        readBottomBar(design.input, read);
        bottomBar_[i] = {design.input.bottomBarArea, design.input.bottomBarDiameter};
    }

    if (!inputsAccepted_)
        return;
    buildValidity(form);
    buildTables();
}

void JoistSizer::buildValidity(const FormState& form) {
    SilentPrompter prompter;
    Design design(prompter);
    auto validates = [&](int width, int thickness, int webBar) {
        FormState trial = form;
        SectionChoice{width, thickness, 0, kNoBar, webBar, kNoBar}.applyTo(trial);
        return validateInputs(design, trial);
    };
    // Of the members, the cross-field rules read only the plate width and the web bar (the plate
    // width rules and the diagonal bar area rule) and the plate thickness (the thickness rule), so
    // validation is V(width, bar) and T(thickness) and the rest. With one thickness that
    // validates somewhere, every V is read off with it, and every T with one valid width and bar.
    for (int thickness = 0; thickness < kThicknesses; ++thickness) {
        int validWidth = -1, validBar = -1;
        for (int width = 0; width < kWidths; ++width) {
            for (int bar = 0; bar < kWebBars; ++bar) {
                validWidthAndBar_[width][bar] = validates(width, thickness, bar);
                if (validWidthAndBar_[width][bar] && validWidth < 0) {
                    validWidth = width;
                    validBar = bar;
                }
            }
        }
        if (validWidth < 0)
            continue;
        for (int other = 0; other < kThicknesses; ++other)
            validThickness_[other] = other == thickness || validates(validWidth, other, validBar);
        return;
    }
    // Nothing validates with any thickness: every table stays false.
}

void JoistSizer::buildTables() {
    // Members a table does not depend on are set to the first entry (or to no bar).
    for (int t = 0; t < kThicknesses; ++t) {
        for (int a = 0; a < kAngles; ++a) {
            std::uint16_t passing = 0;
            for (int d = 0; d < kWebBars; ++d) {
                const JoistInput in = inputOf(0, t, a, kNoBar, d, kNoBar);
                const BareJoist bare = computeBareJoist(in);
                const Slenderness slender = computeSlenderness(in, bare);
                if (d == 0) {
                    nodeSpacing_[t][a] = bare.nodeSpacing;
                    nodeSpacingPasses_[t][a] = std::isfinite(bare.nodeSpacing) && !bare.nodeSpacingBeyondLimit;
                }
                webArea_[t][a][d] = sectionweight::webArea(in, bare);
                // A run stops, not acceptable, at the first value it cannot write.
                if (webValuesWritable(bare) && std::isfinite(slender.webBar) && bare.diagonalPasses &&
                    slender.webBarPasses)
                    passing |= std::uint16_t(1u << d);
            }
            webBarsOfChords_[t][a] = passing;
            for (int top = 0; top < kTopBars; ++top) {
                const JoistInput in = inputOf(0, t, a, top, 0, kNoBar);
                const Slenderness slender = computeSlenderness(in, computeBareJoist(in));
                topChordSlendernessPasses_[t][a][top] = std::isfinite(slender.topChord) && slender.topChordPasses;
            }
        }
    }
    for (int w = 0; w < kWidths; ++w) {
        std::uint16_t passing = 0;
        for (int d = 0; d < kWebBars; ++d) {
            const JoistInput in = inputOf(w, 0, 0, kNoBar, d, kNoBar);
            const Shear shear = computeShear(in, computeBareJoist(in));
            if (validWidthAndBar_[w][d] && isWritable(shear) && shear.passes)
                passing |= std::uint16_t(1u << d);
        }
        webBarsOfWidth_[w] = passing;
        for (int t = 0; t < kThicknesses; ++t) {
            for (int b = 0; b < kBottomBars; ++b)
                bottomChordCentroid_[w][t][b] = computeBareJoist(inputOf(w, t, 0, kNoBar, 0, b)).bottomChordCentroid;
        }
    }
}

JoistInput JoistSizer::inputOf(int width, int thickness, int angle, int topBar, int webBar, int bottomBar) const {
    JoistInput in = base_;
    in.plateWidth = plateWidth_[width];
    in.plateThickness = plateThickness_[thickness];
    in.angle = angle_[angle];
    in.topBarArea = topBar_[topBar].area;
    in.topBarDiameter = topBar_[topBar].diameter;
    in.diagonalBarArea = webBar_[webBar].area;
    in.diagonalBarDiameter = webBar_[webBar].diameter;
    in.bottomBarArea = bottomBar_[bottomBar].area;
    in.bottomBarDiameter = bottomBar_[bottomBar].diameter;
    return in;
}

JoistInput JoistSizer::inputOf(const SectionChoice& c) const {
    return inputOf(c.plateWidth, c.plateThickness, c.angle, c.topBar, c.diagonalBar, c.bottomBar);
}

bool JoistSizer::bottomChordSlendernessPasses(int width, int thickness, int angle, int bottomBar) const {
    // The bottom chord's slenderness reads, of the bare joist, only the node spacing (thickness and
    // angle) and the bottom chord's centroid (width, thickness and bottom bar), both as the bare
    // joist step computes them.
    const JoistInput in = inputOf(width, thickness, angle, kNoBar, 0, bottomBar);
    BareJoist bare;
    bare.nodeSpacing = nodeSpacing_[thickness][angle];
    bare.bottomChordCentroid = bottomChordCentroid_[width][thickness][bottomBar];
    bare.topChordRadius = 1;
    const Slenderness slender = computeSlenderness(in, bare);
    return std::isfinite(slender.bottomChord) && slender.bottomChordPasses;
}

bool JoistSizer::chordsPass(int width, int thickness, int angle, int topBar, int bottomBar) const {
    // No value below reads the web bar, so its first entry stands for all of them. The cheap bare
    // joist checks come first, so the composite section is found only for sections that can pass.
    const JoistInput in = inputOf(width, thickness, angle, topBar, 0, bottomBar);
    const BareJoist bare = computeBareJoist(in);
    if (!bare.bottomChordPasses || !bare.topChordPasses || !chordValuesWritable(bare))
        return false;
    const CompositeSection composite = computeCompositeSection(in, bare);
    if (!isWritable(composite))
        return false;
    const StressControls stresses = computeStressControls(in, bare, composite);
    if (!stresses.allPass() || !isWritable(stresses))
        return false;
    const Deflection deflection = computeDeflection(in, bare, composite);
    if (!deflection.livePasses || !deflection.totalPasses || !isWritable(deflection))
        return false;
    const Ultimate ultimate = computeUltimate(in, bare, composite);
    if (!ultimate.passes || !isWritable(ultimate))
        return false;
    return isWritable(computeSlabAndTies(in, bare));
}

double JoistSizer::chordArea(int width, int thickness, int angle, int topBar, int bottomBar) const {
    return sectionweight::chordArea(plateWidth_[width], plateThickness_[thickness], angle_[angle].area,
                                    topBar_[topBar].area, bottomBar_[bottomBar].area);
}

bool JoistSizer::passes(const SectionChoice& c) const {
    if (!inputsAccepted_)
        return false;
    const int w = c.plateWidth, t = c.plateThickness, a = c.angle, top = c.topBar, d = c.diagonalBar, b = c.bottomBar;
    return validThickness_[t] && nodeSpacingPasses_[t][a] && (webBarsOfWidth_[w] >> d & 1) &&
           (webBarsOfChords_[t][a] >> d & 1) && topChordSlendernessPasses_[t][a][top] &&
           bottomChordSlendernessPasses(w, t, a, b) && chordsPass(w, t, a, top, b);
}

double JoistSizer::weight(const SectionChoice& c) const {
    return sectionweight::weightPerMetre(chordArea(c.plateWidth, c.plateThickness, c.angle, c.topBar, c.bottomBar),
                                         webArea_[c.plateThickness][c.angle][c.diagonalBar]);
}

SizedSection JoistSizer::describe(const SectionChoice& choice) const {
    const JoistInput in = inputOf(choice);
    const DesignState state = computeDesign(in);
    const QList<UtilisationItem> items = utilisationSummary(in, state);
    const qsizetype governing = governingItem(items);
    SizedSection section;
    section.choice = choice;
    section.weight = sectionweight::weightPerMetre(in, state.bare);
    if (governing >= 0) {
        section.governing = items[governing].label;
        section.governingRatio = items[governing].ratio;
    }
    return section;
}

std::optional<std::vector<Candidate>> JoistSizer::candidatesOf(const SizingCatalogue& catalogue,
                                                               const SizingOptions& options, const Progress& progress,
                                                               qint64* candidateSections) const {
    std::uint16_t catalogueWebBars = 0;
    for (int d : catalogue.diagonalBars)
        catalogueWebBars |= std::uint16_t(1u << d);

    // Room for every chord combination of the catalogue at once.
    std::vector<Candidate> candidates;
    candidates.reserve(std::size_t(catalogue.plateWidths.size() * catalogue.plateThicknesses.size() *
                                   catalogue.angles.size() * catalogue.topBars.size() * catalogue.bottomBars.size()));
    qint64 sections = 0;
    qint64 settledByWidth = 0;
    const qint64 sectionsPerWidth = progress.total() / std::max<qsizetype>(catalogue.plateWidths.size(), 1);
    for (int w : catalogue.plateWidths) {
        if (cancelled(options))
            return std::nullopt;
        const qint64 before = sections;
        const std::uint16_t widthBars = webBarsOfWidth_[w] & catalogueWebBars;
        for (int t : catalogue.plateThicknesses) {
            if (!widthBars || !validThickness_[t])
                continue;
            for (int a : catalogue.angles) {
                const std::uint16_t bars = widthBars & webBarsOfChords_[t][a];
                if (!nodeSpacingPasses_[t][a] || !bars)
                    continue;
                double lightestWeb = std::numeric_limits<double>::infinity();
                for (int d = 0; d < kWebBars; ++d) {
                    if (bars >> d & 1)
                        lightestWeb = std::min(lightestWeb, rankOf(webArea_[t][a][d]));
                }
                const int barCount = std::popcount(unsigned(bars));
                for (int b : catalogue.bottomBars) {
                    if (!bottomChordSlendernessPasses(w, t, a, b))
                        continue;
                    for (int top : catalogue.topBars) {
                        if (!topChordSlendernessPasses_[t][a][top])
                            continue;
                        const double lowest =
                            rankOf(sectionweight::weightPerMetre(chordArea(w, t, a, top, b), lightestWeb));
                        candidates.push_back({lowest, Chords{w, t, a, top, b}.packed(), bars});
                        sections += barCount;
                    }
                }
            }
        }
        settledByWidth += sectionsPerWidth - (sections - before);
        progress.report(settledByWidth);
    }
    *candidateSections = sections;
    return candidates;
}

bool JoistSizer::keepLightest(std::vector<Candidate>& candidates, qsizetype wanted, const SizingOptions& options,
                              const Progress& progress, qint64 settled, std::vector<Found>& kept,
                              qint64* chordsEvaluated) const {
    // Candidates are taken lightest first, a batch at a time; once the lightest weight a candidate
    // can reach is above the heaviest of the N kept, neither it nor any after it can enter.
    std::vector<char> chordsPassed;
    qsizetype done = 0;
    qsizetype batch = kFirstBatch;
    const qsizetype count = qsizetype(candidates.size());
    bool finished = false;
    while (done < count && !finished) {
        if (cancelled(options))
            return false;
        const qsizetype end = std::min(count, done + batch);
        if (end < count)
            std::nth_element(candidates.begin() + done, candidates.begin() + end, candidates.end(), beforeByLowest);
        std::sort(candidates.begin() + done, candidates.begin() + end, beforeByLowest);

        // The batch can hold no more than the candidates that are not already beyond the kept N.
        qsizetype useful = end;
        if (qsizetype(kept.size()) >= wanted) {
            const double heaviest = kept.front().rank;
            useful = std::partition_point(candidates.begin() + done, candidates.begin() + end,
                                          [&](const Candidate& c) { return c.lowestRank <= heaviest; }) -
                     candidates.begin();
        }
        chordsPassed.assign(useful - done, 0);
        parallelFor(
            useful - done, threadCount(options, useful - done),
            [&](qsizetype i) {
                const Chords c = Chords::unpacked(candidates[done + i].chords);
                chordsPassed[i] = chordsPass(c.width, c.thickness, c.angle, c.topBar, c.bottomBar);
            },
            [&] { return cancelled(options); });
        if (cancelled(options))
            return false;
        *chordsEvaluated += useful - done;

        for (qsizetype i = done; i < useful; ++i) {
            const Candidate& candidate = candidates[i];
            if (qsizetype(kept.size()) >= wanted && candidate.lowestRank > kept.front().rank) {
                finished = true;
                break;
            }
            settled += std::popcount(unsigned(candidate.webBars));
            if (chordsPassed[i - done])
                keepPassingWebBars(candidate, wanted, kept);
        }
        if (useful < end)
            finished = true;
        done = end;
        batch *= 2;
        if (finished)
            progress.finish();
        else
            progress.report(settled);
    }
    return true;
}

void JoistSizer::keepPassingWebBars(const Candidate& candidate, qsizetype wanted, std::vector<Found>& kept) const {
    // `kept` is a max-heap by `lighter` while it is being filled: its front is the heaviest kept.
    const Chords c = Chords::unpacked(candidate.chords);
    for (int d = 0; d < kWebBars; ++d) {
        if (!(candidate.webBars >> d & 1))
            continue;
        const SectionChoice choice{c.width, c.thickness, c.angle, c.topBar, d, c.bottomBar};
        const double weight = this->weight(choice);
        const Found found{rankOf(weight), weight, choice};
        if (qsizetype(kept.size()) < wanted) {
            kept.push_back(found);
            std::push_heap(kept.begin(), kept.end(), lighter);
        } else if (lighter(found, kept.front())) {
            std::pop_heap(kept.begin(), kept.end(), lighter);
            kept.back() = found;
            std::push_heap(kept.begin(), kept.end(), lighter);
        }
    }
}

SizingResult JoistSizer::search(const SizingOptions& options) const {
    const SizingCatalogue catalogue = options.catalogue.normalized();
    SizingResult result;
    result.sectionCount = catalogue.sectionCount();
    const Progress progress(options, result.sectionCount);
    if (!inputsAccepted_) {
        result.status = SizingStatus::InputInvalid;
        result.messages = inputMessages_;
        return result;
    }
    progress.report(0);

    // Every chord combination whose few-member checks pass becomes a candidate, with the weight of
    // its lightest passing web bar: no section of the combination can be lighter.
    qint64 candidateSections = 0;
    std::optional<std::vector<Candidate>> candidates = candidatesOf(catalogue, options, progress, &candidateSections);
    if (!candidates) {
        result.status = SizingStatus::Cancelled;
        return result;
    }
    const qint64 settled = result.sectionCount - candidateSections;
    progress.report(settled);

    const qsizetype wanted = options.count > 0 ? options.count : std::numeric_limits<qsizetype>::max();
    std::vector<Found> kept;
    if (!keepLightest(*candidates, wanted, options, progress, settled, kept, &result.chordsEvaluated)) {
        result.status = SizingStatus::Cancelled;
        return result;
    }
    progress.finish();

    std::sort_heap(kept.begin(), kept.end(), lighter);
    result.sectionsFound = qsizetype(kept.size());
    for (const Found& found : kept) {
        if (options.sectionFound)
            options.sectionFound(describe(found.choice));
        else
            result.sections << describe(found.choice);
    }
    return result;
}

SizingResult sizeJoist(const FormState& form, const SizingOptions& options) { return JoistSizer(form).search(options); }
