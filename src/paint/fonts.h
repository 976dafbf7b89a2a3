// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

// The faces every window asks for, best first: Tahoma or Lotus where they exist, then free faces
// that hold shaped Persian (Debian ships the Noto and DejaVu ones).
const QStringList& persianFontFamilies();

// A Persian-capable font of the given size in points.
QFont persianFont(qreal pointSize, bool bold = false, bool italic = false);

// A font for a fixed caption of Latin letters alone (a button's "RUN"): the first face of the
// list that has Latin letters (Tahoma where it exists), used on its own. The Persian font would
// load its first face, which has no Latin letters on Debian, only to hand every letter on to the
// next. Where no face of the list has Latin letters, the Persian font.
QFont latinCaptionFont(qreal pointSize, bool bold = false, bool italic = false);
