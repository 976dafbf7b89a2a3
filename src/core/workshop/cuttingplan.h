// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// One-dimensional cutting of pieces from stock lengths of one profile, all lengths in tenths of a
// millimetre. Each piece cut takes its length and one kerf; a piece that with its kerf would run
// past the stock's end is cut alone and takes the whole stock, since the saw's last cut then falls
// beyond the end. No piece may be longer than the stock: such a piece is spliced first.
struct CuttingProblem {
    qint64 stock = 0;
    qint64 kerf = 0;
    QList<qint64> pieces;
};

// One stock length of a plan: the pieces cut from it, longest first, and what is left of it.
struct StockCut {
    QList<qint64> pieces;
    qint64 offcut = 0;
};

// A plan: the stock lengths to buy, a lower bound on how many any plan needs, and whether the
// plan is proven to need the fewest (it meets the bound, or the search went through every plan
// that could need fewer). `work` counts the search's steps.
struct CuttingPlan {
    QList<StockCut> stocks;
    qint64 lowerBound = 0;
    bool proven = false;
    qint64 work = 0;
};

// The most steps the search over cutting patterns takes for one profile before it settles for the
// best plan found: a step is one choice of how many pieces of one length go into a stock length.
inline constexpr qint64 kCuttingWorkBound = 200000;
// The search runs only while the plan's stock lengths times the lengths of piece (plus one) stay
// within this, which bounds how deep it recurses; minimum slack only for plans of at most so many
// stock lengths, which bounds its time. Beyond them the plan is first fit's.
inline constexpr qsizetype kSearchDepth = 20000;
inline constexpr qsizetype kFullestStockLengths = 5000;

// Room a piece takes in a stock length, kerf included.
qint64 roomOf(qint64 piece, qint64 stock, qint64 kerf);
// The offcut of a stock length from which `pieces` are cut; never below 0.
qint64 offcutOf(const QList<qint64>& pieces, qint64 stock, qint64 kerf);

// ⌈Σ room / stock⌉, and the Martello–Toth bound L2, which is never below it.
qint64 continuousBound(const CuttingProblem& problem);
qint64 martelloTothBound(const CuttingProblem& problem);

// First-fit decreasing: each piece, longest first, into the first stock length it fits.
CuttingPlan firstFitDecreasing(const CuttingProblem& problem);

// Minimum bin slack: each stock length in turn gets the longest piece left and the pattern of the
// others that leaves the least of it, searched for at most `stepsPerStock` steps a stock length.
CuttingPlan minimumSlack(const CuttingProblem& problem, qint64 stepsPerStock = 2000);

// Branch and bound over cutting patterns from the better of first-fit decreasing and minimum slack: stock lengths are
// filled one at a time, each with the longest piece left and a pattern of the others that leaves no room for one more,
// and a branch is dropped when the stock lengths used and the L2 bound of what is left reach the best plan. Ends at the
// bound, when every branch is done, or after `workBound` steps.
CuttingPlan planCutting(const CuttingProblem& problem, qint64 workBound = kCuttingWorkBound);
