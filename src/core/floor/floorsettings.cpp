// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/floorsettings.h"

#include "model/stocksettings.h"
#include "model/vibrationsettings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Holds the table of keys a floor may set and the store of the texts set for them. The table's
// order rules both ways through the store: set places a new key by it, and entries walks it. The
// rules on values stand in the table as functions, which set does not call, so checking a text is
// up to the caller.
bool isPositiveNumber(QStringView value) {
    const std::optional<double> number = settingNumberOf(value);
    return number && *number > 0 && std::isfinite(*number);
}

} // namespace

const QList<FloorSettingKey>& floorSettingKeys() {
    // Built once, at the first call, and never changed, so pointers into it stay valid while the
    // program runs.
    static const QList<FloorSettingKey> keys{
        {u"name"_s, nullptr, {}},
        {u"site"_s, nullptr, {}},
        {u"engineer"_s, nullptr, {}},
        {u"price"_s, isPositiveNumber, u"عددي بزرگتر از صفر"_s},
        // What the workshop buys and cuts the floor's steel in.
        {stockKey(StockSetting::Angle), [](QStringView v) { return stockValueOf(StockSetting::Angle, v).has_value(); },
         stockAcceptedText(StockSetting::Angle)},
        {stockKey(StockSetting::Plate), [](QStringView v) { return stockValueOf(StockSetting::Plate, v).has_value(); },
         stockAcceptedText(StockSetting::Plate)},
        {stockKey(StockSetting::Bar), [](QStringView v) { return stockValueOf(StockSetting::Bar, v).has_value(); },
         stockAcceptedText(StockSetting::Bar)},
        {stockKey(StockSetting::Kerf), [](QStringView v) { return stockValueOf(StockSetting::Kerf, v).has_value(); },
         stockAcceptedText(StockSetting::Kerf)},
        {stockKey(StockSetting::Reuse), [](QStringView v) { return stockValueOf(StockSetting::Reuse, v).has_value(); },
         stockAcceptedText(StockSetting::Reuse)},
    };
    return keys;
}

// Null for an unknown key; otherwise a pointer into the shared table, which the caller does not
// own.
const FloorSettingKey* floorSettingKey(QStringView key) {
    for (const FloorSettingKey& known : floorSettingKeys())
        if (known.key == key)
            return &known;
    return nullptr;
}

// A text returned is never empty, since set removes a key rather than store an empty text.
std::optional<QString> FloorSettings::value(QStringView key) const {
    for (const auto& [name, text] : values_)
        if (name == key)
            return text;
    return std::nullopt;
}

void FloorSettings::set(const QString& key, const QString& value) {
    for (qsizetype i = 0; i < values_.size(); ++i) {
        if (values_[i].first == key) {
            // A new text for a known key is replaced in place, which keeps the order.
            if (value.isEmpty())
                values_.removeAt(i);
            else
                values_[i].second = value;
            return;
        }
    }
    if (value.isEmpty())
        return;
    // Kept in writing order, so that two floors with the same settings are equal however they were
    // given.
    auto place = [](const QString& name) {
        const QList<FloorSettingKey>& keys = floorSettingKeys();
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (keys[i].key == name)
                return i;
        // A key outside the table ranks after all those in it.
        return keys.size();
    };
    qsizetype at = 0;
    // With "name" (place 0) and "price" (place 3) stored, "engineer" (place 2) goes in at index 1.
    // Equal places are passed over, so keys outside the table keep the order they were given in.
    while (at < values_.size() && place(values_[at].first) <= place(key))
        ++at;
    values_.insert(at, {key, value});
}

QList<std::pair<QString, QString>> FloorSettings::entries() const {
    QList<std::pair<QString, QString>> ordered;
    for (const FloorSettingKey& known : floorSettingKeys())
        if (const std::optional<QString> text = value(known.key))
            ordered.append({known.key, *text});
    return ordered;
}

std::optional<double> FloorSettings::price() const {
    const std::optional<QString> text = value(u"price");
    if (!text)
        return std::nullopt;
    const std::optional<double> number = settingNumberOf(*text);
    // Tested again because the stored text may not have been checked. Written as !(x > 0), the
    // test also turns away NaN, for which every ordering comparison is false.
    if (!number || !(*number > 0) || !std::isfinite(*number))
        return std::nullopt;
    return number;
}
