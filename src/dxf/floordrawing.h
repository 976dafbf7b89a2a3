// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shopdrawing.h"

#include "workshop/cutlist.h"
#include "workshop/workshopfloor.h"

#include <QList>
#include <QString>

// A floor's shop drawings: one for each mark that is designed (passing or not), in the floor's
// order, and its cut lists with the marks refused and left out, as the cut list has them.
struct FloorDrawings {
    QList<ShopDrawing> drawings;
    FloorCutList cutList;
};

// Each mark designed as the schedule designs it and drawn from its cut list, titled `title`.
FloorDrawings floorDrawingsOf(const WorkshopFloor& floor, const QString& title);

// The drawings one above the other, the first at the top, apart by a gap that grows with them.
QList<ShopDrawing> stacked(const QList<ShopDrawing>& drawings);
