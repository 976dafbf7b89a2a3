// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopsettings.h"

#include "model/application.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace desktopsettings {

namespace {

// Reads and writes two values in the user's settings, opening a short-lived QSettings for each
// call.
const QString kRecentProjects = u"recentProjects"_s;
const QString kSteelPrice = u"spanTable/steelPrice"_s;

// The program title serves as both organisation and application name, so changing it makes the
// program look elsewhere for its values.
QSettings settings() { return QSettings(kAppTitle, kAppTitle); }

} // namespace

QStringList recentProjects() { return settings().value(kRecentProjects).toStringList(); }

void setRecentProjects(const QStringList& paths) { settings().setValue(kRecentProjects, paths); }

std::optional<double> steelPrice() {
    bool ok = false;
    const double price = settings().value(kSteelPrice).toDouble(&ok);
    // A missing or non-numeric entry gives no price; a stored 0 is still a price.
    return ok ? std::optional<double>(price) : std::nullopt;
}

void setSteelPrice(double pricePerKg) { settings().setValue(kSteelPrice, pricePerKg); }

} // namespace desktopsettings
