// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floordocument.h"
#include "sizing/sizing.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// The work a search for the lightest few types may do before it settles for the best it has
// found: sizing searches for the lightest section that passes a whole group of marks, and
// branches of the search over which marks share a type. One that has found nothing by then goes
// on to its first assignment, for at most as much work again and the searches that assignment
// takes (one for each mark and type it may join).
inline constexpr qint64 kTypeSearchMostSizings = 5000;
inline constexpr qint64 kTypeSearchMostBranches = 10000000;

// How a floor is sized: at each mark's own joist height, or at the lightest of `heights` (cm, as
// the height field keeps them, the floor thickness shifted with the height); with `types` above
// zero, with at most that many distinct types (a section at a height) across the floor.
struct FloorSizingRequest {
    QList<double> heights;
    int types = 0;
    SizingCatalogue catalogue = SizingCatalogue::full();
    int threads = 0; // 0 lets the machine decide
    qint64 mostSizings = kTypeSearchMostSizings;
    qint64 mostBranches = kTypeSearchMostBranches;
    // Set from another thread, it ends the sizing soon after: between two marks' searches, or at
    // the type search's next branch.
    const std::atomic<bool>* cancel = nullptr;
};

// What the sizing gave one mark: a section that passes it at a height (cm) with its weight
// (kg/m) and governing check, and the mark's joist with them; or none, with the messages that say
// why, when no section passes at any height (its joist then stays as it was).
struct SizedMark {
    QString name;
    bool sized = false;
    QStringList messages;
    SizedSection section;
    double height = 0;
    FormState form;
    int type = -1; // the type's number, from 0, in the order the marks first take them
};

struct FloorSizing {
    QList<SizedMark> marks;
    FloorDocument floor;    // the floor with every sized mark's new joist
    double steel = 0;       // kg: Σ count × span × kg/m over the sized marks
    int typeCount = 0;      // distinct types taken
    bool feasible = true;   // false when no `types` types pass every sized mark
    bool proven = true;     // the result is the lightest there is, not the best within the bound
    bool cancelled = false; // stopped on request: nothing of it is to be used
    qint64 sizings = 0;     // sizing searches the type search ran
    qint64 branches = 0;    // branches it took
};

// The lightest sections of every mark, or of a few types across the floor. Marks of different
// web angles or steel grades never share a type: their joists differ in the web's geometry or in
// the steel, whatever their members.
FloorSizing sizeFloor(const FloorDocument& floor, const FloorSizingRequest& request);

// The mark's joist at another height: the floor thickness shifted by as much as the height, so
// that the slab and the build-up above the angle stay as they are.
FormState markFormAt(const FormState& form, double height);
