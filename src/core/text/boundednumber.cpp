// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/boundednumber.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Prefers fixed notation and falls back to the most precise scientific form that fits.
QString boundedNumber(double value, int decimals, int width) {
    if (!std::isfinite(value))
        return u"-"_s;
    QString fixed = QString::number(value, 'f', decimals);
    if (fixed.size() <= width)
        return fixed;
    // "1.234567e+15" has 6 decimals in 12 characters; a minus sign or three-digit exponent costs
    // one more.
    for (int precision = std::max(width - 6, 0); precision > 0; --precision) {
        QString scientific = QString::number(value, 'e', precision);
        if (scientific.size() <= width)
            return scientific;
    }
    return QString::number(value, 'e', 0);
}
