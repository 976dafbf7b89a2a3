// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A finite double as a decimal: the magnitude's significant digits and the power of ten of the
// first one, so that |x| = 0.d1d2d3... × 10^(exponent + 1). Zero has no digits.
struct DecimalForm {
    bool negative = false;
    QByteArray digits; // '0'..'9', no trailing zeros
    int exponent = 0;

    // x rounded to 15 significant digits, the form in which a typed number or a plain number text
    // is judged and written.
    static DecimalForm of(double x, int significantDigits = 15);

    // Rounds to `decimals` places after the point, halves away from zero.
    DecimalForm roundedTo(int decimals) const;

    bool isZero() const { return digits.isEmpty(); }

    // Integer part without leading zeros (empty for zero), "." when there are decimals or always
    // is set, then the decimals. No sign.
    QString positional(bool alwaysPoint) const;
};
