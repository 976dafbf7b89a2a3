// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The release of PLANOX, as the build declares it ("1.0").
QString programVersion();

// What `--version` prints for `program` ("planox" or "planox-cli"): its name and release, and
// the licence under which it is given, one line each.
QString versionText(const QString& program);
