// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floorschedule.h"

#include <QByteArray>
#include <QString>

// A floor's schedule as the engineer reads it and as other programs read it, numbers with "." as
// the point whatever the locale. Lengths in m (span) and cm (spacing, height), weights in kg/m and
// kg, areas in m², steel per area in kg/m², costs in the price's currency.
namespace scheduleexport {

// The verdict's name in the exports: passes, fails, refused, outOfScope.
QString verdictName(MarkVerdict verdict);

// An aligned table, a row a mark and the totals below it, UTF-8.
QByteArray text(const FloorSchedule& schedule, const FloorSettings& floor);
// {"floor": {...}, "marks": [...], "totals": {...}}: the floor's own settings, every figure of each
// row (null where a refused mark has none) and the totals (cost and cost per m² only with a price).
QByteArray json(const FloorSchedule& schedule, const FloorSettings& floor);
// A row a mark and a totals row, UTF-8 with a byte-order mark and CR LF line ends, so that
// spreadsheets read the Persian names and checks.
QByteArray csv(const FloorSchedule& schedule);

} // namespace scheduleexport
