// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application's title, which names its main window and every message box that names no
// title of its own.
inline const QString kAppTitle = QStringLiteral("PLANOX");
