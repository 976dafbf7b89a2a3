// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What a floor's steel is bought and cut in: the stock length of the angles, the plate strips and
// the bars in m (a plate stock of 0: cut to length from coil or sheet), the saw's kerf in mm and
// the shortest offcut worth keeping for later work in m.
struct StockSettings {
    double angle = 6;
    double plate = 6;
    double bar = 12;
    double kerf = 3;
    double reuse = 1;

    bool operator==(const StockSettings&) const = default;
};

enum class StockSetting { Angle, Plate, Bar, Kerf, Reuse };
inline constexpr int kStockSettingCount = 5;

// The setting's key in a floor's [floor] section: stock.angle, stock.plate, stock.bar,
// fabrication.kerf, stock.reuse.
QString stockKey(StockSetting setting);
// Every key, in the order a floor writes them.
QStringList stockKeys();
std::optional<StockSetting> stockSettingNamed(QStringView key);

// The rules each setting keeps on its own: stock lengths from 1 to 24 m (the plate's also 0), a
// kerf from 0 to 20 mm, a reusable offcut from 0 to 24 m; every value finite.
bool isStockValueAccepted(StockSetting setting, double value);
// The value such a text holds ("6", "0.5"), when the setting's rule accepts it.
std::optional<double> stockValueOf(StockSetting setting, QStringView text);

double& valueOf(StockSettings& settings, StockSetting setting);
double valueOf(const StockSettings& settings, StockSetting setting);

// The first setting that its rule or the others refuse: a reusable offcut cannot be longer than
// the shortest stock length it would be cut from. None when all hold together.
std::optional<StockSetting> refusedSetting(const StockSettings& settings);

// What each setting accepts, in Persian, so that "مقدار X بايد " + the text + " باشد" tells a
// user what to write; and that whole message.
QString stockAcceptedText(StockSetting setting);
QString stockRefusalMessage(StockSetting setting);

// The settings as a floor writes them after its other keys: "key=value" for each that differs
// from its default, in key order.
QStringList stockLines(const StockSettings& settings);
