// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/joistsizer.h"

#include "design/design.h"
#include "design/pipeline.h"
#include "design/summary.h"
#include "design/validateall.h"
#include "model/silentprompter.h"
#include "model/validation.h"
#include "parallel/workers.h"
#include "sizing/sectionweight.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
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

// The tables that read neither the span nor the live load, with the inputs they were built for.
struct SpanFreeTables {
    static constexpr int kWidths = JoistSizer::kWidths, kThicknesses = JoistSizer::kThicknesses,
                         kAngles = JoistSizer::kAngles, kTopBars = JoistSizer::kTopBars,
                         kWebBars = JoistSizer::kWebBars, kBottomBars = JoistSizer::kBottomBars;

    JoistInput base;
    // Node spacing within its limit, and the node spacing itself (cm).
    std::array<std::array<bool, kAngles>, kThicknesses> nodeSpacingPasses{};
    std::array<std::array<double, kAngles>, kThicknesses> nodeSpacing{};
    // Twice the web bar area × diagonal length / node spacing, cm², the web bars' share of the weight.
    std::array<std::array<std::array<double, kWebBars>, kAngles>, kThicknesses> webArea{};
    // Web bars (bit per list position) whose slenderness passes with a plate thickness and an angle.
    std::array<std::array<std::uint16_t, kAngles>, kThicknesses> slenderWebBars{};
    std::array<std::array<std::array<bool, kTopBars>, kAngles>, kThicknesses> topChordSlendernessPasses{};
    std::array<std::array<std::array<std::array<bool, kBottomBars>, kAngles>, kThicknesses>, kWidths>
        bottomChordSlendernessPasses{};
};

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

} // namespace sizingsearch

using namespace sizingsearch;

namespace {

constexpr int kNoBar = catalogues::kNoBarIndex;

// A walk over a chord order looks at cancelling every so many combinations, a fraction of a
// millisecond apart.
constexpr qsizetype kCancelStride = 1024;

// The members' values as their read operations give them, the same for every joist.
struct MemberValues {
    std::array<double, JoistSizer::kWidths> plateWidth{};
    std::array<double, JoistSizer::kThicknesses> plateThickness{};
    std::array<AngleSection, JoistSizer::kAngles> angle{};
    std::array<Bar, JoistSizer::kTopBars> topBar{};
    std::array<Bar, JoistSizer::kWebBars> webBar{};
    std::array<Bar, JoistSizer::kBottomBars> bottomBar{};
    // The chords' areas as whole counts of 1e-5 cm², as the section's weight sums them.
    std::array<std::array<double, JoistSizer::kThicknesses>, JoistSizer::kWidths> plateUnits{};
    std::array<double, JoistSizer::kAngles> angleUnits{};
    std::array<double, JoistSizer::kTopBars> topBarUnits{};
    std::array<double, JoistSizer::kBottomBars> bottomBarUnits{};
};

const MemberValues& memberValues() {
    static const MemberValues values = [] {
        MemberValues v;
        JoistInput in = startupInput();
        FormState read = FormState::startup();
        for (int i = 0; i < JoistSizer::kWidths; ++i) {
            read.selection(List::PlateWidth) = i;
            readPlateWidth(in, read);
            v.plateWidth[i] = in.plateWidth;
        }
        for (int i = 0; i < JoistSizer::kThicknesses; ++i) {
            read.selection(List::PlateThickness) = i;
            readPlateThickness(in, read);
            v.plateThickness[i] = in.plateThickness;
        }
        for (int i = 0; i < JoistSizer::kAngles; ++i) {
            read.selection(List::Angle) = i;
            readAngle(in, read);
            v.angle[i] = in.angle;
        }
        for (int i = 0; i < JoistSizer::kTopBars; ++i) {
            read.selection(List::TopBar) = i;
            readTopBar(in, read);
            v.topBar[i] = {in.topBarArea, in.topBarDiameter};
        }
        for (int i = 0; i < JoistSizer::kWebBars; ++i) {
            read.selection(List::DiagonalBar) = i;
            readDiagonalBar(in, read);
            v.webBar[i] = {in.diagonalBarArea, in.diagonalBarDiameter};
        }
        for (int i = 0; i < JoistSizer::kBottomBars; ++i) {
            read.selection(List::BottomBar) = i;
            readBottomBar(in, read);
            v.bottomBar[i] = {in.bottomBarArea, in.bottomBarDiameter};
        }
        for (int w = 0; w < JoistSizer::kWidths; ++w)
            for (int t = 0; t < JoistSizer::kThicknesses; ++t)
                v.plateUnits[w][t] = sectionweight::areaUnits(v.plateThickness[t] * v.plateWidth[w]);
        for (int a = 0; a < JoistSizer::kAngles; ++a)
            v.angleUnits[a] = sectionweight::areaUnits(v.angle[a].area);
        for (int b = 0; b < JoistSizer::kTopBars; ++b)
            v.topBarUnits[b] = sectionweight::areaUnits(v.topBar[b].area);
        for (int b = 0; b < JoistSizer::kBottomBars; ++b)
            v.bottomBarUnits[b] = sectionweight::areaUnits(v.bottomBar[b].area);
        return v;
    }();
    return values;
}

// The inputs of two joists agree in everything but the span and the live load.
bool differOnlyInSpanAndLiveLoad(JoistInput a, const JoistInput& b) {
    a.span = b.span;
    a.liveLoad = b.liveLoad;
    return a == b;
}

// The inputs of two joists agree in everything but the live load.
bool differOnlyInLiveLoad(JoistInput a, const JoistInput& b) {
    a.liveLoad = b.liveLoad;
    return a == b;
}

std::uint16_t webBarsOfCatalogue(const SizingCatalogue& catalogue) {
    std::uint16_t bars = 0;
    for (int d : catalogue.diagonalBars)
        bars |= std::uint16_t(1u << d);
    return bars;
}

// The orders of the search, as function objects: the sorts and heaps inline them, where a
// function's address would cost a call for every comparison.
constexpr auto beforeByLowest = [](const Candidate& a, const Candidate& b) {
    if (a.lowestRank != b.lowestRank)
        return a.lowestRank < b.lowestRank;
    return a.chords < b.chords;
};

constexpr auto lighter = [](const Found& a, const Found& b) {
    if (a.rank != b.rank)
        return a.rank < b.rank;
    return a.choice < b.choice;
};

bool cancelled(const SizingOptions& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// One step's values for `in`, from those of the steps before it already in `state`, and the
// verdict of its checks that read the web bar: the tables take the steps from the pipeline too.
void compute(DesignStepId step, const JoistInput& in, DesignState& state) { designStep(step).compute(in, state); }
bool webBarPasses(DesignStepId step, const DesignState& state) { return designStep(step).webBarPasses(state); }

// The steps a chord combination goes through, in their order: those whose checks the tables do
// not settle.
const std::vector<const DesignStep*> kDesignedSteps = [] {
    std::vector<const DesignStep*> steps;
    for (const DesignStep& step : designPipeline())
        if (step.chords.checksPass || step.chords.writable)
            steps.push_back(&step);
    return steps;
}();

// The first batch of candidates designed whole; each batch after it doubles.
constexpr qsizetype kFirstBatch = 64;

// A search runs on the thread that calls it unless told otherwise: the usual one settles in its
// first batches, and even where every combination is designed (the worst case) more threads
// bought a few percent of wall time for half as much CPU again, which a table of many searches
// or a shared machine spends better elsewhere.
int threadCount(const SizingOptions& options) { return options.threads > 0 ? options.threads : 1; }

} // namespace

JoistSizer::JoistSizer(const FormState& form) {
    readInputs(form);
    if (!inputsAccepted_)
        return;
    buildSpanFreeTables();
    buildValidity();
    buildSpanTables(nullptr);
}

JoistSizer::JoistSizer(const FormState& form, const JoistSizer& like) {
    readInputs(form);
    if (!inputsAccepted_)
        return;
    if (like.shared_ && differOnlyInSpanAndLiveLoad(base_, like.shared_->base))
        shared_ = like.shared_;
    else
        buildSpanFreeTables();
    buildValidity();
    buildSpanTables(nullptr);
}

void JoistSizer::readInputs(const FormState& form) {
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
}

void JoistSizer::buildValidity() {
    // Of the members, the cross-field rules read only the plate width and thickness and the web
    // bar; the other members stand at their first entry (or at no bar).
    int furthestRule = 0;
    JoistInput furthest;
    bool anyValid = false;
    for (int w = 0; w < kWidths; ++w) {
        for (int t = 0; t < kThicknesses; ++t) {
            std::uint16_t valid = 0;
            for (int d = 0; d < kWebBars; ++d) {
                const JoistInput in = inputOf(w, t, 0, kNoBar, d, kNoBar);
                const int rule = firstBrokenRuleNumber(in);
                if (rule == 0) {
                    valid |= std::uint16_t(1u << d);
                } else if (rule > furthestRule) {
                    furthestRule = rule;
                    furthest = in;
                }
            }
            validWebBars_[w][t] = valid;
            anyValid = anyValid || valid;
        }
    }
    if (!anyValid)
        blockingRule_ = ruleMessage(furthestRule, furthest);
}

void JoistSizer::buildSpanFreeTables() {
    auto tables = std::make_shared<SpanFreeTables>();
    tables->base = base_;
    // Members a table does not depend on are set to the first entry (or to no bar). Each step
    // overwrites its own values, so one state serves them all.
    DesignState state;
    const BareJoist& bare = state.bare;
    for (int t = 0; t < kThicknesses; ++t) {
        for (int a = 0; a < kAngles; ++a) {
            std::uint16_t slender = 0;
            for (int d = 0; d < kWebBars; ++d) {
                const JoistInput in = inputOf(0, t, a, kNoBar, d, kNoBar);
                compute(DesignStepId::BareJoist, in, state);
                if (d == 0) {
                    tables->nodeSpacing[t][a] = bare.nodeSpacing;
                    tables->nodeSpacingPasses[t][a] = std::isfinite(bare.nodeSpacing) && !bare.nodeSpacingBeyondLimit;
                }
                tables->webArea[t][a][d] = sectionweight::webArea(in, bare);
                compute(DesignStepId::Slenderness, in, state);
                if (webBarPasses(DesignStepId::Slenderness, state))
                    slender |= std::uint16_t(1u << d);
            }
            tables->slenderWebBars[t][a] = slender;
            for (int top = 0; top < kTopBars; ++top) {
                const JoistInput in = inputOf(0, t, a, top, 0, kNoBar);
                compute(DesignStepId::BareJoist, in, state);
                compute(DesignStepId::Slenderness, in, state);
                tables->topChordSlendernessPasses[t][a][top] =
                    std::isfinite(state.slenderness.topChord) && state.slenderness.topChordPasses;
            }
        }
    }
    // The bottom chord's slenderness reads, of the bare joist, only the node spacing (thickness and
    // angle) and the bottom chord's centroid (width, thickness and bottom bar), both as the bare
    // joist step computes them.
    for (int w = 0; w < kWidths; ++w) {
        for (int t = 0; t < kThicknesses; ++t) {
            for (int b = 0; b < kBottomBars; ++b) {
                compute(DesignStepId::BareJoist, inputOf(w, t, 0, kNoBar, 0, b), state);
                const double centroid = bare.bottomChordCentroid;
                for (int a = 0; a < kAngles; ++a) {
                    const JoistInput in = inputOf(w, t, a, kNoBar, 0, b);
                    state.bare = BareJoist{};
                    state.bare.nodeSpacing = tables->nodeSpacing[t][a];
                    state.bare.bottomChordCentroid = centroid;
                    state.bare.topChordRadius = 1;
                    compute(DesignStepId::Slenderness, in, state);
                    tables->bottomChordSlendernessPasses[w][t][a][b] =
                        std::isfinite(state.slenderness.bottomChord) && state.slenderness.bottomChordPasses;
                }
            }
        }
    }
    shared_ = std::move(tables);
}

void JoistSizer::buildSpanTables(const JoistSizer* sameSpan) {
    // The web bar's compression reads the span (the support shear before hardening) but not the
    // live load; shear reads both.
    DesignState state;
    if (sameSpan) {
        webBarsInCompression_ = sameSpan->webBarsInCompression_;
    } else {
        for (int t = 0; t < kThicknesses; ++t) {
            for (int a = 0; a < kAngles; ++a) {
                std::uint16_t passing = 0;
                for (int d = 0; d < kWebBars; ++d) {
                    compute(DesignStepId::BareJoist, inputOf(0, t, a, kNoBar, d, kNoBar), state);
                    // A run stops, not acceptable, at the first value it cannot write.
                    if (webBarPasses(DesignStepId::BareJoist, state))
                        passing |= std::uint16_t(1u << d);
                }
                webBarsInCompression_[t][a] = passing;
            }
        }
    }
    for (int w = 0; w < kWidths; ++w) {
        std::uint16_t passing = 0;
        for (int d = 0; d < kWebBars; ++d) {
            const JoistInput in = inputOf(w, 0, 0, kNoBar, d, kNoBar);
            compute(DesignStepId::BareJoist, in, state);
            compute(DesignStepId::Shear, in, state);
            if (webBarPasses(DesignStepId::Shear, state))
                passing |= std::uint16_t(1u << d);
        }
        webBarsOfWidth_[w] = passing;
    }
}

JoistInput JoistSizer::inputOf(int width, int thickness, int angle, int topBar, int webBar, int bottomBar) const {
    const MemberValues& members = memberValues();
    JoistInput in = base_;
    in.plateWidth = members.plateWidth[width];
    in.plateThickness = members.plateThickness[thickness];
    in.angle = members.angle[angle];
    in.topBarArea = members.topBar[topBar].area;
    in.topBarDiameter = members.topBar[topBar].diameter;
    in.diagonalBarArea = members.webBar[webBar].area;
    in.diagonalBarDiameter = members.webBar[webBar].diameter;
    in.bottomBarArea = members.bottomBar[bottomBar].area;
    in.bottomBarDiameter = members.bottomBar[bottomBar].diameter;
    return in;
}

JoistInput JoistSizer::inputOf(const SectionChoice& c) const {
    return inputOf(c.plateWidth, c.plateThickness, c.angle, c.topBar, c.diagonalBar, c.bottomBar);
}

std::uint16_t JoistSizer::webBarsOf(int width, int thickness, int angle) const {
    return validWebBars_[width][thickness] & webBarsOfWidth_[width] & webBarsInCompression_[thickness][angle] &
           shared_->slenderWebBars[thickness][angle];
}

bool JoistSizer::chordsPass(int width, int thickness, int angle, int topBar, int bottomBar,
                            std::uint8_t* verdict) const {
    // No value below reads the web bar, so its first entry stands for all of them. The steps go in
    // their order, so the cheap bare joist checks come first and the composite section is found
    // only for sections that can pass; the bare joist's chord checks read the construction load,
    // not the live load, and are the verdict kept for other live loads.
    if (verdict && *verdict == BareChordVerdicts::kFail)
        return false;
    const JoistInput in = inputOf(width, thickness, angle, topBar, 0, bottomBar);
    // Each step overwrites its own values and reads only those of the steps before it, so one
    // state serves every combination a thread designs: a fresh one each time would cost as much
    // as the cheap steps themselves.
    thread_local DesignState state;
    for (const DesignStep* step : kDesignedSteps) {
        step->compute(in, state);
        const ChordVerdict& chords = step->chords;
        const bool checksPass = !chords.checksPass || chords.checksPass(state);
        if (verdict && step->id == DesignStepId::BareJoist)
            *verdict = std::uint8_t(checksPass ? BareChordVerdicts::kPass : BareChordVerdicts::kFail);
        if (!checksPass || (chords.writable && !chords.writable(state)))
            return false;
    }
    return true;
}

double JoistSizer::chordArea(int width, int thickness, int angle, int topBar, int bottomBar) const {
    // sectionweight::chordArea's sum, its counts found once.
    const MemberValues& m = memberValues();
    return (m.plateUnits[width][thickness] + m.angleUnits[angle] + m.topBarUnits[topBar] +
            m.bottomBarUnits[bottomBar]) /
           1e5;
}

bool JoistSizer::passes(const SectionChoice& c) const {
    if (!inputsAccepted_)
        return false;
    const int w = c.plateWidth, t = c.plateThickness, a = c.angle, top = c.topBar, d = c.diagonalBar, b = c.bottomBar;
    return (webBarsOf(w, t, a) >> d & 1) && shared_->nodeSpacingPasses[t][a] &&
           shared_->topChordSlendernessPasses[t][a][top] && shared_->bottomChordSlendernessPasses[w][t][a][b] &&
           chordsPass(w, t, a, top, b);
}

double JoistSizer::weight(const SectionChoice& c) const {
    const double chords = chordArea(c.plateWidth, c.plateThickness, c.angle, c.topBar, c.bottomBar);
    if (!shared_) {
        // Refused inputs build no tables; the bare joist gives the web's share all the same.
        const JoistInput in = inputOf(c);
        return sectionweight::weightPerMetre(
            chords, sectionweight::webArea(in, computeDesign(in, DesignStepId::BareJoist).bare));
    }
    return sectionweight::weightPerMetre(chords, shared_->webArea[c.plateThickness][c.angle][c.diagonalBar]);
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
    const std::uint16_t catalogueWebBars = webBarsOfCatalogue(catalogue);
    const SpanFreeTables& tables = *shared_;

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
        for (int t : catalogue.plateThicknesses) {
            for (int a : catalogue.angles) {
                const std::uint16_t bars = webBarsOf(w, t, a) & catalogueWebBars;
                if (!tables.nodeSpacingPasses[t][a] || !bars)
                    continue;
                double lightestWeb = std::numeric_limits<double>::infinity();
                for (int d = 0; d < kWebBars; ++d) {
                    if (bars >> d & 1)
                        lightestWeb = std::min(lightestWeb, rankOf(tables.webArea[t][a][d]));
                }
                const int barCount = std::popcount(unsigned(bars));
                for (int b : catalogue.bottomBars) {
                    if (!tables.bottomChordSlendernessPasses[w][t][a][b])
                        continue;
                    for (int top : catalogue.topBars) {
                        if (!tables.topChordSlendernessPasses[t][a][top])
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

ChordOrder JoistSizer::chordOrder(const SizingCatalogue& given) const {
    ChordOrder order;
    order.tables_ = shared_;
    order.catalogue_ = given.normalized();
    if (!shared_)
        return order;
    const SizingCatalogue& catalogue = order.catalogue_;
    const std::uint16_t catalogueWebBars = webBarsOfCatalogue(catalogue);
    const SpanFreeTables& tables = *shared_;
    order.entries_.reserve(std::size_t(catalogue.plateWidths.size() * catalogue.plateThicknesses.size() *
                                       catalogue.angles.size() * catalogue.topBars.size() *
                                       catalogue.bottomBars.size()));
    // Every web bar that may still pass with some span and live load takes part in the least weight,
    // so that no section of a combination is lighter than its place in the order says.
    for (int w : catalogue.plateWidths) {
        for (int t : catalogue.plateThicknesses) {
            for (int a : catalogue.angles) {
                const std::uint16_t bars = tables.slenderWebBars[t][a] & catalogueWebBars;
                if (!tables.nodeSpacingPasses[t][a] || !bars)
                    continue;
                double lightestWeb = std::numeric_limits<double>::infinity();
                for (int d = 0; d < kWebBars; ++d) {
                    if (bars >> d & 1)
                        lightestWeb = std::min(lightestWeb, rankOf(tables.webArea[t][a][d]));
                }
                for (int b : catalogue.bottomBars) {
                    if (!tables.bottomChordSlendernessPasses[w][t][a][b])
                        continue;
                    for (int top : catalogue.topBars) {
                        if (!tables.topChordSlendernessPasses[t][a][top])
                            continue;
                        const double lowest =
                            rankOf(sectionweight::weightPerMetre(chordArea(w, t, a, top, b), lightestWeb));
                        order.entries_.push_back({lowest, Chords{w, t, a, top, b}.packed(), bars});
                    }
                }
            }
        }
    }
    std::sort(order.entries_.begin(), order.entries_.end(), [](const ChordOrder::Entry& x, const ChordOrder::Entry& y) {
        return x.lowestRank != y.lowestRank ? x.lowestRank < y.lowestRank : x.chords < y.chords;
    });
    return order;
}

std::uint8_t* JoistSizer::verdictsFor(const ChordOrder& order, BareChordVerdicts* verdicts) const {
    if (!verdicts)
        return nullptr;
    if (verdicts->tables_ != order.tables_ || !verdicts->joist_ || !differOnlyInLiveLoad(base_, *verdicts->joist_) ||
        verdicts->verdicts_.size() != order.entries_.size()) {
        verdicts->verdicts_.assign(order.entries_.size(), BareChordVerdicts::kUnknown);
        verdicts->tables_ = order.tables_;
        verdicts->joist_ = base_;
    }
    return verdicts->verdicts_.data();
}

DemandVerdicts* JoistSizer::demandVerdictsFor(const ChordOrder& order, DemandVerdicts* demanded) const {
    if (!demanded || !alsoDemanded_)
        return nullptr;
    if (demanded->tables_ != order.tables_ || demanded->demand_ != alsoDemanded_ ||
        demanded->orderSize_ != order.size() || !demanded->joist_ || !differOnlyInLiveLoad(base_, *demanded->joist_)) {
        if (demanded->budget_)
            *demanded->budget_ += qsizetype(demanded->lightest_.size() + demanded->heaviest_.size());
        *demanded = DemandVerdicts(demanded->budget_);
        demanded->tables_ = order.tables_;
        demanded->joist_ = base_;
        demanded->orderSize_ = order.size();
        demanded->demand_ = alsoDemanded_;
    }
    return demanded;
}

std::uint16_t JoistSizer::screened(const Chords& c, std::uint16_t bars) const {
    if (!alsoDemanded_ || !bars)
        return bars;
    static const std::array<double, kWebBars> areas = [] {
        std::array<double, kWebBars> a{};
        for (int d = 0; d < kWebBars; ++d)
            a[std::size_t(d)] = memberValues().webBar[std::size_t(d)].area;
        return a;
    }();
    return alsoDemanded_->screen(inputOf(c.width, c.thickness, c.angle, c.topBar, 0, c.bottomBar), bars, areas) & bars;
}

void JoistSizer::judge(DemandVerdicts::Kept& kept, const Chords& c, std::uint16_t bars) const {
    const std::uint16_t unjudged = bars & ~kept.judged;
    for (int d = 0; d < kWebBars; ++d) {
        if (!(unjudged >> d & 1))
            continue;
        const auto bit = std::uint16_t(1u << d);
        switch (alsoDemanded_->verdict(inputOf(c.width, c.thickness, c.angle, c.topBar, d, c.bottomBar))) {
        case SectionDemand::Verdict::Passes:
            kept.passing |= bit;
            break;
        case SectionDemand::Verdict::NotMade:
            kept.notMade |= bit;
            break;
        case SectionDemand::Verdict::Fails:
            break;
        }
        kept.judged |= bit;
    }
}

namespace {

// The combinations of an order that a walk from one end takes, in its order: first those the
// demand's verdicts kept, then the rest as they come, screened, and kept in turn while the budget
// lasts. Without verdicts every combination comes, screened.
class Walk {
public:
    Walk(std::vector<DemandVerdicts::Kept>* kept, qsizetype* screened, qsizetype* budget, qsizetype count, bool upwards)
        : kept_(kept), screened_(screened), budget_(budget), count_(count), upwards_(upwards) {}

    // The next combination's position, or -1 past the end. `stop(position)` ends the walk before a
    // combination not yet screened; `screen(position)` gives the web bars its screen keeps.
    template <typename Stop, typename Screen> qsizetype next(Stop stop, Screen screen, DemandVerdicts::Kept*& kept) {
        if (kept_ && taken_ < qsizetype(kept_->size())) {
            kept = &(*kept_)[std::size_t(taken_++)];
            return qsizetype(kept->position);
        }
        for (;;) {
            if (step_ == 0)
                step_ = kept_ ? *screened_ : 0;
            const qsizetype offset = step_;
            if (offset >= count_)
                return -1;
            const qsizetype position = upwards_ ? offset : count_ - 1 - offset;
            if (stop(position))
                return -1;
            ++step_;
            const std::uint16_t bars = screen(position);
            // Kept for the next walks only while every combination before it is too.
            const bool keep = kept_ && recording_ && offset == *screened_ && (!budget_ || *budget_ > 0);
            if (keep)
                *screened_ = offset + 1;
            else
                recording_ = false;
            if (!bars)
                continue;
            if (keep) {
                kept_->push_back({std::uint32_t(position), bars});
                if (budget_)
                    --*budget_;
                taken_ = qsizetype(kept_->size());
                kept = &kept_->back();
            } else {
                single_ = {std::uint32_t(position), bars};
                kept = &single_;
            }
            return position;
        }
    }

private:
    std::vector<DemandVerdicts::Kept>* kept_;
    qsizetype* screened_;
    qsizetype* budget_;
    qsizetype count_;
    bool upwards_;
    qsizetype taken_ = 0;
    qsizetype step_ = 0;
    bool recording_ = true;
    DemandVerdicts::Kept single_{};
};

} // namespace

JoistSizer::Lightest JoistSizer::lightest(const ChordOrder& order, double rankLimit, const std::atomic<bool>* cancel,
                                          BareChordVerdicts* verdicts, DemandVerdicts* demanded) const {
    Lightest result;
    if (!inputsAccepted_)
        return result;
    // An order of other tables does not know this joist's span-free checks: it is made anew.
    if (order.tables_ != shared_)
        return lightest(chordOrder(order.catalogue_), rankLimit, cancel);
    std::uint8_t* const known = verdictsFor(order, verdicts);
    DemandVerdicts* const memo = demandVerdictsFor(order, demanded);

    const SpanFreeTables& tables = *shared_;
    std::optional<Found> best;
    const qsizetype count = order.size();
    Walk walk(memo ? &memo->lightest_ : nullptr, memo ? &memo->lightestScreened_ : nullptr,
              memo ? memo->budget_ : nullptr, count, true);
    for (qsizetype walked = 0;; ++walked) {
        if (walked % kCancelStride == 0 && cancel && cancel->load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        const double limit = best ? best->rank : rankLimit;
        DemandVerdicts::Kept* kept = nullptr;
        const qsizetype i = walk.next(
            // No combination after this one holds a section lighter than its own least weight.
            [&](qsizetype position) { return order.entries_[std::size_t(position)].lowestRank > limit; },
            [&](qsizetype position) {
                const ChordOrder::Entry& entry = order.entries_[std::size_t(position)];
                return alsoDemanded_ ? screened(Chords::unpacked(entry.chords), entry.webBars) : entry.webBars;
            },
            kept);
        if (i < 0)
            break;
        const ChordOrder::Entry& entry = order.entries_[std::size_t(i)];
        if (entry.lowestRank > limit)
            break;
        const Chords c = Chords::unpacked(entry.chords);
        const std::uint16_t bars = kept->webBars & webBarsOf(c.width, c.thickness, c.angle);
        std::uint8_t* const verdict = known ? known + i : nullptr;
        // Chords that an earlier sizer of this joist found failing before the concrete sets fail
        // here too: no section of them is weighed.
        if (!bars || (verdict && *verdict == BareChordVerdicts::kFail))
            continue;
        const double chords = chordArea(c.width, c.thickness, c.angle, c.topBar, c.bottomBar);
        std::array<Found, kWebBars> found;
        int foundCount = 0;
        std::uint16_t foundBars = 0;
        for (int d = 0; d < kWebBars; ++d) {
            if (!(bars >> d & 1))
                continue;
            const double weight = sectionweight::weightPerMetre(chords, tables.webArea[c.thickness][c.angle][d]);
            if (rankOf(weight) <= limit) {
                found[foundCount++] = {
                    rankOf(weight), weight, {c.width, c.thickness, c.angle, c.topBar, d, c.bottomBar}};
                foundBars |= std::uint16_t(1u << d);
            }
        }
        if (foundCount == 0)
            continue;
        // Verdicts of the demand found for another live load spare the code checks; new ones are
        // made only for chords that pass them, the estimate costing more than the checks.
        if (alsoDemanded_ && !(foundBars & ~kept->judged) && !((kept->passing | kept->notMade) & foundBars))
            continue;
        ++result.chordsEvaluated;
        if (!chordsPass(c.width, c.thickness, c.angle, c.topBar, c.bottomBar, verdict))
            continue;
        if (alsoDemanded_)
            judge(*kept, c, foundBars);
        for (int k = 0; k < foundCount; ++k) {
            if (best && !lighter(found[k], *best))
                continue;
            const unsigned bit = 1u << found[k].choice.diagonalBar;
            if ((!alsoDemanded_ || (kept->passing & bit)) && (!choiceDemanded_ || choiceDemanded_(found[k].choice)))
                best = found[k];
            else if (kept->notMade & bit)
                result.demandNotMade = true;
        }
    }
    if (best)
        result.choice = best->choice;
    return result;
}

JoistSizer::Existence JoistSizer::anyPasses(const ChordOrder& order, const std::atomic<bool>* cancel,
                                            BareChordVerdicts* verdicts, DemandVerdicts* demanded) const {
    if (!inputsAccepted_)
        return Existence::None;
    if (order.tables_ != shared_)
        return anyPasses(chordOrder(order.catalogue_), cancel);
    std::uint8_t* const known = verdictsFor(order, verdicts);
    DemandVerdicts* const memo = demandVerdictsFor(order, demanded);
    // The heaviest combinations are the strongest, so one that passes is usually met at once.
    const qsizetype count = order.size();
    Walk walk(memo ? &memo->heaviest_ : nullptr, memo ? &memo->heaviestScreened_ : nullptr,
              memo ? memo->budget_ : nullptr, count, false);
    for (qsizetype walked = 0;; ++walked) {
        if (walked % kCancelStride == 0 && cancel && cancel->load(std::memory_order_relaxed))
            return Existence::Cancelled;
        DemandVerdicts::Kept* kept = nullptr;
        const qsizetype i = walk.next([](qsizetype) { return false; },
                                      [&](qsizetype position) {
                                          const ChordOrder::Entry& entry = order.entries_[std::size_t(position)];
                                          return alsoDemanded_ ? screened(Chords::unpacked(entry.chords), entry.webBars)
                                                               : entry.webBars;
                                      },
                                      kept);
        if (i < 0)
            break;
        const Chords c = Chords::unpacked(order.entries_[std::size_t(i)].chords);
        const std::uint16_t bars = kept->webBars & webBarsOf(c.width, c.thickness, c.angle);
        if (!bars)
            continue;
        if (alsoDemanded_ && !(bars & ~kept->judged) && !(kept->passing & bars))
            continue;
        if (!chordsPass(c.width, c.thickness, c.angle, c.topBar, c.bottomBar, known ? known + i : nullptr))
            continue;
        if (!alsoDemanded_ && !choiceDemanded_)
            return Existence::Some;
        if (alsoDemanded_)
            judge(*kept, c, bars);
        for (int d = 0; d < kWebBars; ++d) {
            const SectionChoice choice{c.width, c.thickness, c.angle, c.topBar, d, c.bottomBar};
            if ((bars >> d & 1) && (!alsoDemanded_ || (kept->passing >> d & 1)) &&
                (!choiceDemanded_ || choiceDemanded_(choice)))
                return Existence::Some;
        }
    }
    return Existence::None;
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
        // Chunks of a few combinations taken in turn even out the costly and the cheap ones.
        workers::forEach(
            useful - done, threadCount(options), 16,
            [&](qsizetype first, qsizetype last) {
                for (qsizetype i = first; i < last; ++i) {
                    const Chords c = Chords::unpacked(candidates[done + i].chords);
                    chordsPassed[i] = char(chordsPass(c.width, c.thickness, c.angle, c.topBar, c.bottomBar));
                }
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
