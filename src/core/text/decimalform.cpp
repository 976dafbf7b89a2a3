// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/decimalform.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Breaks a double into decimal digits and an exponent, then rounds and prints from those digits,
// so no later step brings back binary rounding error. Values start in of(), may pass through
// roundedTo(), and end as text in positional(). Both of() and roundedTo() finish by trimming here,
// which keeps the digits free of trailing zeros and lets an empty digit string mean zero.
void trimTrailingZeros(QByteArray& digits) {
    while (!digits.isEmpty() && digits.back() == '0')
        digits.chop(1);
}

} // namespace

DecimalForm DecimalForm::of(double x, int significantDigits) {
    DecimalForm form;
    form.negative = std::signbit(x);
    if (x == 0 || !std::isfinite(x))
        return form;
    // Scientific notation with the requested precision gives the correctly rounded digits,
    // independent of the locale.
    char buffer[64];
    // The precision counts digits after the point, so one less than the significant digits is
    // asked for.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string_view text(buffer, result.ptr - buffer);
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.')
            form.digits.append(c);
    form.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    trimTrailingZeros(form.digits);
    return form;
}

DecimalForm DecimalForm::roundedTo(int decimals) const {
    // The digit at index i stands for 10^(exponent - i); keep indices up to exponent + decimals.
    const int kept = exponent + decimals + 1;
    // Nothing lies beyond the last kept place: 22.5 (digits 225, exponent 1) to one decimal keeps
    // 3 digits.
    if (kept >= digits.size())
        return *this;
    DecimalForm rounded = *this;
    // The first digit is more than one place below the last kept one, so even 0.09 to no decimals
    // gives zero.
    if (kept < 0) {
        rounded.digits.clear();
        return rounded;
    }
    const bool roundUp = digits[kept] >= '5';
    rounded.digits.truncate(kept);
    if (roundUp) {
        // The carry runs leftwards through nines: 9.96 to one decimal keeps "99", which becomes
        // "00".
        int i = kept - 1;
        while (i >= 0 && rounded.digits[i] == '9') {
            rounded.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++rounded.digits[i];
        } else {
            // The carry passed the first digit, or no digit was kept: "00" becomes "100" with
            // exponent 1, that is 10, and 0.5 to no decimals becomes 1.
            rounded.digits.prepend('1');
            ++rounded.exponent;
        }
    }
    trimTrailingZeros(rounded.digits);
    return rounded;
}

QString DecimalForm::positional(bool alwaysPoint) const {
    QByteArray integer;
    QByteArray fraction;
    for (int i = 0; i < digits.size(); ++i) {
        if (i <= exponent)
            integer.append(digits[i]);
        else
            fraction.append(digits[i]);
    }
    if (!digits.isEmpty()) {
        // Restores the trimmed zeros before the point: digits "12" with exponent 3 give "1200".
        for (qsizetype i = digits.size(); i <= exponent; ++i)
            integer.append('0');
        // Zeros between the point and the first digit: exponent -2 needs one, so 0.05 gives ".05".
        if (exponent < -1)
            fraction.prepend(QByteArray(-exponent - 1, '0'));
    }
    QByteArray text = integer;
    if (alwaysPoint || !fraction.isEmpty())
        text += '.' + fraction;
    return QString::fromLatin1(text);
}
