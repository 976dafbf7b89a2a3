#pragma once

#include "design/barejoist.h"
#include "model/catalogues.h"
#include "model/joistinput.h"
#include "model/readoperations.h"
#include "sizing/sizing.h"

#include <QStringList>

#include <array>
#include <cstdint>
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
// finite values. Each of those conditions reads only some of the six members: the plate-width
// rules read the width (and the web bar), the plate-thickness rule the thickness; the web bar
// appears only in its compression and slenderness checks (with the thickness and the angle, which
// fix its length), in the shear check (with the width) and in the weight. Everything else reads
// the chords: plate width and thickness, angle, top and bottom bar. The tables hold the verdicts
// of the conditions on their own members, each computed by the design's own functions, and the
// chords' checks are run in full; a section passes exactly when all of them do. Lengths in cm,
// areas in cm², weights in kg/m.
class JoistSizer {
public:
    explicit JoistSizer(const FormState& form);

    // False when a typed field is refused: then no section passes.
    bool inputsAccepted() const { return inputsAccepted_; }
    // The messages a run would show for those inputs.
    const QStringList& inputMessages() const { return inputMessages_; }

    // The verdict of a full design run of this section: true exactly when it ends acceptable.
    bool passes(const SectionChoice& choice) const;
    // Steel weight per metre of the section, kg/m.
    double weight(const SectionChoice& choice) const;
    // The inputs a run of this section designs with.
    JoistInput inputOf(const SectionChoice& choice) const;
    // Weight and governing check of a section.
    SizedSection describe(const SectionChoice& choice) const;

    SizingResult search(const SizingOptions& options) const;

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

    JoistInput inputOf(int width, int thickness, int angle, int topBar, int webBar, int bottomBar) const;
    bool bottomChordSlendernessPasses(int width, int thickness, int angle, int bottomBar) const;
    bool chordsPass(int width, int thickness, int angle, int topBar, int bottomBar) const;
    double chordArea(int width, int thickness, int angle, int topBar, int bottomBar) const;
    void buildValidity(const FormState& form);
    void buildTables();

    JoistInput base_;
    bool inputsAccepted_ = false;
    QStringList inputMessages_;

    // Member values as the read operations give them.
    std::array<double, kWidths> plateWidth_{};
    std::array<double, kThicknesses> plateThickness_{};
    std::array<AngleSection, kAngles> angle_{};
    std::array<Bar, kTopBars> topBar_{};
    std::array<Bar, kWebBars> webBar_{};
    std::array<Bar, kBottomBars> bottomBar_{};

    // Validation: the width rules with the web bar, and the thickness rule.
    std::array<std::array<bool, kWebBars>, kWidths> validWidthAndBar_{};
    std::array<bool, kThicknesses> validThickness_{};
    // Web bars (bit per list position) that pass validation and shear with a plate width, and
    // that pass compression and slenderness with a plate thickness and an angle.
    std::array<std::uint16_t, kWidths> webBarsOfWidth_{};
    std::array<std::array<std::uint16_t, kAngles>, kThicknesses> webBarsOfChords_{};
    // Twice the web bar area × diagonal length / node spacing, cm², the web bars' share of the weight.
    std::array<std::array<std::array<double, kWebBars>, kAngles>, kThicknesses> webArea_{};
    // Node spacing within its limit, and the values the bottom-chord slenderness reads.
    std::array<std::array<bool, kAngles>, kThicknesses> nodeSpacingPasses_{};
    std::array<std::array<double, kAngles>, kThicknesses> nodeSpacing_{};
    std::array<std::array<std::array<double, kBottomBars>, kThicknesses>, kWidths> bottomChordCentroid_{};
    std::array<std::array<std::array<bool, kTopBars>, kAngles>, kThicknesses> topChordSlendernessPasses_{};
};
