// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The only ways numbers enter report lines. Each starts with a sign slot (a space for zero and
// positive values, "-" for negative ones), uses "." as the decimal point and writes no zero
// before the point. Any finite value can be written; rounding is to nearest, halves to even.

// x rounded to a whole number: 42000 gives " 42000", -12.7 gives "-13".
QString toWholeText(double x);

// x rounded to hundredths, written without trailing zeros: 6.7068 gives " 6.71", 0.5 gives " .5".
QString toHundredthsText(double x);

// x itself to 15 significant digits, without trailing zeros: 22.5 gives " 22.5", 0.4 gives " .4".
QString toPlainText(double x);

// x rounded to tenths, halves to even, written as a plain number text: 9.3684 gives " 9.4".
QString toTenthsText(double x);
