// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/cutlist.h"
#include "workshop/orderlist.h"

#include <QString>
#include <QStringList>

// The workshop's lists as the shop reads them in Persian, the same words and figures in the
// window's tables and in the calculation book: lengths in metres or centimetres, weights in kg.
namespace ordertext {

// The Persian name of a cut list's member and of what a profile is bought as.
QString memberTitle(Member member);
QString stockKindTitle(StockKind kind);

// A figure with its decimals, never "-0.00".
QString fixed(double value, int decimals);
QString centimetres(qint64 tenths);
QString metres(qint64 tenths);

// The order list's columns, and one profile's row under them.
const QStringList& orderHeadings();
QStringList orderRow(const ProfileOrder& order);

// A splice's row of the cutting plan: its mark and member, its parts and where they meet.
QStringList spliceRow(const QString& profile, const OrderSplice& splice);

} // namespace ordertext
