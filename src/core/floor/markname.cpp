// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/markname.h"

using namespace Qt::StringLiterals;

namespace markname {

namespace {

constexpr char16_t kZeroWidthNonJoiner = 0x200C;

bool isLatinLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// The letters of the Persian alphabet as the Arabic block holds them, with the Arabic forms of
// yeh and kaf that keyboards and old files still give.
bool isPersianLetter(char16_t c) {
    return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) || c == 0x067E || c == 0x0686 || c == 0x0698 ||
           c == 0x06A9 || c == 0x06AF || c == 0x06CC;
}

// A digit in Latin, Arabic-Indic or Persian shape, as its value; -1 for anything else.
int digitOf(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= 0x0660 && c <= 0x0669)
        return c - 0x0660;
    if (c >= 0x06F0 && c <= 0x06F9)
        return c - 0x06F0;
    return -1;
}

} // namespace

bool isValid(QStringView name, QString* problem) {
    auto refuse = [&](const QString& text) {
        if (problem)
            *problem = text;
        return false;
    };
    int length = 0;
    for (QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == kZeroWidthNonJoiner)
            continue;
        if (!isLatinLetter(c) && !isPersianLetter(c) && digitOf(c) < 0 && c != u'-' && c != u'_')
            return refuse(u"نام تير فقط حرف، رقم، - و _ ميتواند داشته باشد"_s);
        ++length;
    }
    if (length == 0)
        return refuse(u"نام تير خالي است"_s);
    if (length > kLongestName)
        return refuse(u"نام تير بيش از 16 حرف دارد"_s);
    return true;
}

QString key(QStringView name) {
    QString folded;
    folded.reserve(name.size());
    for (QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == kZeroWidthNonJoiner)
            continue;
        const int digit = digitOf(c);
        if (digit >= 0)
            folded += QChar(char16_t(u'0' + digit));
        else if (c == 0x064A || c == 0x0649)
            folded += QChar(char16_t(0x06CC));
        else if (c == 0x0643)
            folded += QChar(char16_t(0x06A9));
        else
            folded += qc;
    }
    return folded.toCaseFolded();
}

} // namespace markname
