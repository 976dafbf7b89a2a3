// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stocksettings.h"

#include "model/vibrationsettings.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Defines the stock settings' keys, ranges, messages and saved lines. This array sets the order in
// which the others walk the settings: keys, lookup, checking and writing, so a new setting must be
// added here as well as in each switch. A text becomes a value through stockValueOf, which checks
// one setting alone; refusedSetting then checks a whole set together.
constexpr StockSetting kAll[kStockSettingCount] = {StockSetting::Angle, StockSetting::Plate, StockSetting::Bar,
                                                   StockSetting::Kerf, StockSetting::Reuse};

// In metres; stockAcceptedText spells the same 24 out in its messages, so both must change
// together.
constexpr double kLongestStock = 24;

} // namespace

QString stockKey(StockSetting setting) {
    switch (setting) {
    case StockSetting::Angle:
        return u"stock.angle"_s;
    case StockSetting::Plate:
        return u"stock.plate"_s;
    case StockSetting::Bar:
        return u"stock.bar"_s;
    case StockSetting::Kerf:
        return u"fabrication.kerf"_s;
    case StockSetting::Reuse:
        return u"stock.reuse"_s;
    }
    Q_UNREACHABLE();
}

QStringList stockKeys() {
    QStringList keys;
    for (StockSetting setting : kAll)
        keys << stockKey(setting);
    return keys;
}

// Matches the whole key, case included; an unknown key gives no setting.
std::optional<StockSetting> stockSettingNamed(QStringView key) {
    for (StockSetting setting : kAll)
        if (key == stockKey(setting))
            return setting;
    return std::nullopt;
}

bool isStockValueAccepted(StockSetting setting, double value) {
    if (!std::isfinite(value))
        return false;
    switch (setting) {
    case StockSetting::Angle:
    case StockSetting::Bar:
        return value >= 1 && value <= kLongestStock;
    case StockSetting::Plate:
        // 0 stands for plate cut from coil or sheet, so lengths between 0 and 1, such as 0.5, are
        // still refused.
        return value == 0 || (value >= 1 && value <= kLongestStock);
    case StockSetting::Kerf:
        return value >= 0 && value <= 20;
    case StockSetting::Reuse:
        // Only the outer limit; refusedSetting compares the offcut with the actual stock lengths.
        return value >= 0 && value <= kLongestStock;
    }
    Q_UNREACHABLE();
}

std::optional<double> stockValueOf(StockSetting setting, QStringView text) {
    const std::optional<double> value = settingNumberOf(text);
    if (!value || !isStockValueAccepted(setting, *value))
        return std::nullopt;
    return value;
}

double& valueOf(StockSettings& s, StockSetting setting) {
    switch (setting) {
    case StockSetting::Angle:
        return s.angle;
    case StockSetting::Plate:
        return s.plate;
    case StockSetting::Bar:
        return s.bar;
    case StockSetting::Kerf:
        return s.kerf;
    case StockSetting::Reuse:
        return s.reuse;
    }
    Q_UNREACHABLE();
}

// The cast lets both overloads share one switch; the other overload only selects a member, and the
// result here is a copy, so nothing is written to the const settings.
double valueOf(const StockSettings& s, StockSetting setting) { return valueOf(const_cast<StockSettings&>(s), setting); }

std::optional<StockSetting> refusedSetting(const StockSettings& s) {
    // Each setting's own rule comes first, so the comparison below works on finite values within
    // their ranges.
    for (StockSetting setting : kAll)
        if (!isStockValueAccepted(setting, valueOf(s, setting)))
            return setting;
    double shortest = std::min(s.angle, s.bar);
    // A plate stock of 0 is no length; counting it would make the shortest 0 and refuse any offcut
    // above 0.
    if (s.plate > 0)
        shortest = std::min(shortest, s.plate);
    // With angle 6, plate 0 and bar 12 the shortest is 6: an offcut of 6 passes and 7 is refused.
    if (s.reuse > shortest)
        return StockSetting::Reuse;
    return std::nullopt;
}

QString stockAcceptedText(StockSetting setting) {
    switch (setting) {
    case StockSetting::Angle:
    case StockSetting::Bar:
        return u"عددي از 1 تا 24 بر حسب متر با نقطه اعشار (مثلا 6)"_s;
    case StockSetting::Plate:
        return u"0 (بريدن از کلاف يا ورق) يا عددي از 1 تا 24 بر حسب متر با نقطه اعشار (مثلا 6)"_s;
    case StockSetting::Kerf:
        return u"عددي از 0 تا 20 بر حسب ميليمتر با نقطه اعشار (مثلا 3)"_s;
    case StockSetting::Reuse:
        return u"عددي از 0 تا کوتاهترين طول شاخه بر حسب متر با نقطه اعشار (مثلا 1)"_s;
    }
    Q_UNREACHABLE();
}

QString stockRefusalMessage(StockSetting setting) {
    return u"مقدار "_s + stockKey(setting) + u" بايد " + stockAcceptedText(setting) + u" باشد";
}

QStringList stockLines(const StockSettings& s) {
    const StockSettings defaults;
    QStringList lines;
    for (StockSetting setting : kAll)
        if (valueOf(s, setting) != valueOf(defaults, setting))
            lines << stockKey(setting) + u'=' + settingNumberText(valueOf(s, setting));
    return lines;
}
