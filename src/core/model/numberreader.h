// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The number a text begins with: leading blanks skipped, an optional sign, digits with at most
// one decimal point, an optional exponent. A text that does not begin with a number reads as 0.
// Persian and Arabic-Indic digits and the Persian decimal separator read as their ASCII forms.
// A number too large for a double reads as an infinity of its sign; the machine's locale plays
// no part.
double readNumber(QStringView text);

// The number a whole text holds in the same syntax, with nothing but blanks around it: how the
// command line reads every numeric option, so that "1e3", "۲۰۰" and "٢٠٠" mean there what they
// mean in a field. None for a text that holds anything else; a number too large for a double is
// an infinity, which the caller refuses as it must.
std::optional<double> readWholeNumber(QStringView text);

// The text x shows under a field pattern: "##.##" has two decimals, "##.#" one. Halves go away
// from zero, judged on x's 15-significant-digit decimal form; no leading zero; trailing zeros of
// the decimals dropped; the point always written; "-" before a negative value.
QString formatWithPattern(double x, int decimals);
