// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How a project's joist is made in the workshop: the bearing in cm, the length by which the joist
// runs onto each support beyond the clear span. 0 suits those who enter the whole length as the
// span.
struct FabricationSettings {
    double bearing = 10;

    bool operator==(const FabricationSettings&) const = default;
};

// The project key of the bearing, and its rule: from 0 to 100 cm, finite.
inline const QString kBearingKey = QStringLiteral("fabrication.bearing");
bool isBearingAccepted(double centimetres);

// The bearing such a text holds ("10", "12.5"), when its rule accepts it.
std::optional<double> bearingOf(QStringView text);

// What the bearing accepts, in Persian, so that "مقدار X بايد " + the text + " باشد" tells a user
// what to write.
QString bearingAcceptedText();
