// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floorsettings.h"
#include "model/formstate.h"

#include <QList>
#include <QString>

// One joist mark of a floor: its name, how many joists of it the floor holds, and its joist as a
// project keeps it (the typed fields, the lists, the print dialog's state and every extra setting).
struct FloorMark {
    QString name;
    int count = 1;
    FormState form;

    bool operator==(const FloorMark&) const = default;
};

inline constexpr int kLargestMarkCount = 100000;
inline constexpr int kMostMarks = 1000;

// A whole floor: its own settings and its marks in the floor's order, no two of one name
// (markname::key).
struct FloorDocument {
    FloorSettings settings;
    QList<FloorMark> marks;

    // The position of the mark of that name, or -1.
    qsizetype indexOf(QStringView name) const;

    bool operator==(const FloorDocument&) const = default;
};
