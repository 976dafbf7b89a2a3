// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/deflection.h"

#include "design/constants.h"
#include "design/design.h"
#include "text/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

using namespace design;

// Computes the mid-span deflections under uniform load, compares them with limits taken from the
// span and writes both verdicts. computeDeflection needs the inertias of the bare joist and of the
// composite section, so those two steps come first. checksOf and writeDeflection use the verdicts
// stored in the result and share the label constants, which keeps the summary and the report in
// the same words.
Deflection computeDeflection(const JoistInput& in, const BareJoist& bare, const CompositeSection& composite) {
    Deflection r;
    const double L4 = fourthPower(in.span), s = in.spacing;
    // 5·w·L⁴/(384·E·I): the construction load on the bare joist, the rest of the service load and
    // the live load on the composite section.
    r.deflectionBefore = L4 * (5.0 / 384 * in.constructionLoad / 10000 * s) / steelModulus / bare.steelInertia;
    r.deflectionAfter = L4 * ((in.deadLoad + in.liveLoad - in.constructionLoad) * (5.0 / 384) / 10000 * s) /
                        steelModulus / composite.compositeInertia;
    // The live load is already within deflectionAfter, so deflectionLive is not added again.
    r.deflectionTotal = r.deflectionAfter + r.deflectionBefore;
    r.deflectionLive = L4 * (5.0 / 384 * in.liveLoad / 10000 * s) / steelModulus / composite.compositeInertia;
    r.liveLimit = in.span / 360;
    r.totalLimit = in.span / 150;
    // A deflection equal to its limit passes. A span of 600 allows 1.67 cm under live load and 4
    // cm in total.
    r.livePasses = r.liveLimit >= r.deflectionLive;
    r.totalPasses = r.totalLimit >= r.deflectionTotal;
    return r;
}

namespace {

const QString kLiveLabel = u"مقدار تغيير مکان مجاز حاصل از بار زنده"_s;
const QString kTotalLabel = u"مقدار تغيير مکان مجاز حاصل از کل بار"_s;

// A limit written to two decimals, as span / 3.6 or span / 1.5 rounded and divided by 100.
QString limitText(double span, double divisor) { return toPlainText(std::nearbyint(span / divisor) / 100); }

} // namespace

// The limits need no test: a span that is not finite also spoils the deflections, which contain
// its fourth power.
bool isWritable(const Deflection& r) {
    return allFinite({r.deflectionBefore, r.deflectionAfter, r.deflectionLive, r.deflectionTotal});
}

QList<UtilisationItem> checksOf(const JoistInput&, const Deflection& r) {
    return {checkOf(UtilisationCheck::LiveDeflection, kLiveLabel, r.deflectionLive, r.liveLimit, r.livePasses),
            checkOf(UtilisationCheck::TotalDeflection, kTotalLabel, r.deflectionTotal, r.totalLimit, r.totalPasses)};
}

void writeDeflection(Design& d, const Deflection& r) {
    writeReportLine(d, u"------------------------------------------------------------"_s);
    writeReportLine(d, toHundredthsText(r.deflectionBefore) + u":مقدار تغيير مکان حاصل از بارهاي قبل از گرفتن بتن");
    writeReportLine(d, toHundredthsText(r.deflectionAfter) + u":مقدار تغيير مکان حاصل از بارهاي بعد از گرفتن بتن");
    writeReportLine(d, toHundredthsText(r.deflectionLive) + u":مقدار تغيير مکان حاصل از بارهاي زنده");
    writeReportLine(d, toHundredthsText(r.deflectionTotal) + u":مقدار مجموع تغيير مکانها");

    auto check = [&](const QString& label, double limitDivisor, double deflection, bool passes) {
        // The limit shown is rounded, 500 / 3.6 giving 139 and so 1.39, while the verdict comes
        // from the unrounded values.
        const QString head = label + limitText(d.input.span, limitDivisor);
        if (passes)
            writeReportLine(d, head + u">" + toHundredthsText(deflection) + u"قابل قبول");
        else
            writeReportLine(d, head + u"<" + toHundredthsText(deflection) + u"غير قابل قبول");
    };
    // The colon is added here because the label of a UtilisationItem goes without it.
    check(kLiveLabel + u":", 3.6, r.deflectionLive, r.livePasses);
    check(kTotalLabel + u":", 1.5, r.deflectionTotal, r.totalPasses);
    writeReportLine(
        d,
        u"در بامها در صورتي که زير سقف نازککاري نشده و  سقف کاذب اجرا نشده باشد مقدار تغيير مکان حاصل از بار زنده ميتواند 50 درصد افزايش يابد"_s);
}
