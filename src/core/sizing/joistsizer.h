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
#include <span>
#include <vector>

// The search's own working values, defined beside it.
namespace sizingsearch {
struct Candidate;
struct Chords;
struct Found;
class Progress;
} // namespace sizingsearch

// A demand beyond the code checks that a search holds every section to, on the inputs a run of
// it designs with: passed, failed, or not made (its values could not be worked out). A screen,
// cheap and read before the code checks, may rule out chords and web bars whose sections it
// fails; it never rules out a section that it would pass or could not judge.
class SectionDemand {
public:
    enum class Verdict : std::uint8_t { Passes, Fails, NotMade };
    virtual ~SectionDemand() = default;
    // Of `webBars` (bit per list position, areas in cm² by list position), those that may pass
    // with the chords of `chords`, whose own web bar is not read.
    virtual std::uint16_t screen(const JoistInput& chords, std::uint16_t webBars,
                                 std::span<const double> webBarAreas) const {
        (void)chords;
        (void)webBarAreas;
        return webBars;
    }
    virtual Verdict verdict(const JoistInput& section) const = 0;
};

// What a demand that reads neither the live load nor anything the live load changes made of the
// chord combinations of one chord order, found as the searches go, so that the sizers of one joist
// under several live loads each screen and judge a section once: from either end of the order,
// the combinations the screen kept, with their web bars and the verdicts found. Started afresh
// for any other joist, order or demand.
// What the verdicts of one span keep is bounded: `budget`, when given, counts the combinations
// that those sharing it may still keep, and once it is spent the searches screen and judge the
// rest afresh.
class DemandVerdicts {
public:
    explicit DemandVerdicts(qsizetype* budget = nullptr) : budget_(budget) {}

    // One combination by its position in the order, with web bars as bits by list position.
    struct Kept {
        std::uint32_t position;
        std::uint16_t webBars; // those the screen kept
        std::uint16_t judged = 0;
        std::uint16_t passing = 0;
        std::uint16_t notMade = 0;
    };

private:
    friend class JoistSizer;
    std::vector<Kept> lightest_; // from the lightest end, by position
    qsizetype lightestScreened_ = 0;
    std::vector<Kept> heaviest_; // from the heaviest end, by position downwards
    qsizetype heaviestScreened_ = 0;
    std::shared_ptr<const sizingsearch::SpanFreeTables> tables_;
    std::optional<JoistInput> joist_;
    qsizetype orderSize_ = -1;
    const SectionDemand* demand_ = nullptr;
    qsizetype* budget_ = nullptr;
};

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

    // A demand beyond the code checks that lightest() and anyPasses() hold every section to; none
    // unless set. It must outlive the searches.
    void demandAlso(const SectionDemand* demand) { alsoDemanded_ = demand; }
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
    ChordOrder chordOrder(const SizingCatalogue& given) const;

    // The lightest passing section of the order's catalogue whose weight ranks at or below
    // `rankLimit` (kg/m; sections of equal weight by list positions), as search() with a count of
    // one would give it; none when no such section passes or the search is cancelled. `verdicts`,
    // when given, keeps the bare joist's chord verdicts for the next sizer of the same joist under
    // another live load; `demanded`, when given, the demand's verdicts, for a demand that does not
    // read the live load. `demandNotMade`: a section that passed every code check and was weighed
    // against the best found so far got no verdict from the demand.
    struct Lightest {
        bool cancelled = false;
        std::optional<SectionChoice> choice;
        qint64 chordsEvaluated = 0; // chord combinations that went through the whole design
        bool demandNotMade = false;
    };
    Lightest lightest(const ChordOrder& order, double rankLimit = std::numeric_limits<double>::infinity(),
                      const std::atomic<bool>* cancel = nullptr, BareChordVerdicts* verdicts = nullptr,
                      DemandVerdicts* demanded = nullptr) const;
    // Whether any section of the order's catalogue passes.
    enum class Existence { None, Some, Cancelled };
    Existence anyPasses(const ChordOrder& order, const std::atomic<bool>* cancel = nullptr,
                        BareChordVerdicts* verdicts = nullptr, DemandVerdicts* demanded = nullptr) const;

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
    // The demand's verdicts' entries for `order`, started afresh unless they were found for this
    // joist under another live load with the same demand; none without verdicts.
    DemandVerdicts* demandVerdictsFor(const ChordOrder& order, DemandVerdicts* demanded) const;
    // The web bars of `bars` that the demand's screen keeps with these chords.
    std::uint16_t screened(const sizingsearch::Chords& chords, std::uint16_t bars) const;
    // The demand's verdicts on the web bars of `bars` with the chords of `kept`, found or made.
    void judge(DemandVerdicts::Kept& kept, const sizingsearch::Chords& chords, std::uint16_t bars) const;
    void readInputs(const FormState& form);
    void buildSpanFreeTables();
    void buildValidity();
    void buildSpanTables(const JoistSizer* sameSpan);

    JoistInput base_;
    bool inputsAccepted_ = false;
    QStringList inputMessages_;
    QString blockingRule_;
    std::shared_ptr<const sizingsearch::SpanFreeTables> shared_;
    const SectionDemand* alsoDemanded_ = nullptr;
    ChoiceDemand choiceDemanded_;

    // Web bars (bit per list position) that keep every cross-field rule with a plate width and
    // thickness; that pass shear with a plate width; and that pass their compression check, with
    // writable values, with a plate thickness and an angle.
    std::array<std::array<std::uint16_t, kThicknesses>, kWidths> validWebBars_{};
    std::array<std::uint16_t, kWidths> webBarsOfWidth_{};
    std::array<std::array<std::uint16_t, kAngles>, kThicknesses> webBarsInCompression_{};
};
