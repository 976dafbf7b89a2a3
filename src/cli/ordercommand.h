// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Options;

// planox-cli order PROJECT.plx|FLOOR.plxf [--stock-angle M] [--stock-plate M] [--stock-bar M]
// [--kerf MM] [--reuse M] [--csv | --json] [--output FILE]: what to buy of each profile and grade,
// with the cutting plan and the splices. The options override the floor's settings. Exit codes as
// the cut list's.
int orderCommand(const Options& options);
