// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One key of a floor's own settings, the [floor] section of its file: its name, and the rule its
// value keeps (none for a free text such as the site's name).
struct FloorSettingKey {
    QString key;
    // Whether the value is accepted; null for any text.
    bool (*accepts)(QStringView value) = nullptr;
    // What the value must be, in Persian, so that "مقدار KEY بايد " + the text + " باشد" says it.
    QString acceptedText;
};

// Every key the [floor] section may hold, in the order a floor file writes them: the floor's
// name, site and engineer, the price of steel per kg, and the stock lengths, saw kerf and reusable
// offcut that the workshop's order list reads. Settings of the whole floor that a later part of the
// program reads are added to this list.
const QList<FloorSettingKey>& floorSettingKeys();
const FloorSettingKey* floorSettingKey(QStringView key);

// The floor's settings as "key" and text pairs, each key once, in the order of floorSettingKeys().
class FloorSettings {
public:
    std::optional<QString> value(QStringView key) const;
    // Sets or, with an empty text, removes the value.
    void set(const QString& key, const QString& value);
    // The keys that are set, in writing order, each with its text.
    QList<std::pair<QString, QString>> entries() const;

    // The price of steel per kg the floor gives, when it gives one.
    std::optional<double> price() const;

    bool operator==(const FloorSettings&) const = default;

private:
    QList<std::pair<QString, QString>> values_;
};
