// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/vibrationsettings.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

// Holds the defaults, rules and text forms of the floor-vibration settings. An occupancy supplies
// the default damping and live load, and withOccupancy compares against those same defaults to
// tell followed values from set ones. Text goes through settingNumberOf for its form and then
// through the setting's own rule in settingValueOf, while settingNumberText writes numbers back in
// that form.
VibrationSettings VibrationSettings::of(Occupancy occupancy) {
    VibrationSettings settings;
    settings.occupancy = occupancy;
    settings.damping = defaultDamping(occupancy);
    settings.liveLoad = defaultLiveLoad(occupancy);
    return settings;
}

VibrationSettings VibrationSettings::withOccupancy(Occupancy to) const {
    VibrationSettings settings = *this;
    settings.occupancy = to;
    // Exact comparison is enough, as a default is copied and not computed. From Office to
    // Residence a live load of 50 becomes 25, while 40 stays; a 50 typed by hand counts as the
    // default too.
    if (damping == defaultDamping(occupancy))
        settings.damping = defaultDamping(to);
    if (liveLoad == defaultLiveLoad(occupancy))
        settings.liveLoad = defaultLiveLoad(to);
    return settings;
}

double defaultDamping(Occupancy occupancy) {
    switch (occupancy) {
    case Occupancy::Office:
    case Occupancy::Residence:
        return 0.03;
    case Occupancy::Shopping:
        return 0.02;
    case Occupancy::Outdoor:
        return 0.01;
    }
    // Reaching this point is undefined behaviour, so a new Occupancy needs its own case above.
    Q_UNREACHABLE();
}

double defaultLiveLoad(Occupancy occupancy) {
    switch (occupancy) {
    case Occupancy::Office:
        return 50;
    case Occupancy::Residence:
        return 25;
    case Occupancy::Shopping:
    case Occupancy::Outdoor:
        return 0;
    }
    Q_UNREACHABLE();
}

QString occupancyName(Occupancy occupancy) {
    switch (occupancy) {
    case Occupancy::Office:
        return u"office"_s;
    case Occupancy::Residence:
        return u"residence"_s;
    case Occupancy::Shopping:
        return u"shopping"_s;
    case Occupancy::Outdoor:
        return u"outdoor"_s;
    }
    Q_UNREACHABLE();
}

std::optional<Occupancy> occupancyNamed(QStringView name) {
    // The cast relies on the enumerators running from 0 without gaps and on kOccupancyCount
    // matching them.
    for (int i = 0; i < kOccupancyCount; ++i)
        if (name == occupancyName(static_cast<Occupancy>(i)))
            return static_cast<Occupancy>(i);
    return std::nullopt;
}

// Both bounds are excluded: 0 and 1 are refused.
bool isDampingAccepted(double damping) { return std::isfinite(damping) && damping > 0 && damping < 1; }
bool isLiveLoadAccepted(double liveLoad) { return std::isfinite(liveLoad) && liveLoad >= 0; }
bool isFloorWidthAccepted(double metres) { return std::isfinite(metres) && metres > 0; }

QString acceptedValuesText(VibrationSetting setting) {
    switch (setting) {
    case VibrationSetting::Occupancy:
        return u"يکي از office، residence، shopping يا outdoor"_s;
    case VibrationSetting::Damping:
        return u"کسري بزرگتر از 0 و کوچکتر از 1 با نقطه اعشار (مثلا 0.03)"_s;
    case VibrationSetting::LiveLoad:
        return u"عددي برابر يا بزرگتر از 0 بر حسب کيلوگرم بر متر مربع با نقطه اعشار (مثلا 50)"_s;
    case VibrationSetting::FloorWidth:
        return u"عددي بزرگتر از 0 بر حسب متر با نقطه اعشار (مثلا 6.5)"_s;
    }
    Q_UNREACHABLE();
}

QString settingNumberText(double value) {
    // A zero below zero would be written with its sign, which no reader takes.
    if (value == 0)
        value = 0;
    // The 'f' format rules out an exponent, and the shortest precision gives the fewest digits
    // that read back as the same double: 0.03 is written "0.03".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> settingValueOf(VibrationSetting setting, QStringView text) {
    const std::optional<double> value = settingNumberOf(text);
    if (!value)
        return std::nullopt;
    bool accepted = false;
    switch (setting) {
    case VibrationSetting::Damping:
        accepted = isDampingAccepted(*value);
        break;
    case VibrationSetting::LiveLoad:
        accepted = isLiveLoadAccepted(*value);
        break;
    case VibrationSetting::FloorWidth:
        accepted = isFloorWidthAccepted(*value);
        break;
    // An occupancy is a name and not a number, so it stays unaccepted here; occupancyNamed reads
    // it.
    case VibrationSetting::Occupancy:
        break;
    }
    return accepted ? value : std::nullopt;
}

std::optional<double> settingNumberOf(QStringView text) {
    static const QRegularExpression plain(u"^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"_s);
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    // Text that fits the pattern can still fail, as when its digits run beyond the range of a
    // double.
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}
