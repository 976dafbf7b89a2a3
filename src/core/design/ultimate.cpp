// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/ultimate.h"

#include "design/design.h"
#include "text/numbertext.h"

using namespace Qt::StringLiterals;

// Checks the hardened section by the ultimate method: the larger of two factored moments against
// the moment the steel can develop with a concrete stress block at the top of the floor.
// computeUltimate first assumes that both chords are in tension and falls back to the bottom chord
// alone when the block gets too deep. topChordTakesPart records that choice, and writeUltimate
// follows it in the formulas it prints.
Ultimate computeUltimate(const JoistInput& in, const BareJoist& bare, const CompositeSection& composite) {
    Ultimate r;
    const double L = in.span, s = in.spacing, fy = in.plateYield, be = composite.effectiveWidth;
    // Dividing by 10000 turns a load per square metre into one per square centimetre, and the
    // joist spacing makes it a line load. With L = 500, s = 70 and a dead load of 500 this gives
    // 153125; with a live load of 200 the second combination gives 201250 and governs.
    r.moment1 = L * L * (1.4 * in.deadLoad / 10000) / 8 * s;
    r.moment2 = L * L * ((1.2 * in.deadLoad + 1.6 * in.liveLoad) / 10000) / 8 * s;

    const double bottomArea = in.plateWidth * in.plateThickness + in.bottomBarArea;
    const double topArea = in.angle.area + in.topBarArea;
    // Both depths run from the top of the floor down to the chord centroids, whose heights are
    // measured from the bottom.
    const double d1 = in.floorThickness - bare.bottomChordCentroid;
    const double d2 = in.floorThickness - bare.topChordCentroid;

    // Balance of forces: the yielding steel equals 0.85·Fc over the width be and depth a. A steel
    // area of 10 at 2400 against Fc = 200 and be = 60 gives 24000 / 10200, about 2.35.
    double a = (bottomArea + topArea) * fy / (0.85 * in.concreteStrength * be);
    r.topChordTakesPart = a <= d1 && a <= in.slabThickness;
    if (r.topChordTakesPart) {
        // Each chord's force acts at a lever arm to the middle of the block. The 0.85 here reduces
        // the moment and is separate from the one on the concrete strength.
        r.ultimateMoment = 0.85 * fy * (bottomArea * (d1 - a / 2) + topArea * (d2 - a / 2));
    } else {
        // The top chord would lie in the stress block: the bottom chord alone carries the tension.
        a = bottomArea * fy / (0.85 * in.concreteStrength * be);
        r.ultimateMoment = 0.85 * fy * bottomArea * (d1 - a / 2);
    }
    // Stored only now because the fallback recomputes a; the report prints the depth that the
    // moment was based on.
    r.stressBlockDepth = a;
    r.maxMoment = r.moment1 >= r.moment2 ? r.moment1 : r.moment2;
    r.passes = r.ultimateMoment >= r.maxMoment;
    return r;
}

namespace {
const QString kCapacityLabel = u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع"_s;
}

// maxMoment is one of the two moments already in the list.
bool isWritable(const Ultimate& r) { return allFinite({r.moment1, r.moment2, r.stressBlockDepth, r.ultimateMoment}); }

QList<UtilisationItem> checksOf(const JoistInput&, const Ultimate& r) {
    return {checkOf(UtilisationCheck::UltimateMoment, kCapacityLabel, r.maxMoment, r.ultimateMoment, r.passes)};
}

void writeUltimate(Design& d, const Ultimate& r) {
    writeReportLine(d, u"------------------------------------------------------------"_s);
    writeReportLine(d, u"طراحي به روش حد نهايي براي حالت بعد از گرفتن بتن"_s);
    writeReportLine(d, u"1.4D"_s + u":ترکيب بار1  ");
    writeReportLine(d, u"1.2D+1.6L"_s + u":ترکيب بار2  ");
    writeReportLine(d, toWholeText(r.moment1) + u":مقدار لنگر ماکسيمم حاصل از ترکيب بار 1");
    writeReportLine(d, toWholeText(r.moment2) + u":مقدار لنگر ماکسيمم حاصل از ترکيب بار 2");
    writeReportLine(d, u":محاسبه عمق بلوک تنش"_s);
    if (r.topChordTakesPart) {
        writeReportLine(d, u"a=(Ast+Asb)/(0.85*Fc*be)*Fy"_s);
        writeReportLine(d, u":محاسبه لنگر نهايي قابل تحمل توسط مقطع"_s);
        writeReportLine(d, u"Mu=0.85*(Asb*d1+Ast*d2)*Fy"_s);
    } else {
        // This line tells the reader that the top chord was left out, which is why the formula for
        // a below has Asb alone.
        writeReportLine(d, u"از نقش نبشي و بال بالا در مقاومت مقطع صرفنظر ميشود"_s);
        writeReportLine(d, u"a=Asb/(0.85*Fc*be)*Fy"_s);
        writeReportLine(d, u":محاسبه لنگر نهايي قابل تحمل توسط مقطع"_s);
    }
    writeReportLine(d, u"a="_s + toHundredthsText(r.stressBlockDepth));
    const QString capacity = kCapacityLabel + u":" + toWholeText(r.ultimateMoment);
    if (r.passes)
        writeReportLine(d, capacity + u">" + toWholeText(r.maxMoment) + u" قابل قبول");
    else
        writeReportLine(d, capacity + u"<" + toWholeText(r.maxMoment) + u"غير قابل قبول");
}
