// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/compositesection.h"

#include "design/constants.h"
#include "design/design.h"
#include "text/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

using namespace design;

// Turns the joist and the slab strip working with it into one equivalent steel section, caps the
// modulus of that section and writes the report lines. computeCompositeSection gets the modular
// ratio from concreteModulus, hands it to transformedSection and takes back the neutral axis and
// the inertia. It also reads the moments and Ss of the bare joist, so that step must have been
// computed first. writeCompositeSection expects a result that isWritable accepts, and takes the
// bare joist's figures from the design's state, not from its arguments.
double concreteModulus(double strength) { return 15100 * std::sqrt(strength); }

// With a span of 600 and a spacing of 75 the quarter span of 150 is cut to 75; with a span of 280
// it is 70 and stands.
double effectiveSlabWidth(const JoistInput& in) {
    const double width = in.span / 4;
    return width > in.spacing ? in.spacing : width;
}

TransformedSection transformedSection(const JoistInput& in, double modularRatio) {
    TransformedSection t;
    const double h = in.joistHeight, floor = in.floorThickness, slab = in.slabThickness;
    const double w = in.plateWidth, tP = in.plateThickness;
    const double A = in.angle.area, e = in.angle.centroid, tA = in.angle.thickness;
    const double AT = in.topBarArea, dT = in.topBarDiameter, AB = in.bottomBarArea, dB = in.bottomBarDiameter;
    // Only the width is divided by the ratio. Heights stay true, so the distances to the neutral
    // axis need no conversion: 75 cm at a ratio of 10 becomes 7.5 cm.
    t.transformedWidth = effectiveSlabWidth(in) / modularRatio;
    const double bt = t.transformedWidth;

    // Neutral axis by trial: the depth of slab in compression shrinks in steps of 0.01 cm until the
    // axis no longer lies more than 0.05 cm below it. Once a pass leaves the depth unchanged every
    // later pass repeats it, so the loop ends there with the same result.
    const double steelMoment = (dB / 2 + tP) * AB + tP * (tP * w) / 2 + (h - e) * A + (h - tA - dT / 2) * AT;
    const double steelArea = tP * w + AB + A + AT;
    // One pass per 0.01 cm of slab, 500 for 5 cm, so the depth cannot shrink past about zero. A
    // slab that rounds to no passes leaves the axis at 0; the section modulus, divided by it, is
    // then not finite and isWritable refuses the result.
    const double passes = std::nearbyint(slab * 100);
    double depth = slab;
    double yave = 0;
    for (double pass = 0; pass < passes; ++pass) {
        // Moments of area about the underside over total area. Steel with area 10 and moment 50, a
        // transformed width of 7.5, a floor of 25 and a slab of 5 give 893.75 / 47.5 = 18.8, below
        // 20.05, so the first pass ends the loop with the full slab.
        yave = (steelMoment + bt * depth * (floor - depth / 2)) / (steelArea + bt * depth);
        if (yave > (floor - depth) + 0.05)
            depth = depth - 0.01;
        else
            break;
    }
    t.centroid = yave;
    // No 0.05 tolerance here: an axis at 20.03 over a slab underside at 20 ends the search at full
    // depth, yet counts as inside the slab.
    t.axisInSlab = floor - slab < yave;

    // Each part adds its own inertia plus its area times the squared distance from its centroid to
    // the axis, so the axis must be final before this point.
    double itr = w * (tP * tP * tP) / 12 + tP * w * square(yave - tP / 2);
    itr += kPi * fourthPower(dB) / 64 + AB * square(yave - tP - dB / 2);
    itr += in.angle.inertia + A * square(h - e - yave);
    itr += kPi * fourthPower(dT) / 64 + AT * square(h - tA - dT / 2 - yave);
    if (floor - slab > yave) {
        itr += bt * (slab * slab * slab) / 12 + slab * bt * square(floor - slab / 2 - yave);
    } else {
        // Only the concrete above the axis works.
        const double c = floor - yave;
        // Both terms together make bt·c³/3: 16.875 + 50.625 = 67.5 for a width of 7.5 and c = 3.
        // With the axis exactly at the slab's underside both branches give the same value.
        itr += bt * (c * c * c) / 12 + c * bt * square(c / 2);
    }
    t.inertia = itr;
    return t;
}

CompositeSection computeCompositeSection(const JoistInput& in, const BareJoist& bare) {
    CompositeSection r;
    r.concreteModulus = concreteModulus(in.concreteStrength);
    r.effectiveWidth = effectiveSlabWidth(in);
    r.modularRatio = steelModulus / r.concreteModulus;
    const TransformedSection section = transformedSection(in, r.modularRatio);
    r.transformedWidth = section.transformedWidth;
    r.compositeCentroid = section.centroid;
    r.axisInSlab = section.axisInSlab;
    r.compositeInertia = section.inertia;
    r.unlimitedSectionModulus = section.inertia / section.centroid;

    // The composite modulus may not exceed (1.35 + 0.35·Ml/Md)·Ss.
    r.sectionModulusLimit =
        ((bare.momentTotal - bare.momentBefore) * 0.35 / bare.momentBefore + 1.35) * bare.steelSectionModulus;
    r.limitHolds = r.sectionModulusLimit > r.unlimitedSectionModulus;
    // With moments of 40000 before and 100000 in total the factor is 1.35 + 0.35 · 1.5 = 1.875, so
    // Ss = 100 limits Str to 187.5 and a computed 200 is cut to that.
    r.compositeSectionModulus = r.limitHolds ? r.unlimitedSectionModulus : r.sectionModulusLimit;
    return r;
}

// compositeSectionModulus needs no test, being one of the two moduli tested here. A zero
// momentBefore shows up as a limit that is not finite.
bool isWritable(const CompositeSection& r) {
    return allFinite({r.concreteModulus, r.effectiveWidth, r.modularRatio, r.transformedWidth, r.compositeCentroid,
                      r.compositeInertia, r.unlimitedSectionModulus, r.sectionModulusLimit});
}

void writeCompositeSection(Design& d, const CompositeSection& r) {
    const BareJoist& bare = d.state.bare;
    writeReportLine(d, u"------------------------------------------------------"_s);
    writeReportLine(d, u"بررسي مقطع براي حالت پس از سخت شدن بتن:"_s);
    writeReportLine(d, u"D+L"_s + u":ترکيب بار  ");
    writeReportLine(d, toPlainText(steelModulus) + u"   " + u":مدول الاستيسيته فولاد(Es)");
    writeReportLine(d, toWholeText(r.concreteModulus) + u":مدول الاستيسيته بتن(Ec)" + u"   ");
    writeReportLine(d, toWholeText(r.effectiveWidth) + u":عرض موثر دال قبل از تبديل به مقطع معادل(Be)" + u"    ");
    writeReportLine(d, toTenthsText(r.modularRatio) + u":نسبت مدول الاستيسيته فولاد به بتن(n)" + u"   ");
    writeReportLine(d,
                    toTenthsText(r.transformedWidth) + u":عرض موثر دال پس از تبديل به مقطع معادل فولادي(B'e)" + u"   ");
    writeReportLine(d, toHundredthsText(r.compositeCentroid) + u":فاصله محور خنثاي مقطع مرکب از زير تيرچه(Yave)");
    if (r.axisInSlab) {
        writeReportLine(d,
                        u":تار خنثي در داخل دال بتني قرار گرفته است و در نتيجه قسمتي از بتن دال در کشش افتاده است"_s);
        writeReportLine(d, u"     بهتر است جهت بهينه شدن مقطع ، بال پايين تيرچه  مقداري بزرگتر اختيار شود"_s);
    }
    writeReportLine(d, toWholeText(r.compositeInertia) + u":ممان دوم اينرسي مقطع مرکب حول محور خنثاي کل مقطع(Itr)");
    writeReportLine(d, toWholeText(r.unlimitedSectionModulus) + u":اساس مقطع مرکب نسبت به پايين مقطع(Str)");
    writeReportLine(
        d, u":اساس مقطع مرکب نسبت به پايين مقطع نسبت به اساس مقطع تيرچه نسبت به پايين آن بايد در رابطه زير صدق کند"_s);
    writeReportLine(d, u"   Str<(1.35+0.35*Ml/Md)*Ss)"_s);
    writeReportLine(d, u"   "_s + u"  لنگر ناشي از بارهاي ثانويه ميباشد" + u"Ml" + u"لنگر حاصل از بارهاي اوليه و" +
                           u"Md" + u"که");
    const QString rule = u"(1.35+0.35*"_s + toWholeText(bare.momentTotal - bare.momentBefore) + u"/" +
                         toWholeText(bare.momentBefore) + u")*" + toWholeText(bare.steelSectionModulus) + u"=" +
                         toWholeText(r.sectionModulusLimit);
    // Exceeding the limit is not a failed check: the pipeline entry of this step declares none,
    // and the result already carries the reduced modulus.
    if (r.limitHolds) {
        writeReportLine(d, toWholeText(r.unlimitedSectionModulus) + u"<" + rule + u"   قابل قبول");
    } else {
        writeReportLine(d, toWholeText(r.unlimitedSectionModulus) + u">" + rule + u"  غير قابل قبول");
        writeReportLine(d, u"Str="_s + toWholeText(r.sectionModulusLimit));
    }
}
