// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fabricationsettings.h"

#include "model/vibrationsettings.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Accepts a bearing from 0 to 100 cm, both ends included; bearingOf applies this rule to a text's
// number, so "10" gives 10 and "101" gives no value.
bool isBearingAccepted(double centimetres) {
    return std::isfinite(centimetres) && centimetres >= 0 && centimetres <= 100;
}

std::optional<double> bearingOf(QStringView text) {
    const std::optional<double> value = settingNumberOf(text);
    if (!value || !isBearingAccepted(*value))
        return std::nullopt;
    return value;
}

QString bearingAcceptedText() { return u"عددي از 0 تا 100 بر حسب سانتيمتر با نقطه اعشار (مثلا 10)"_s; }
