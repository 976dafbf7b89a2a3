// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/reruns.h"

#include "design/design.h"
#include "design/pipeline.h"
#include "design/rundesign.h"

#include <algorithm>
#include <array>

namespace {

// A rerun of the printout's parts: each step as the part that does most with it, then the closing
// line of each flag that a written step may clear and one did, section first, then elastic and
// ultimate. The first such line gives the outcome.
RunOutcome rerun(Design& d, FormState& form, bool elastic, bool ultimate) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    std::array<bool, 4> reported{};
    for (const DesignStep& step : designPipeline()) {
        const InPrintout way = std::min(elastic ? step.elasticPrintout : InPrintout::Left,
                                        ultimate ? step.ultimatePrintout : InPrintout::Left);
        if (way == InPrintout::Left)
            continue;
        if (way == InPrintout::ComputedOnly) {
            step.compute(d.input, d.state);
            continue;
        }
        reported[std::size_t(step.clears)] = true;
        if (!runDesignStep(d, step))
            return d.state.notComputable ? RunOutcome::NotComputable : RunOutcome::OutOfScope;
    }
    RunOutcome outcome = RunOutcome::Acceptable;
    for (Adequacy adequacy : {Adequacy::Section, Adequacy::Elastic, Adequacy::Ultimate}) {
        bool& flag = adequacyFlag(d.state, adequacy);
        if (!reported[std::size_t(adequacy)] || flag)
            continue;
        writeReportLine(d, verdictText(adequacy, true));
        flag = true;
        if (outcome == RunOutcome::Acceptable)
            outcome = inadequate(adequacy);
    }
    return outcome;
}

} // namespace

RunOutcome elasticRerun(Design& d, FormState& form) { return rerun(d, form, true, false); }

RunOutcome fullRerun(Design& d, FormState& form) { return rerun(d, form, true, true); }

RunOutcome ultimateRerun(Design& d, FormState& form) { return rerun(d, form, false, true); }
