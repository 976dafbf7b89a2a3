// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/numbertext.h"

#include "text/decimalform.h"

#include <charconv>
#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Rounds a double to the wanted precision, builds the text of its magnitude, and puts the sign
// slot in front last. The sign is passed separately because the digits are made from the absolute
// value. Hundredths and tenths fall back to toWholeText when scaling makes the number too large.
QString withSignSlot(bool negative, const QString& magnitude) { return (negative ? u'-' : u' ') + magnitude; }

// An integral double written out in full.
QString integralDigits(double integral) {
    const double magnitude = std::fabs(integral);
    // Below 2^63 the cast to a 64-bit integer is exact; larger values go through to_chars, whose
    // longest result, 309 digits, fits the buffer.
    if (magnitude < 0x1p63)
        return QString::number(static_cast<std::int64_t>(magnitude));
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString toWholeText(double x) {
    const double rounded = std::nearbyint(x); // the default rounding mode: halves to even
    // The sign comes from the rounded value, so -0.4 gives " 0" and not "-0".
    return withSignSlot(rounded < 0, integralDigits(rounded));
}

QString toHundredthsText(double x) {
    const double scaled = std::nearbyint(x * 100);
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 0x1p63) // beyond hundredths anyway
        return toWholeText(x);
    const auto hundredths = static_cast<std::int64_t>(std::fabs(scaled));
    // The integer part stays empty below 1, so that 0.5 starts with its point.
    QString text = hundredths >= 100 ? QString::number(hundredths / 100) : QString();
    const int fraction = int(hundredths % 100);
    if (fraction != 0) {
        // The tenths digit is written even when it is 0: 5 hundredths give ".05", while 50 give
        // ".5".
        text += u'.' + QString::number(fraction / 10);
        if (fraction % 10 != 0)
            text += QString::number(fraction % 10);
    }
    // Neither part was written, as for 0.001, which rounds to no hundredths.
    if (text.isEmpty())
        text = u"0"_s;
    return withSignSlot(scaled < 0, text);
}

QString toPlainText(double x) {
    const DecimalForm form = DecimalForm::of(x);
    if (form.isZero())
        return u" 0"_s;
    return withSignSlot(x < 0, form.positional(false));
}

QString toTenthsText(double x) {
    const double tenths = std::nearbyint(x * 10);
    // Multiplying by ten can overflow for a huge finite x; such a value has no tenths to lose.
    if (!std::isfinite(tenths))
        return toWholeText(x);
    return toPlainText(tenths / 10);
}
