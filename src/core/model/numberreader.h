// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The number a text begins with: leading blanks skipped, an optional sign, digits with at most
// one decimal point, an optional exponent. A text that does not begin with a number reads as 0.
// Persian and Arabic-Indic digits and the Persian decimal separator read as their ASCII forms.
// A number too large for a double reads as an infinity of its sign; the machine's locale plays
// no part.
double readNumber(QStringView text);

// The text x shows under a field pattern: "##.##" has two decimals, "##.#" one. Halves go away
// from zero, judged on x's 15-significant-digit decimal form; no leading zero; trailing zeros of
// the decimals dropped; the point always written; "-" before a negative value.
QString formatWithPattern(double x, int decimals);
