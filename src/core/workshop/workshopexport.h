// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/cutlist.h"
#include "workshop/orderlist.h"

#include <QByteArray>

// The cut list and the order list as files: JSON and CSV (UTF-8, the CSV with a byte-order mark and
// CR LF line ends, so that spreadsheets read the profiles' signs) and plain text for a terminal. The
// CSV's rows go through the one record writer; the JSON nests each mark's pieces and each profile's
// plan and splices inside their records, which flat records cannot hold, so it is written here in
// the same key order and number forms.
// Lengths in cm to the tenth of a millimetre, weights in kg to the gram, waste in % to the
// hundredth; numbers with "." as the point whatever the locale.
namespace workshopexport {

QByteArray cutListJson(const FloorCutList& list);
// One row a piece, with its mark's figures beside it.
QByteArray cutListCsv(const FloorCutList& list);
QByteArray cutListText(const FloorCutList& list);

QByteArray orderJson(const OrderList& order);
// One row a profile: what to buy of it.
QByteArray orderCsv(const OrderList& order);
// What to buy, the cutting plan and the splices, profile by profile.
QByteArray orderText(const OrderList& order);

// A length in tenths of a millimetre as cm, a weight to the gram, a waste to the hundredth, each
// the shortest text that gives the rounded value back.
QString centimetresText(qint64 tenths);
QString kilogramsText(double kg);
QString percentText(double percent);

} // namespace workshopexport
