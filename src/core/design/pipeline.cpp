// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/pipeline.h"

#include "design/design.h"

#include <array>
#include <cmath>

namespace {

using enum InPrintout;

// The design of a joist after the code, step by step. The elastic printout holds the steel and
// composite checks; the ultimate one needs the composite section's values for its deflection and
// strength, but its lines belong to the elastic one.
constexpr std::array<DesignStep, 8> kPipeline{{
    {DesignStepId::BareJoist,
     [](const JoistInput& in, DesignState& s) { s.bare = computeBareJoist(in); },
     [](const DesignState& s) { return isWritable(s.bare); },
     [](Design& d) { writeBareJoist(d, d.state.bare); },
     [](const JoistInput& in, const DesignState& s) { return checksOf(in, s.bare); },
     Adequacy::Section,
     [](const DesignState& s) { return s.bare.nodeSpacingBeyondLimit; },
     Written,
     Written,
     {[](const DesignState& s) { return s.bare.bottomChordPasses && s.bare.topChordPasses; },
      [](const DesignState& s) { return chordValuesWritable(s.bare); }},
     [](const DesignState& s) { return s.bare.diagonalPasses && webValuesWritable(s.bare); }},
    {DesignStepId::CompositeSection,
     [](const JoistInput& in, DesignState& s) { s.composite = computeCompositeSection(in, s.bare); },
     [](const DesignState& s) { return isWritable(s.composite); },
     [](Design& d) { writeCompositeSection(d, d.state.composite); },
     nullptr,
     Adequacy::None,
     nullptr,
     Written,
     ComputedOnly,
     {nullptr, [](const DesignState& s) { return isWritable(s.composite); }},
     nullptr},
    {DesignStepId::StressControls,
     [](const JoistInput& in, DesignState& s) { s.stresses = computeStressControls(in, s.bare, s.composite); },
     [](const DesignState& s) { return isWritable(s.stresses); },
     [](Design& d) { writeStressControls(d, d.state.stresses); },
     [](const JoistInput& in, const DesignState& s) { return checksOf(in, s.stresses); },
     Adequacy::Elastic,
     nullptr,
     Written,
     Left,
     {[](const DesignState& s) { return s.stresses.allPass(); },
      [](const DesignState& s) { return isWritable(s.stresses); }},
     nullptr},
    {DesignStepId::Slenderness,
     [](const JoistInput& in, DesignState& s) { s.slenderness = computeSlenderness(in, s.bare); },
     [](const DesignState& s) { return isWritable(s.slenderness); },
     [](Design& d) { writeSlenderness(d, d.state.slenderness); },
     [](const JoistInput& in, const DesignState& s) { return checksOf(in, s.slenderness); },
     Adequacy::Section,
     nullptr,
     Written,
     Written,
     {},
     [](const DesignState& s) { return s.slenderness.webBarPasses && std::isfinite(s.slenderness.webBar); }},
    {DesignStepId::Shear,
     [](const JoistInput& in, DesignState& s) { s.shear = computeShear(in, s.bare); },
     [](const DesignState& s) { return isWritable(s.shear); },
     [](Design& d) { writeShear(d, d.state.shear); },
     [](const JoistInput& in, const DesignState& s) { return checksOf(in, s.shear); },
     Adequacy::Section,
     nullptr,
     Written,
     Written,
     {},
     [](const DesignState& s) { return s.shear.passes && isWritable(s.shear); }},
    {DesignStepId::Deflection,
     [](const JoistInput& in, DesignState& s) { s.deflection = computeDeflection(in, s.bare, s.composite); },
     [](const DesignState& s) { return isWritable(s.deflection); },
     [](Design& d) { writeDeflection(d, d.state.deflection); },
     [](const JoistInput& in, const DesignState& s) { return checksOf(in, s.deflection); },
     Adequacy::Section,
     nullptr,
     Written,
     Written,
     {[](const DesignState& s) { return s.deflection.livePasses && s.deflection.totalPasses; },
      [](const DesignState& s) { return isWritable(s.deflection); }},
     nullptr},
    {DesignStepId::Ultimate,
     [](const JoistInput& in, DesignState& s) { s.ultimate = computeUltimate(in, s.bare, s.composite); },
     [](const DesignState& s) { return isWritable(s.ultimate); },
     [](Design& d) { writeUltimate(d, d.state.ultimate); },
     [](const JoistInput& in, const DesignState& s) { return checksOf(in, s.ultimate); },
     Adequacy::Ultimate,
     nullptr,
     Left,
     Written,
     {[](const DesignState& s) { return s.ultimate.passes; },
      [](const DesignState& s) { return isWritable(s.ultimate); }},
     nullptr},
    {DesignStepId::SlabAndTies,
     [](const JoistInput& in, DesignState& s) { s.slabAndTies = computeSlabAndTies(in, s.bare); },
     [](const DesignState& s) { return isWritable(s.slabAndTies); },
     [](Design& d) { writeSlabAndTies(d, d.state.slabAndTies); },
     nullptr,
     Adequacy::None,
     nullptr,
     Written,
     Written,
     {nullptr, [](const DesignState& s) { return isWritable(s.slabAndTies); }},
     nullptr},
}};

// Each step stands at its own place, so that a step's name finds its entry.
static_assert([] {
    // Evaluated while compiling, so a misplaced entry stops the build: with Shear (4) and
    // Deflection (5) swapped, the entry at index 4 would carry id 5 and the result would be false.
    for (std::size_t i = 0; i < kPipeline.size(); ++i)
        if (std::size_t(kPipeline[i].id) != i)
            return false;
    return true;
}());

} // namespace

// The table is static, so the span and the references from designStep stay valid for the whole
// program.
std::span<const DesignStep> designPipeline() { return kPipeline; }

// A plain index by the enumerator's value, without a bounds check, so every id passed in must have
// its entry in the table.
const DesignStep& designStep(DesignStepId id) { return kPipeline[std::size_t(id)]; }

// Returns a reference so that the caller can clear the flag in place. None has no flag of its own
// and yields sectionAdequate, which is why runDesignStep rules None out before asking.
bool& adequacyFlag(DesignState& state, Adequacy adequacy) {
    switch (adequacy) {
    case Adequacy::Elastic:
        return state.elasticAdequate;
    case Adequacy::Ultimate:
        return state.ultimateAdequate;
    case Adequacy::Section:
    case Adequacy::None:
        break;
    }
    return state.sectionAdequate;
}

// The order is compute, test, write, check, end. The printout fields of the step are not read
// here, so its lines are written whatever they say.
bool runDesignStep(Design& d, const DesignStep& step) {
    step.compute(d.input, d.state);
    if (!step.writable(d.state)) {
        // The computed values stay in the state, but no line is written and no check is looked at.
        // The adequacy flags may therefore still be true, and mean little unless notComputable is
        // read with them.
        d.state.notComputable = true;
        return false;
    }
    // Writing comes before the end-of-run test, so a step that ends the run still leaves its lines
    // and its message in the report.
    step.write(d);
    if (step.checks && step.clears != Adequacy::None) {
        // Flags are only cleared here, never set back to true. Bare joist, slenderness, shear and
        // deflection share sectionAdequate, so a failure in one must outlast a pass in the next.
        for (const UtilisationItem& check : step.checks(d.input, d.state))
            if (!check.passes)
                adequacyFlag(d.state, step.clears) = false;
    }
    // The checks have been applied by now, so a run can end out of scope with its adequacy flag
    // cleared as well.
    if (step.endsRun && step.endsRun(d.state)) {
        d.state.outOfScope = true;
        return false;
    }
    return true;
}

// Neither writable nor endsRun is consulted: later steps are computed even from values that are
// not finite or from a joist out of scope. A caller that needs usable values has to test them
// itself.
DesignState computeDesign(const JoistInput& in, DesignStepId last) {
    DesignState state;
    for (const DesignStep& step : kPipeline) {
        step.compute(in, state);
        // Compared after computing, so `last` is included: Deflection runs the first six steps and
        // leaves the ultimate, slab and tie values at their defaults.
        if (step.id == last)
            break;
    }
    return state;
}

// The result of the run is dropped here and in the functions below, so a caller learns of a stop
// only from outOfScope or notComputable in the state.
void designBareJoist(Design& d) { runDesignStep(d, designStep(DesignStepId::BareJoist)); }
void checkCompositeSection(Design& d) {
    // The stress controls read the composite section, so they are skipped when its values cannot
    // be written; state.stresses then keeps what it held before.
    if (runDesignStep(d, designStep(DesignStepId::CompositeSection)))
        runDesignStep(d, designStep(DesignStepId::StressControls));
}
// Runs the stress controls alone, on the bare and composite values already in the state. After
// checkCompositeSection has got this far, a call would write their section a second time.
void checkStressControls(Design& d) { runDesignStep(d, designStep(DesignStepId::StressControls)); }
// Slenderness and shear read only the bare joist's values besides the inputs, so they do not
// depend on the composite section having been computed.
void checkSlenderness(Design& d) { runDesignStep(d, designStep(DesignStepId::Slenderness)); }
void checkShear(Design& d) { runDesignStep(d, designStep(DesignStepId::Shear)); }
// Deflection, like the ultimate step below, needs both the bare joist and the composite section in
// the state.
void checkDeflection(Design& d) { runDesignStep(d, designStep(DesignStepId::Deflection)); }
void designUltimate(Design& d) { runDesignStep(d, designStep(DesignStepId::Ultimate)); }
// Clears no adequacy flag, as its entry declares no checks; of the earlier steps it needs only the
// bare joist.
void checkSlabAndTies(Design& d) { runDesignStep(d, designStep(DesignStepId::SlabAndTies)); }
