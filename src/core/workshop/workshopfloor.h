// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "workshop/stocksettings.h"

#include <QList>
#include <QString>

// One mark of a floor as the workshop takes it: its name, how many joists of it the floor has, and
// its project's joist (the field texts, lists and settings, the bearing among them).
struct WorkshopMark {
    QString name;
    int count = 1;
    FormState form;
};

// What the workshop makes and buys for a floor: its marks in the floor's order and the floor-wide
// stock lengths, kerf and reusable offcut. A single project is a floor of one mark with count 1.
struct WorkshopFloor {
    QList<WorkshopMark> marks;
    StockSettings stock;
};
