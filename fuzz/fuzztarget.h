// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// One input for a fuzz target. Each target's source defines it; the libFuzzer entry and the
// replay program call it. It returns 0, or ends the process when a property breaks, so that
// libFuzzer keeps the input and a replay of it fails.
int fuzzOneInput(const std::uint8_t* data, std::size_t size);

// Ends the process with what broke and, where it helps, the text that broke it.
[[noreturn]] void fuzzFailure(const char* property, const char* file, int line, const QString& detail);

#define FUZZ_CHECK(property, detail) ((property) ? void(0) : fuzzFailure(#property, __FILE__, __LINE__, (detail)))
