// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The name of a joist mark on a floor's drawings and schedule ("J1", "تير-2"): 1 to 16 letters
// (Latin or Persian), digits, "-" or "_"; a zero-width non-joiner may stand between Persian letters
// and counts for nothing. Two names name the same mark when they differ only in case, in the
// Arabic and Persian forms of a letter (ي/ی, ك/ک) or of a digit, or in zero-width non-joiners.
namespace markname {

inline constexpr int kLongestName = 16;

// Whether `name` is a mark name; when it is not, why (Persian) in `problem`.
bool isValid(QStringView name, QString* problem = nullptr);

// The form in which two names that name the same mark are equal.
QString key(QStringView name);

} // namespace markname
