// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

// The faces every window asks for, best first: Tahoma or Lotus where they exist, then free faces
// that hold shaped Persian (Debian ships the Noto and DejaVu ones).
const QStringList& persianFontFamilies();

// A Persian-capable font of the given size in points.
QFont persianFont(qreal pointSize, bool bold = false, bool italic = false);
