// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Options;

// planox-cli cutlist PROJECT.plx|FLOOR.plxf [--csv | --json] [--output FILE]: each mark's joist as
// made and its pieces with their weights. Written with every mark passing its design: 0; written
// with a mark that does not, or refused and left out: 1, each named on standard error.
int cutListCommand(const Options& options);
