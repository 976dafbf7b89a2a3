// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/barejoist.h"
#include "model/catalogues.h"
#include "model/joistinput.h"
#include "model/readoperations.h"
#include "sizing/barechordverdicts.h"
#include "sizing/chordorder.h"
#include "sizing/sizing.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

// The search's own working values, defined beside it.
namespace sizingsearch {
struct Candidate;
struct Found;
class Progress;
} // namespace sizingsearch

// The design run of one set of typed fields and grades, taken apart along the members each check
// reads, so that a search over the member lists can settle most sections from small tables.
//
// A section passes a run when validation accepts it and every check of every step passes with
// finite values. Each of those conditions reads only some of the six members: the cross-field
// rules read the plate width and thickness and the web bar; the web bar appears only in its
// compression and slenderness checks (with the thickness and the angle, which fix its length), in
// the shear check (with the width) and in the weight. Everything else reads the chords: plate
// width and thickness, angle, top and bottom bar. The tables hold the verdicts of the conditions
// on their own members, each computed by the design's own functions, and the chords' checks are
// run in full; a section passes exactly when all of them do.
//
// Of the tables, those of the node spacing, the slenderness checks and the web bars' weight read
// neither the span nor the live load: sizers of joists that differ in those two alone share them;
// the web bar's compression does not read the live load, nor do the bare joist's chord checks
// (BareChordVerdicts): sizers of joists that differ in the live load alone share those too.
// Lengths in cm, areas in cm², weights in kg/m.
class JoistSizer {
public:
    explicit JoistSizer(const FormState& form);
    // A sizer for `form` that takes over the tables of `like` that read neither the span nor the
    // live load, when the two joists differ in nothing else, and those that do not read the live
    // load when they differ in that alone; otherwise the same as JoistSizer(form).
    JoistSizer(const FormState& form, const JoistSizer& like);

    // False when a typed field is refused: then no section passes.
    bool inputsAccepted() const { return inputsAccepted_; }
    // The messages a run would show for those inputs.
    const QStringList& inputMessages() const { return inputMessages_; }
    // When the typed fields are accepted but no section of the member lists keeps every
    // cross-field rule: the message of the rule that stops the sections that keep the most rules
    // in their order; otherwise an empty text.
    const QString& blockingRule() const { return blockingRule_; }
    // True when this sizer and `other` share their span-free tables.
    bool sharesTablesWith(const JoistSizer& other) const { return shared_ && shared_ == other.shared_; }

    // A demand beyond the code checks that lightest() and anyPasses() hold every section to, on
    // the inputs a run of it designs with; none unless set.
    using SectionDemand = std::function<bool(const JoistInput&)>;
    void demandAlso(SectionDemand demand) { alsoDemanded_ = std::move(demand); }
    // The same for a demand on the section's list positions (such as passing another joist too).
    using ChoiceDemand = std::function<bool(const SectionChoice&)>;
    void demandAlsoOf(ChoiceDemand demand) { choiceDemanded_ = std::move(demand); }

    // The verdict of a full design run of this section: true exactly when it ends acceptable.
    bool passes(const SectionChoice& choice) const;
    // Steel weight per metre of the section, kg/m.
    double weight(const SectionChoice& choice) const;
    // The inputs a run of this section designs with.
    JoistInput inputOf(const SectionChoice& choice) const;
    // Weight and governing check of a section.
    SizedSection describe(const SectionChoice& choice) const;

    SizingResult search(const SizingOptions& options) const;

    // The catalogue's chord combinations in the order lightest() takes them.
    ChordOrder chordOrder(const SizingCatalogue& catalogue) const;

    // The lightest passing section of the order's catalogue whose weight ranks at or below
    // `rankLimit` (kg/m; sections of equal weight by list positions), as search() with a count of
    // one would give it; none when no such section passes or the search is cancelled. `verdicts`,
    // when given, keeps the bare joist's chord verdicts for the next sizer of the same joist under
    // another live load.
    struct Lightest {
        bool cancelled = false;
        std::optional<SectionChoice> choice;
        qint64 chordsEvaluated = 0; // chord combinations that went through the whole design
    };
    Lightest lightest(const ChordOrder& order, double rankLimit = std::numeric_limits<double>::infinity(),
                      const std::atomic<bool>* cancel = nullptr, BareChordVerdicts* verdicts = nullptr) const;
    // Whether any section of the order's catalogue passes.
    enum class Existence { None, Some, Cancelled };
    Existence anyPasses(const ChordOrder& order, const std::atomic<bool>* cancel = nullptr,
                        BareChordVerdicts* verdicts = nullptr) const;

    // The rank lightest() and search() order sections by: the weight, and a weight that is not a
    // number (a joist without clear height between its chords) after every other.
    static double rankOf(double weight) {
        return std::isnan(weight) ? std::numeric_limits<double>::infinity() : weight;
    }

    static constexpr int kWidths = catalogues::kPlateWidthCount;
    static constexpr int kThicknesses = catalogues::kPlateThicknessCount;
    static constexpr int kAngles = catalogues::kAngleCount;
    static constexpr int kTopBars = catalogues::kBarCount;
    static constexpr int kWebBars = catalogues::kDiagonalBarCount;
    static constexpr int kBottomBars = catalogues::kBarCount;
    // The web bars of a chord combination are held as the bits of one 16-bit mask.
    static_assert(kWebBars <= 16);

private:
    // The named parts of a search: the chord combinations that may hold passing sections (none
    // when the search is cancelled), the lightest passing sections among them, batch by batch
    // (false when cancelled), and the passing web bars of one combination.
    std::optional<std::vector<sizingsearch::Candidate>> candidatesOf(const SizingCatalogue& catalogue,
                                                                     const SizingOptions& options,
                                                                     const sizingsearch::Progress& progress,
                                                                     qint64* candidateSections) const;
    bool keepLightest(std::vector<sizingsearch::Candidate>& candidates, qsizetype wanted, const SizingOptions& options,
                      const sizingsearch::Progress& progress, qint64 settled, std::vector<sizingsearch::Found>& kept,
                      qint64* chordsEvaluated) const;
    void keepPassingWebBars(const sizingsearch::Candidate& candidate, qsizetype wanted,
                            std::vector<sizingsearch::Found>& kept) const;

    // The web bars that pass every few-member condition with these chords.
    std::uint16_t webBarsOf(int width, int thickness, int angle) const;
    JoistInput inputOf(int width, int thickness, int angle, int topBar, int webBar, int bottomBar) const;
    // `verdict`, when given, is the bare joist's chord verdict of an earlier sizer of this joist
    // under another live load, and receives this one's.
    bool chordsPass(int width, int thickness, int angle, int topBar, int bottomBar,
                    std::uint8_t* verdict = nullptr) const;
    // The verdicts' entries for `order`, started afresh unless they were found for this joist
    // under another live load; none without verdicts.
    std::uint8_t* verdictsFor(const ChordOrder& order, BareChordVerdicts* verdicts) const;
    double chordArea(int width, int thickness, int angle, int topBar, int bottomBar) const;
    void readInputs(const FormState& form);
    void buildSpanFreeTables();
    void buildValidity();
    void buildSpanTables(const JoistSizer* sameSpan);

    JoistInput base_;
    bool inputsAccepted_ = false;
    QStringList inputMessages_;
    QString blockingRule_;
    std::shared_ptr<const sizingsearch::SpanFreeTables> shared_;
    SectionDemand alsoDemanded_;
    ChoiceDemand choiceDemanded_;

    // Web bars (bit per list position) that keep every cross-field rule with a plate width and
    // thickness; that pass shear with a plate width; and that pass their compression check, with
    // writable values, with a plate thickness and an angle.
    std::array<std::array<std::uint16_t, kThicknesses>, kWidths> validWebBars_{};
    std::array<std::uint16_t, kWidths> webBarsOfWidth_{};
    std::array<std::array<std::uint16_t, kAngles>, kThicknesses> webBarsInCompression_{};
};
