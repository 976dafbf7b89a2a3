// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

#include "model/numberreader.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The field text a typist could produce: the bytes as UTF-8 or, when the first byte is odd, as
// UTF-16 code units, so that every QChar (Persian digits, lone surrogates, NUL) is reached.
QString textOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    if (data[0] & 1) {
        QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
        std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}

// The character as the number grammar sees it: an ASCII digit, sign, point or letter, or 0.
char grammarChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x06F0 && u <= 0x06F9)
        return char('0' + (u - 0x06F0));
    if (u >= 0x0660 && u <= 0x0669)
        return char('0' + (u - 0x0660));
    if (u == 0x066B)
        return '.';
    return u > 0 && u < 128 ? char(u) : '\0';
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// An independent reading of the grammar: the longest number at the start, handed to the C
// library (the fuzz process never leaves the "C" locale).
double referenceRead(QStringView text) {
    std::string ascii;
    for (QChar c : text) {
        const char g = grammarChar(c);
        if (g == 0)
            break;
        ascii += g;
    }
    std::size_t i = ascii.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    std::string number;
    if (ascii[i] == '+' || ascii[i] == '-')
        number += ascii[i++];
    bool anyDigit = false;
    bool point = false;
    for (; i < ascii.size(); ++i) {
        if (digit(ascii[i])) {
            anyDigit = true;
        } else if (ascii[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += ascii[i];
    }
    if (!anyDigit)
        return 0;
    if (i < ascii.size() && (ascii[i] == 'e' || ascii[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < ascii.size() && (ascii[j] == '+' || ascii[j] == '-'))
            exponent += ascii[j++];
        if (j < ascii.size() && digit(ascii[j])) {
            while (j < ascii.size() && digit(ascii[j]))
                exponent += ascii[j++];
            number += exponent;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

// "##.##" or "##.#": an optional "-", the integer part without leading zero, the point, at most
// `decimals` decimals without a trailing zero.
bool fitsPattern(const QString& text, int decimals) {
    static const QRegularExpression tenths(u"^-?([1-9][0-9]*)?\\.([1-9])?$"_s);
    static const QRegularExpression hundredths(u"^-?([1-9][0-9]*)?\\.([0-9]?[1-9])?$"_s);
    return (decimals == 1 ? tenths : hundredths).match(text).hasMatch();
}

} // namespace

// Any text read as a number gives what the grammar says; a finite one shows under either pattern
// as a text of that pattern whose number is the value rounded to the pattern, and reading and
// rewriting that text again changes nothing.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textOf(data, size);
    const double x = readNumber(text);
    FUZZ_CHECK(!std::isnan(x), text);
    const double expected = referenceRead(text);
    // A number below the smallest normal double reads as zero.
    FUZZ_CHECK(x == expected || (std::fabs(expected) < DBL_MIN && x == 0), text);
    if (!std::isfinite(x))
        return 0;

    // Within a rounding step of the largest double, the 15-digit text overflows when read again;
    // such a value is refused long before at the run's range check.
    if (std::fabs(x) > 1e308)
        return 0;
    for (int decimals : {1, 2}) {
        const QString shown = formatWithPattern(x, decimals);
        const QString detail = text.left(200) + u" -> " + shown.left(200);
        FUZZ_CHECK(fitsPattern(shown, decimals), detail);
        const double v = readNumber(shown);
        FUZZ_CHECK(std::isfinite(v), detail);
        // The value moved by at most half the last decimal (x itself being judged on its
        // 15-digit form).
        const double halfStep = 0.5 * std::pow(10.0, -decimals);
        FUZZ_CHECK(std::fabs(v - x) <= halfStep * (1 + 1e-9) + std::fabs(x) * 1e-14, detail);
        // A small negative value shows as "-.", which reads back as zero and then shows as ".".
        const QString again = formatWithPattern(v, decimals);
        FUZZ_CHECK(again == shown || (shown == u"-." && again == u"."), detail);
    }
    return 0;
}
