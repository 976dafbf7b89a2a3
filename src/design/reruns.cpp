#include "reruns.h"

#include "barejoist.h"
#include "compositesection.h"
#include "deflection.h"
#include "design.h"
#include "rundesign.h"
#include "shear.h"
#include "slabties.h"
#include "slenderness.h"
#include "ultimate.h"

namespace {

// Writes the closing line of a flag that a step cleared, and sets it back.
void closeFlag(Design& d, bool& flag, const QString& text) {
    if (!flag) {
        writeReportLine(d, text);
        flag = true;
    }
}

} // namespace

bool elasticRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return false;
    if (!runSteps(d, {designBareJoist, checkCompositeSection, checkSlenderness, checkShear, checkDeflection,
                      checkSlabAndTies}))
        return false;
    closeFlag(d, d.state.sectionAdequate, sectionVerdictText());
    closeFlag(d, d.state.elasticAdequate, elasticVerdictText());
    return true;
}

bool fullRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return false;
    if (!runAllSteps(d))
        return false;
    closeFlag(d, d.state.sectionAdequate, sectionVerdictText());
    closeFlag(d, d.state.elasticAdequate, elasticVerdictText());
    closeFlag(d, d.state.ultimateAdequate, ultimatePrintVerdictText());
    return true;
}

bool ultimateRerun(Design& d, FormState& form) {
    if (!prepareRun(d, form))
        return false;
    // Deflection and ultimate strength need the composite section of these inputs; its lines
    // belong to the elastic printout, so it is computed without them.
    if (!runSteps(d, {designBareJoist, computeCompositeSilently, checkSlenderness, checkShear, checkDeflection,
                      designUltimate, checkSlabAndTies}))
        return false;
    closeFlag(d, d.state.sectionAdequate, sectionVerdictText());
    closeFlag(d, d.state.ultimateAdequate, ultimatePrintVerdictText());
    return true;
}
