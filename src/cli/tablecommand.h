// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Options;

// planox-cli table: the lightest section for every span and live load over the joist heights
// given, as an aligned table of steel per m² of floor, as CSV or as JSON; its exit code.
int tableCommand(const Options& options);
