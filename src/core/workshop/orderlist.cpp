// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/orderlist.h"

#include "workshop/workshoplength.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Turns a floor's cut list into what has to be bought. A first pass groups the pieces of all marks
// by kind, profile and grade, adds up their counts, lengths and weights, and splices those longer
// than their stock; a second pass hands each group's pieces to the cutting planner and derives
// bound, waste and reusable length from the result. Lengths are whole tenths of a millimetre
// throughout, so sums and comparisons are exact.
QString stockKindName(StockKind kind) {
    switch (kind) {
    case StockKind::Angle:
        return u"angle"_s;
    case StockKind::Plate:
        return u"plate"_s;
    case StockKind::Bar:
        return u"bar"_s;
    }
    Q_UNREACHABLE();
}

namespace {

qint64 stockOf(StockKind kind, const StockSettings& s) {
    switch (kind) {
    case StockKind::Angle:
        return workshoplength::fromMetres(s.angle);
    case StockKind::Plate:
        return workshoplength::fromMetres(s.plate);
    case StockKind::Bar:
        return workshoplength::fromMetres(s.bar);
    }
    Q_UNREACHABLE();
}

// A long piece of one mark, spliced as its member is: the chords within the outer quarters, the
// plate clear of the angle's joints, the web at its nodes.
SplicePlan spliceOf(const MarkCutList& mark, const CutPiece& piece, qint64 stock, const QList<qint64>& angleJoints) {
    const JoistAsMade& joist = mark.joist;
    if (piece.member == Member::Web) {
        QList<qint64> nodes;
        for (double x : joist.nodes())
            nodes << workshoplength::fromCentimetres(x);
        return spliceWeb(piece.length, joist.web.diagonals, stock, nodes);
    }
    // The outer zone is measured from the joist's end, so the bearing is added to the quarter of
    // the span: a bearing of 10 cm and a span of 1980 cm give 505 cm, or 50500.
    const qint64 quarter = workshoplength::fromCentimetres(joist.bearing + joist.span / 4);
    return spliceChord(piece.length, stock, quarter, piece.member == Member::Plate ? angleJoints : QList<qint64>{});
}

} // namespace

OrderList orderListOf(const FloorCutList& cutList, const StockSettings& settings, qint64 workBound) {
    OrderList order;
    const qint64 kerf = workshoplength::fromMillimetres(settings.kerf);
    const qint64 reuse = workshoplength::fromMetres(settings.reuse);
    QList<QList<qint64>> cutPieces; // per profile, the pieces for the cutting plan

    // Finds the group for a piece or appends a new one, and gives back its index. A new group is
    // appended to both lists at once, because cutPieces[i] must belong to order.profiles[i].
    auto profileFor = [&](StockKind kind, const CutPiece& piece) -> qsizetype {
        for (qsizetype i = 0; i < order.profiles.size(); ++i) {
            const ProfileOrder& p = order.profiles[i];
            if (p.kind == kind && p.profile == piece.profile && p.grade == piece.grade)
                return i;
        }
        ProfileOrder p;
        p.kind = kind;
        p.profile = piece.profile;
        p.grade = piece.grade;
        p.stock = stockOf(kind, settings);
        order.profiles << p;
        cutPieces << QList<qint64>();
        return order.profiles.size() - 1;
    };

    // The kinds form the outer loop so that the profiles come out as angles, plates and bars,
    // whatever order a mark lists its pieces in.
    for (StockKind kind : {StockKind::Angle, StockKind::Plate, StockKind::Bar}) {
        for (const MarkCutList& mark : cutList.marks) {
            QList<qint64> angleJoints;
            for (const CutPiece& angle : mark.pieces)
                if (angle.member == Member::Angle && angle.length > stockOf(StockKind::Angle, settings))
                    angleJoints = spliceOf(mark, angle, stockOf(StockKind::Angle, settings), {}).at;
            for (const CutPiece& piece : mark.pieces) {
                if (stockKindOf(piece.member) != kind)
                    continue;
                const qsizetype i = profileFor(kind, piece);
                // The reference holds for the rest of this step because only profileFor appends to
                // the list, and it has already run.
                ProfileOrder& p = order.profiles[i];
                // A piece's count is per joist, so it is multiplied by the mark's number of
                // joists.
                const int count = piece.count * mark.count;
                p.pieces << OrderPieces{mark.mark, piece.member, piece.length, count};
                p.count += count;
                p.totalLength += piece.length * count;
                p.weight += piece.weight() * count;
                // A stock of 0 means cut to length: the totals above are kept, but nothing goes to
                // the planner.
                if (p.stock == 0)
                    continue;
                if (piece.length <= p.stock) {
                    for (int c = 0; c < count; ++c)
                        cutPieces[i] << piece.length;
                    continue;
                }
                const SplicePlan splice = spliceOf(mark, piece, p.stock, angleJoints);
                p.splices << OrderSplice{mark.mark, piece.member, splice};
                // A whole stock length goes straight into the plan with no offcut; the other parts
                // join the ordinary pieces and may share a stock length with them. Four chords of
                // 15 m from 12 m stock give four finished entries and four 3 m pieces to plan.
                for (qsizetype part = 0; part < splice.parts.size(); ++part)
                    for (int c = 0; c < count; ++c) {
                        if (splice.whole[part])
                            p.plan << StockCut{{p.stock}, 0};
                        else
                            cutPieces[i] << splice.parts[part];
                    }
            }
        }
    }

    for (qsizetype i = 0; i < order.profiles.size(); ++i) {
        ProfileOrder& p = order.profiles[i];
        if (p.stock == 0)
            continue;
        // Counted before the planner's entries are appended. Each whole length uses up one stock
        // length, so it raises the lower bound by exactly one.
        const qint64 wholes = p.plan.size();
        const CuttingPlan plan = planCutting({p.stock, kerf, cutPieces[i]}, workBound);
        p.plan << plan.stocks;
        p.lowerBound = wholes + plan.lowerBound;
        p.proven = plan.proven;
        p.work = plan.work;
        for (const StockCut& cut : plan.stocks)
            if (cut.offcut >= reuse && cut.offcut > 0)
                p.reusable += cut.offcut;
        // Reusable offcuts do not count as waste: 120 m bought for 110 m of pieces with 6 m
        // reusable leaves 4 m, or 3.33 %. With nothing bought the waste stays 0, which avoids a
        // division by zero.
        const qint64 bought = p.stock * qint64(p.plan.size());
        if (bought > 0)
            p.waste = double(bought - p.totalLength - p.reusable) / double(bought) * 100;
    }
    return order;
}
