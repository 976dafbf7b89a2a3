// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// All the desktop program keeps between runs outside project files, in the desktop's usual
// settings file (QSettings): the projects opened or saved last, and the steel price the span table
// was last given. Deleting that file loses nothing else.
namespace desktopsettings {

// The recent projects, the latest first.
QStringList recentProjects();
void setRecentProjects(const QStringList& paths);

// The price of steel per kg the span table was last given; none before the first.
std::optional<double> steelPrice();
void setSteelPrice(double pricePerKg);

} // namespace desktopsettings
