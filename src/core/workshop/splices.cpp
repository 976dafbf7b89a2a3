// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/splices.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Candidate placings are tried a centimetre apart.
constexpr qint64 kStep = 100;

// Derives the joints as running sums of the parts: 40000, 120000 and 40000 give joints at 40000
// and 160000. The last part ends at the end of the piece and adds no joint. A fault is entered for
// each joint, so faults and at can be read by the same index.
SplicePlan placed(const QList<qint64>& parts, const QList<bool>& whole) {
    SplicePlan plan;
    plan.parts = parts;
    plan.whole = whole;
    qint64 x = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        x += parts[i];
        plan.at << x;
        plan.faults << SpliceFault::None;
    }
    return plan;
}

// The remainder `first` before and `last` after `wholes` stock lengths.
SplicePlan chordPlacing(qint64 first, int wholes, qint64 stock, qint64 last) {
    QList<qint64> parts;
    QList<bool> whole;
    // A remainder of 0 adds no part, which would otherwise put a joint at the very end of the
    // piece.
    if (first > 0) {
        parts << first;
        whole << false;
    }
    for (int i = 0; i < wholes; ++i) {
        parts << stock;
        whole << true;
    }
    if (last > 0) {
        parts << last;
        whole << false;
    }
    return placed(parts, whole);
}

// Both limits belong to the quarters: with a length of 200000 and a quarter of 50500, joints may
// lie up to 50500 or from 149500 on.
bool inOuterQuarter(qint64 x, qint64 length, qint64 quarter) { return x <= quarter || x >= length - quarter; }

// A joint exactly kChordSpliceGap away is still clear, and an empty list rules nothing out.
bool clearOf(qint64 x, const QList<qint64>& avoid) {
    for (qint64 other : avoid)
        if (std::llabs(x - other) < kChordSpliceGap)
            return false;
    return true;
}

} // namespace

// Builds the candidate placings in order of preference and takes the first that keeps both rules.
// With length 200000, stock 120000 and quarter 50500, the single joint at 120000 or at 80000 falls
// in the middle, so the remainder of 80000 is halved and the joints lie at 40000 and 160000. The
// stock must be above 0, since it divides the length.
SplicePlan spliceChord(qint64 length, qint64 stock, qint64 quarter, const QList<qint64>& avoid) {
    const int wholes = int(length / stock);
    const qint64 rest = length - wholes * stock;

    // Fewest joints first: the remainder at the right end, at the left, then shared between both
    // ends, as evenly as it may be.
    QList<SplicePlan> placings{chordPlacing(0, wholes, stock, rest)};
    if (rest > 0) {
        placings << chordPlacing(rest, wholes, stock, 0);
        QList<qint64> firsts;
        for (qint64 first = kStep; first < rest; first += kStep)
            firsts << first;
        // Adds the even split, which the steps miss when half the remainder is not a multiple of
        // kStep. A remainder of 1 cannot be shared without an empty part.
        if (rest > 1)
            firsts << rest / 2;
        // Most even split first; being stable, the sort keeps the shorter left part ahead where
        // two splits are equally uneven.
        std::stable_sort(firsts.begin(), firsts.end(),
                         [&](qint64 a, qint64 b) { return std::llabs(2 * a - rest) < std::llabs(2 * b - rest); });
        for (qint64 first : firsts)
            placings << chordPlacing(first, wholes, stock, rest - first);
    }
    auto inQuarters = [&](const SplicePlan& plan) {
        return std::all_of(plan.at.begin(), plan.at.end(),
                           [&](qint64 x) { return inOuterQuarter(x, length, quarter); });
    };
    auto clear = [&](const SplicePlan& plan) {
        return std::all_of(plan.at.begin(), plan.at.end(), [&](qint64 x) { return clearOf(x, avoid); });
    };
    for (const SplicePlan& plan : placings)
        if (inQuarters(plan) && clear(plan))
            return plan;

    // Where the rules cannot all be kept, the quarters come before the distance.
    SplicePlan plan = placings.front();
    for (const SplicePlan& candidate : placings)
        if (inQuarters(candidate)) {
            plan = candidate;
            break;
        }
    // Each joint carries one fault at most, and lying outside the quarters hides being too near
    // the other chord.
    for (qsizetype i = 0; i < plan.at.size(); ++i) {
        if (!inOuterQuarter(plan.at[i], length, quarter))
            plan.faults[i] = SpliceFault::OutsideOuterQuarter;
        else if (!clearOf(plan.at[i], avoid))
            plan.faults[i] = SpliceFault::NearOtherChord;
    }
    return plan;
}

SplicePlan spliceWeb(qint64 length, int diagonals, qint64 stock, const QList<qint64>& nodes) {
    // The node k along the bar, rounded so that the parts add up to the whole.
    auto along = [&](int k) { return qRound64(double(length) * k / std::max(diagonals, 1)); };
    const qint64 diagonal = along(1);
    // The test on the number of nodes also protects the lookup of nodes[end] below.
    if (diagonals <= 0 || diagonal > stock || nodes.size() != diagonals + 1) {
        SplicePlan plan = spliceChord(length, stock, 0);
        // Replaces whatever spliceChord reported, because its joints are placed without regard to
        // the nodes.
        for (SpliceFault& fault : plan.faults)
            fault = SpliceFault::OffNode;
        return plan;
    }
    int perPart = diagonals;
    // Ends at 1 at the latest, since a single diagonal is known to fit by now. With 50 diagonals
    // of 4000 and a stock of 120000 it stops at 30, giving parts of 30 and 20 diagonals.
    while (along(perPart) > stock)
        --perPart;
    SplicePlan plan;
    for (int k = 0; k < diagonals; k += perPart) {
        const int end = std::min(k + perPart, diagonals);
        plan.parts << along(end) - along(k);
        // Never marked whole, even at full stock length, so orderListOf sends each web part
        // through the planner.
        plan.whole << false;
        if (end < diagonals) {
            // The joint is given as a place along the joist, not along the developed bar, which is
            // longer because it zigzags.
            plan.at << nodes[end];
            plan.faults << SpliceFault::None;
        }
    }
    return plan;
}
