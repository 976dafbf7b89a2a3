// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/summary.h"

#include <cmath>

QList<UtilisationItem> utilisationSummary(const JoistInput& in, const DesignState& state) {
    // The tension line comes before the node-spacing limit, so even a run stopped there shows it.
    QList<UtilisationItem> items = checksOf(in, state.bare);
    if (state.outOfScope)
        return items;
    items << checksOf(in, state.stresses) << checksOf(in, state.slenderness) << checksOf(in, state.shear)
          << checksOf(in, state.deflection) << checksOf(in, state.ultimate);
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
