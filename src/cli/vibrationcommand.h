// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Options;

// planox-cli vibration PROJECT.plx [--occupancy NAME] [--damping FRACTION] [--live KG_PER_M2]
// [--floor-width METRES] [--json]: the floor-vibration estimate of the project's joist with every
// intermediate value, from the project's settings unless an option gives another, as text or as
// one JSON object on standard output. Acceptable or not decides the exit code.
int vibrationCommand(const Options& options);
