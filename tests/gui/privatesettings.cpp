// SPDX-License-Identifier: GPL-3.0-or-later
// Every test of the windows keeps the desktop settings (recent projects, the steel price) in a
// folder of its own, made before the program's first look at them: no test reads or changes the
// user's settings, and tests running side by side never meet in them.
#include <QTemporaryDir>

namespace {

struct PrivateSettings {
    PrivateSettings() {
        static QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    }
} privateSettings;

} // namespace
