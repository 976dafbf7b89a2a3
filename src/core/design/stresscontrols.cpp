#include "design/stresscontrols.h"

#include "design/design.h"
#include "text/numbertext.h"

StressControls computeStressControls(const JoistInput& in, const BareJoist& bare, const CompositeSection& c) {
    StressControls r;
    r.allowableBefore = 0.6 * in.plateYield;
    r.allowableAfter = 0.66 * in.plateYield;
    r.allowableConcrete = 0.45 * in.concreteStrength;
    r.steelTopSectionModulus = bare.steelInertia / (in.joistHeight - bare.joistCentroid);
    r.concreteSectionModulus = c.compositeInertia / (in.floorThickness - c.compositeCentroid);
    r.bottomStressBefore = bare.momentBefore / bare.steelSectionModulus;
    r.topStressBefore = bare.momentBefore / r.steelTopSectionModulus;
    // The whole service moment acts on the composite section, with Str as the limit rule left it.
    r.bottomStressTotal = bare.momentTotal / c.compositeSectionModulus;
    r.concreteStress = bare.momentTotal / r.concreteSectionModulus / c.modularRatio;
    r.bottomBeforePasses = r.allowableBefore > r.bottomStressBefore;
    r.topBeforePasses = r.allowableBefore > r.topStressBefore;
    r.bottomTotalPasses = r.allowableAfter > r.bottomStressTotal;
    r.concretePasses = r.allowableConcrete > r.concreteStress;
    return r;
}

void writeStressControls(Design& d) {
    const StressControls r = computeStressControls(d.input, d.state.bare, d.state.composite);
    d.state.stresses = r;
    if (!reportable(d, {r.bottomStressBefore, r.topStressBefore, r.bottomStressTotal, r.concreteStress}))
        return;

    writeReportLine(d, u":کنترل تنش ها"_qs);
    writeReportLine(d, toWholeText(r.allowableBefore) +
                           u":تنش مجاز خمشي در مقطع تيرچه قبل از گرفتن بتن برابر60درصد تنش تسليم فولاد ورق و نبشي");
    writeReportLine(d, toWholeText(r.allowableAfter) +
                           u":تنش مجاز خمشي در مقطع تيرچه بعد از گرفتن بتن برابر66درصد تنش تسليم فولاد ورق و نبشي");
    writeReportLine(d, toWholeText(r.allowableConcrete) + u":تنش مجاز خمشي در بتن دال برابر 45 درصد مقاومت بتن");

    auto check = [&](const QString& label, double stress, double allowable, bool passes) {
        if (passes) {
            writeReportLine(d, label + toWholeText(stress) + u"<" + toWholeText(allowable) + u"قابل قبول");
        } else {
            writeReportLine(d, label + toWholeText(stress) + u">" + toWholeText(allowable) + u" غير قابل قبول");
            d.state.elasticAdequate = false;
        }
    };
    check(u"تنش خمشي در پايين مقطع تحت بارهاي اوليه قبل از گرفتن بتن:"_qs, r.bottomStressBefore, r.allowableBefore,
          r.bottomBeforePasses);
    check(u"تنش خمشي در بالاي مقطع تحت بارهاي اوليه قبل از گرفتن بتن:"_qs, r.topStressBefore, r.allowableBefore,
          r.topBeforePasses);
    check(u"تنش خمشي در پايين مقطع تحت کل بار:"_qs, r.bottomStressTotal, r.allowableAfter, r.bottomTotalPasses);
    // The passing line has two spaces before تحت, the failing line one.
    check(r.concretePasses ? u"تنش خمشي در بتن دال  تحت کل بار:"_qs : u"تنش خمشي در بتن دال تحت کل بار:"_qs,
          r.concreteStress, r.allowableConcrete, r.concretePasses);
}
