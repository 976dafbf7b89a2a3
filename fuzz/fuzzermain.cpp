// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

// The libFuzzer entry point: every generated input goes to the target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzzOneInput(data, size); }
