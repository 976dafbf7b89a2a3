// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a floor is used for, which fixes the walking force, the damping and the live load that is
// actually present while people walk on it, and the acceleration they accept.
enum class Occupancy { Office, Residence, Shopping, Outdoor };
inline constexpr int kOccupancyCount = 4;

// The settings of a project's floor-vibration estimate: the occupancy, the damping ratio as a
// fraction of critical damping, the live load present under walking in kg/m², and the floor's
// width across the joists in m, when it is known. Damping and live load follow the occupancy
// unless set otherwise.
struct VibrationSettings {
    Occupancy occupancy = Occupancy::Office;
    double damping = 0.03;
    double liveLoad = 50;
    std::optional<double> floorWidth;

    // The settings of an occupancy with nothing else set.
    static VibrationSettings of(Occupancy occupancy);
    // The same settings for another occupancy: a damping or live load that was the old
    // occupancy's default becomes the new one's, a value set on purpose stays.
    VibrationSettings withOccupancy(Occupancy to) const;

    bool operator==(const VibrationSettings&) const = default;
};

// A furnished floor with ceiling, services and light partitions: 0.03 for offices and homes,
// 0.02 for shops and restaurants, 0.01 for footbridges in the open.
double defaultDamping(Occupancy occupancy);
// The live load present while people walk, kg/m²: 50 in offices, 25 in homes, 0 elsewhere.
double defaultLiveLoad(Occupancy occupancy);

// The occupancy as an engineer reads it on screen and on paper. Inline, so that the drawing of
// the report's pages can name it without the core's code.
inline QString occupancyTitle(Occupancy occupancy) {
    switch (occupancy) {
    case Occupancy::Office:
        return QStringLiteral("اداري");
    case Occupancy::Residence:
        return QStringLiteral("مسکوني");
    case Occupancy::Shopping:
        return QStringLiteral("تجاري و رستوران");
    case Occupancy::Outdoor:
        return QStringLiteral("پل عابر پياده در فضاي باز");
    }
    return {};
}

// The occupancy's name in project files and on the command line: office, residence, shopping,
// outdoor; and the occupancy a name gives, exactly so spelled.
QString occupancyName(Occupancy occupancy);
std::optional<Occupancy> occupancyNamed(QStringView name);

// The rules each setting keeps: a damping ratio above 0 and below 1, a live load of 0 or more,
// a floor width above 0; every value finite.
bool isDampingAccepted(double damping);
bool isLiveLoadAccepted(double liveLoad);
bool isFloorWidthAccepted(double metres);

// What each setting accepts, in Persian, so that "مقدار X بايد " + the text + " باشد" tells a
// user what to write.
enum class VibrationSetting { Occupancy, Damping, LiveLoad, FloorWidth };
QString acceptedValuesText(VibrationSetting setting);

// A setting's number as files and the command line write it: digits with "." as the decimal
// point, as few as give the value back, never an exponent.
QString settingNumberText(double value);
// The number such a text holds ("0.05", "12", ".5"); none for any other text, a sign, a comma
// or an exponent included.
std::optional<double> settingNumberOf(QStringView text);
// The value a numeric setting (damping, live load, floor width) takes from such a text; none when
// the text holds no such number or the setting's rule refuses it.
std::optional<double> settingValueOf(VibrationSetting setting, QStringView text);
