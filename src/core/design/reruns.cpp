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

// Why the steps stopped before their end.
RunOutcome stopped(const Design& d) {
    return d.state.notComputable ? RunOutcome::NotComputable : RunOutcome::OutOfScope;
}

} // namespace

RunOutcome elasticRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    if (!runSteps(d, {designBareJoist, checkCompositeSection, checkSlenderness, checkShear, checkDeflection,
                      checkSlabAndTies}))
        return stopped(d);
    RunOutcome outcome = RunOutcome::Acceptable;
    closeFlag(d, outcome, d.state.sectionAdequate, sectionVerdictText(), RunOutcome::SectionInadequate);
    closeFlag(d, outcome, d.state.elasticAdequate, elasticVerdictText(), RunOutcome::ElasticInadequate);
    return outcome;
}

RunOutcome fullRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    if (!runAllSteps(d))
        return stopped(d);
    RunOutcome outcome = RunOutcome::Acceptable;
    closeFlag(d, outcome, d.state.sectionAdequate, sectionVerdictText(), RunOutcome::SectionInadequate);
    closeFlag(d, outcome, d.state.elasticAdequate, elasticVerdictText(), RunOutcome::ElasticInadequate);
    closeFlag(d, outcome, d.state.ultimateAdequate, ultimatePrintVerdictText(), RunOutcome::UltimateInadequate);
    return outcome;
}

RunOutcome ultimateRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    // Deflection and ultimate strength need the composite section of these inputs; its lines
    // belong to the elastic printout, so it is computed without them.
    if (!runSteps(d, {designBareJoist, computeCompositeSilently, checkSlenderness, checkShear, checkDeflection,
                      designUltimate, checkSlabAndTies}))
        return stopped(d);
    RunOutcome outcome = RunOutcome::Acceptable;
    closeFlag(d, outcome, d.state.sectionAdequate, sectionVerdictText(), RunOutcome::SectionInadequate);
    closeFlag(d, outcome, d.state.ultimateAdequate, ultimatePrintVerdictText(), RunOutcome::UltimateInadequate);
    return outcome;
}
