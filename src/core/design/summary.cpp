// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/summary.h"

#include "design/pipeline.h"

#include <cmath>

QList<UtilisationItem> utilisationSummary(const JoistInput& in, const DesignState& state) {
    // A run that a step ended holds that step's checks written before it ended (the bare joist's
    // tension line comes before the node-spacing limit), and none of the later steps.
    QList<UtilisationItem> items;
    for (const DesignStep& step : designPipeline()) {
        if (step.checks)
            items << step.checks(in, state);
        if (step.endsRun && step.endsRun(state) && state.outOfScope)
            break;
    }
    return items;
}

bool ranksAbove(const UtilisationItem& a, const UtilisationItem& b) {
    if (a.estimate != b.estimate)
        return !a.estimate;
    if (a.passes != b.passes)
        return !a.passes;
    return severity(a) > severity(b);
}

qsizetype governingItem(const QList<UtilisationItem>& items) {
    qsizetype governing = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // An estimate and a passing ratio that is not a number never govern; only a strictly
        // higher rank replaces an earlier item.
        if (items[i].estimate || (items[i].passes && std::isnan(items[i].ratio)))
            continue;
        if (governing < 0 || ranksAbove(items[i], items[governing]))
            governing = i;
    }
    return governing;
}
