// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/spanreach.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "model/silentprompter.h"
#include "tables/tableaxes.h"

// Runs the project's own section through the design steps for each combination of span, live load
// and height, and stops at the first that cannot be computed. Without requested heights, the
// project's joist height is used.
std::optional<UncomputableSpan> firstUncomputableSpan(const SpanTableRequest& request) {
    const QList<double> heights = request.heights.isEmpty()
                                      ? QList<double>{tableaxes::fieldValue(request.project, Field::JoistHeight)}
                                      : request.heights;
    // Spans are outermost, so the span returned is the first in request order, not necessarily the
    // shortest.
    for (double span : request.spans)
        for (double liveLoad : request.liveLoads)
            for (double height : heights) {
                FormState form = spanTableForm(request.project, span, liveLoad, height);
                SilentPrompter prompter;
                Design design(prompter);
                // No report is opened: the steps compute and format, and nothing is written.
                if (!prepareRun(design, form))
                    continue;
                runAllSteps(design);
                if (design.state.notComputable)
                    return UncomputableSpan{span, notComputableMessage()};
            }
    // Also reached when the request has no spans or live loads, or when prepareRun refused every
    // combination.
    return std::nullopt;
}
