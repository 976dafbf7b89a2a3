// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables/spantable.h"

#include <QString>

#include <optional>

// A span of a table at which the design itself cannot be computed (its values come out not
// finite), with the design's own reason: such a range is refused before any cell is sized, so
// that a table never reports as "no section passes" what no section could even be tried for.
struct UncomputableSpan {
    double span = 0; // m
    QString reason;
};

// The first span of the request at which a run of the project's own section, at any of its live
// loads and heights, cannot be computed; none when every span can be. Inputs that validation
// refuses are left to the table, which says why.
std::optional<UncomputableSpan> firstUncomputableSpan(const SpanTableRequest& request);
