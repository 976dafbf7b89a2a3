// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floordocument.h"
#include "model/stocksettings.h"

#include <QList>
#include <QString>

#include <optional>

// One mark of a floor as the workshop takes it: its name, how many joists of it the floor has, and
// its project's joist (the field texts, lists and settings, the bearing among them).
using WorkshopMark = FloorMark;

// What the workshop makes and buys for a floor: its marks in the floor's order and the floor-wide
// stock lengths, kerf and reusable offcut. A single project is a floor of one mark with count 1.
struct WorkshopFloor {
    QList<WorkshopMark> marks;
    StockSettings stock;
};

// A floor's marks with the stock settings of its [floor] section, those not given at their
// defaults; none, with the message naming the setting, when they do not hold together.
std::optional<WorkshopFloor> workshopFloorOf(const FloorDocument& floor, QString* message);
