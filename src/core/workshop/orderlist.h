// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stocksettings.h"
#include "workshop/cutlist.h"
#include "workshop/cuttingplan.h"
#include "workshop/splices.h"

#include <QList>
#include <QString>

// A mark's piece that is longer than its stock, as it is spliced: the mark, the member, and the
// joists' plan of parts and joints (tenths of a millimetre).
struct OrderSplice {
    QString mark;
    Member member = Member::Angle;
    SplicePlan plan;
};

// One mark's share of a profile: its pieces of one member and length, for the mark's count.
struct OrderPieces {
    QString mark;
    Member member = Member::Angle;
    qint64 length = 0;
    int count = 0;
};

// What a floor takes of one profile and grade, and how it is cut: the pieces (count, total length
// in tenths of a millimetre, weight in kg), the stock length (0: cut to length from coil or
// sheet, with no plan), the plan with one entry per stock length to buy (whole stock lengths of
// splices first), the lower bound on their number and whether the plan is proven to need the
// fewest, the waste (scrap and kerf, in % of the stock bought) and the reusable offcuts.
struct ProfileOrder {
    StockKind kind = StockKind::Angle;
    QString profile;
    QString grade;
    QList<OrderPieces> pieces;
    int count = 0;
    qint64 totalLength = 0;
    double weight = 0;
    qint64 stock = 0;
    QList<StockCut> plan;
    qint64 lowerBound = 0;
    bool proven = true;
    qint64 work = 0;
    qint64 reusable = 0;
    double waste = 0;
    QList<OrderSplice> splices;
};

// A floor's order list, profile by profile: angles, plate strips, then bars, each kind in the order
// the marks first name them.
struct OrderList {
    QList<ProfileOrder> profiles;
};

// The name of what a kind is bought as, in exports: angle, plate, bar.
QString stockKindName(StockKind kind);

OrderList orderListOf(const FloorCutList& cutList, const StockSettings& settings, qint64 workBound = kCuttingWorkBound);
