// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numberreader.h"

#include "text/decimalform.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// ASCII form of a character the number reader understands, or 0 for any other.
char asciiOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return char(u);
    if (u >= 0x06F0 && u <= 0x06F9) // Persian digits
        return char('0' + (u - 0x06F0));
    if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic digits
        return char('0' + (u - 0x0660));
    if (u == 0x066B) // Arabic decimal separator, as a Persian keyboard types it
        return '.';
    if (u < 128)
        return char(u);
    return 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

namespace {

// The number `text` begins with, and where it ends (the index after its last character); the end
// stays 0 when the text does not begin with a number.
double scanNumber(QStringView text, qsizetype* end) {
    *end = 0;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    std::string number;
    auto peek = [&](qsizetype at) { return at < text.size() ? asciiOf(text[at]) : char(0); };

    if (peek(i) == '+' || peek(i) == '-')
        number += peek(i++);
    bool anyDigit = false;
    bool seenPoint = false;
    int significantPower = 0; // power of ten of the first non-zero digit, +1
    bool seenNonZero = false;
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    for (;; ++i) {
        const char c = peek(i);
        if (isDigit(c)) {
            anyDigit = true;
            number += c;
            if (!seenPoint) {
                if (c != '0' || seenNonZero) {
                    seenNonZero = true;
                    ++integerDigits;
                }
            } else if (!seenNonZero) {
                if (c == '0')
                    ++leadingFractionZeros;
                else
                    seenNonZero = true;
            }
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    significantPower = integerDigits > 0 ? integerDigits : -leadingFractionZeros;

    // An exponent counts only when digits follow its letter (and optional sign).
    long long exponent = 0;
    if (peek(i) == 'e' || peek(i) == 'E') {
        qsizetype j = i + 1;
        const bool negativeExponent = peek(j) == '-';
        if (peek(j) == '+' || peek(j) == '-')
            ++j;
        if (isDigit(peek(j))) {
            std::string exponentText = negativeExponent ? "e-" : "e";
            for (; isDigit(peek(j)); ++j) {
                exponentText += peek(j);
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (peek(j) - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
            number += exponentText;
            i = j;
        }
    }
    *end = i;

    const char* first = number.data();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = number.front() == '-';
        if (!seenNonZero)
            return negative ? -0.0 : 0.0;
        const bool tooLarge = significantPower + exponent > 0;
        const double magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    return value;
}

} // namespace

double readNumber(QStringView text) {
    qsizetype end = 0;
    return scanNumber(text, &end);
}

std::optional<double> readWholeNumber(QStringView text) {
    qsizetype end = 0;
    const double value = scanNumber(text, &end);
    if (end == 0)
        return std::nullopt;
    for (qsizetype i = end; i < text.size(); ++i)
        if (text[i] != u' ' && text[i] != u'\t')
            return std::nullopt;
    return value;
}

QString formatWithPattern(double x, int decimals) {
    const DecimalForm rounded = DecimalForm::of(x).roundedTo(decimals);
    QString text = rounded.positional(true);
    if (x < 0)
        text.prepend(u'-');
    return text;
}
