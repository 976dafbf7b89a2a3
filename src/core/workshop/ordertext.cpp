// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/ordertext.h"

#include "workshop/workshoplength.h"

using namespace Qt::StringLiterals;

namespace ordertext {

// Turns order list values into Persian table cells. The two title functions name members and stock
// kinds, the number helpers turn tenths of a millimetre into centimetres or metres, and the row
// functions join these into cells that line up with the headings.
QString memberTitle(Member member) {
    switch (member) {
    case Member::Angle:
        return u"نبشي بالا"_s;
    case Member::Plate:
        return u"ورق پايين"_s;
    case Member::TopBar:
        return u"ميلگرد بالا"_s;
    case Member::BottomBar:
        return u"ميلگرد پايين"_s;
    case Member::Web:
        return u"ميلگرد قطري"_s;
    }
    // Reached only by a value outside the enumeration, which gets an empty title.
    return {};
}

QString stockKindTitle(StockKind kind) {
    switch (kind) {
    case StockKind::Angle:
        return u"نبشي"_s;
    case StockKind::Plate:
        return u"تسمه"_s;
    case StockKind::Bar:
        return u"ميلگرد"_s;
    }
    return {};
}

// Negative zero compares equal to 0, so it is replaced by plain 0 and loses its sign.
QString fixed(double value, int decimals) { return QString::number(value == 0 ? 0 : value, 'f', decimals); }
QString centimetres(qint64 tenths) { return fixed(workshoplength::centimetres(tenths), 1); }
// 120000 tenths are 1200 cm and print as 12.00.
QString metres(qint64 tenths) { return fixed(workshoplength::centimetres(tenths) / 100, 2); }

// Built once, on the first call, and shared afterwards. The order is a contract with orderRow,
// which fills its cells by position.
const QStringList& orderHeadings() {
    static const QStringList headings{u"عضو"_s,
                                      u"مقطع"_s,
                                      u"جنس"_s,
                                      u"تعداد قطعه"_s,
                                      u"طول کل (متر)"_s,
                                      u"وزن (کيلوگرم)"_s,
                                      u"طول شاخه (متر)"_s,
                                      u"تعداد شاخه"_s,
                                      u"حد پايين"_s,
                                      u"کمترين تعداد"_s,
                                      u"پرت (درصد)"_s,
                                      u"باقيمانده قابل استفاده (متر)"_s};
    return headings;
}

// Gives one cell per heading, in the same order; a column added to one must be added to the other
// at the same place.
QStringList orderRow(const ProfileOrder& order) {
    // A profile cut to length from coil or sheet has no stock lengths, bound or waste.
    const bool cut = order.stock > 0;
    // Cells that do not apply stay as empty strings instead of being dropped, so the row keeps its
    // twelve cells and later ones do not shift left.
    return {stockKindTitle(order.kind),
            order.profile,
            order.grade,
            QString::number(order.count),
            metres(order.totalLength),
            fixed(order.weight, 2),
            cut ? metres(order.stock) : u"از کلاف يا ورق"_s,
            cut ? QString::number(order.plan.size()) : QString(),
            cut ? QString::number(order.lowerBound) : QString(),
            cut ? (order.proven ? u"اثبات شده"_s : u"بهترين يافته شده"_s) : QString(),
            cut ? fixed(order.waste, 2) : QString(),
            cut ? metres(order.reusable) : QString()};
}

// Four cells: the profile, the mark with its member, the parts joined by plus signs, and the
// joints' places. There is one place fewer than there are parts.
QStringList spliceRow(const QString& profile, const OrderSplice& splice) {
    QStringList parts, at;
    for (qint64 part : splice.plan.parts)
        parts << centimetres(part);
    for (qint64 x : splice.plan.at)
        at << centimetres(x);
    return {profile, u"وصله "_s + splice.mark + u" (" + memberTitle(splice.member) + u")", parts.join(u" + "_s),
            u"محل وصله: "_s + at.join(u"، "_s)};
}

} // namespace ordertext
