// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// Why a splice lies where it should not: outside the outer quarters of the span where a chord's
// force is small, nearer than the least distance to the other chord's splice, or (the web bar)
// off its nodes.
enum class SpliceFault { None, OutsideOuterQuarter, NearOtherChord, OffNode };

// A piece longer than its stock, as the lengths it is made of, from the joist's left end: whole
// stock lengths used as they are and pieces cut to length, the places of the joints along the
// joist, and each joint's fault, if any. Lengths and places in tenths of a millimetre.
struct SplicePlan {
    QList<qint64> parts;
    QList<bool> whole; // per part: a stock length used as it is
    QList<qint64> at;
    QList<SpliceFault> faults;
};

// The least distance between the angle's and the plate's splices of one joist, 50 cm.
inline constexpr qint64 kChordSpliceGap = 5000;

// A chord member of `length` from stocks of `stock`, its joints within `quarter` of either end
// (the bearing and a quarter of the span) and at least kChordSpliceGap from every place in
// `avoid`: whole stock lengths and a remainder, the remainder at one end or shared between both.
// Where no such placing exists the joints go where the whole stock lengths put them, named.
SplicePlan spliceChord(qint64 length, qint64 stock, qint64 quarter, const QList<qint64>& avoid = {});

// The web bar of `diagonals` equal diagonals, developed `length`, from stocks of `stock`, jointed
// at nodes only: parts of as many whole diagonals as a stock holds. `nodes` are the nodes' places
// along the joist, 2n + 1 of them. A diagonal longer than the stock is jointed as a chord would be.
SplicePlan spliceWeb(qint64 length, int diagonals, qint64 stock, const QList<qint64>& nodes);
