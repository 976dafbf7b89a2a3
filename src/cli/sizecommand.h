// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Options;

// planox-cli size PROJECT.plx [--top N] [--json]: the N lightest sections of the member lists
// that pass every check for the project's typed fields and grades, as a table or as JSON on
// standard output, each row written as soon as it is found.
int sizeCommand(const Options& options);
