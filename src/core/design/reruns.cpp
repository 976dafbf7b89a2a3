// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/reruns.h"

#include "design/barejoist.h"
#include "design/compositesection.h"
#include "design/deflection.h"
#include "design/design.h"
#include "design/rundesign.h"
#include "design/shear.h"
#include "design/slabties.h"
#include "design/slenderness.h"
#include "design/ultimate.h"

namespace {

// Writes the closing line of a flag that a step cleared, and sets it back; the first such line
// gives the rerun's outcome.
void closeFlag(Design& d, RunOutcome& outcome, bool& flag, const QString& text, RunOutcome failed) {
    if (!flag) {
        writeReportLine(d, text);
        flag = true;
        if (outcome == RunOutcome::Acceptable)
            outcome = failed;
    }
}

// The end of a rerun whose steps ran (`ran`) or stopped early: the closing line of each flag the
// printout reports, section first, then elastic and ultimate where the rerun reports them.
RunOutcome closeRerun(Design& d, bool ran, bool reportsElastic, bool reportsUltimate) {
    if (!ran)
        return d.state.notComputable ? RunOutcome::NotComputable : RunOutcome::OutOfScope;
    RunOutcome outcome = RunOutcome::Acceptable;
    closeFlag(d, outcome, d.state.sectionAdequate, sectionVerdictText(), RunOutcome::SectionInadequate);
    if (reportsElastic)
        closeFlag(d, outcome, d.state.elasticAdequate, elasticVerdictText(), RunOutcome::ElasticInadequate);
    if (reportsUltimate)
        closeFlag(d, outcome, d.state.ultimateAdequate, ultimatePrintVerdictText(), RunOutcome::UltimateInadequate);
    return outcome;
}

} // namespace

RunOutcome elasticRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    const bool ran = runSteps(
        d, {designBareJoist, checkCompositeSection, checkSlenderness, checkShear, checkDeflection, checkSlabAndTies});
    return closeRerun(d, ran, true, false);
}

RunOutcome fullRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    return closeRerun(d, runAllSteps(d), true, true);
}

RunOutcome ultimateRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    // Deflection and ultimate strength need the composite section of these inputs; its lines
    // belong to the elastic printout, so it is computed without them.
    const bool ran = runSteps(d, {designBareJoist, computeCompositeSilently, checkSlenderness, checkShear,
                                  checkDeflection, designUltimate, checkSlabAndTies});
    return closeRerun(d, ran, false, true);
}
