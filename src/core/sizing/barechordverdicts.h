// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/joistinput.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sizingsearch {
struct SpanFreeTables;
}

// The verdicts of the bare joist's chord checks (the bottom chord's tension and the top chord's
// compression before the concrete sets) for the combinations of one chord order, found as the
// searches go. Neither check reads the live load or the web bar, so the sizers of joists that
// differ in the live load alone share them; a sizer of any other joist starts them afresh.
class BareChordVerdicts {
private:
    friend class JoistSizer;
    enum Verdict : std::uint8_t { kUnknown, kFail, kPass };
    std::vector<std::uint8_t> verdicts_; // by position in the order
    std::shared_ptr<const sizingsearch::SpanFreeTables> tables_;
    std::optional<JoistInput> joist_; // the joist they were found for; its live load stands for any
};
