// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/stresscontrols.h"

#include "design/design.h"
#include "text/numbertext.h"

using namespace Qt::StringLiterals;

// Checks the elastic bending stresses in two stages: the bare steel joist under the moment before
// the concrete hardens, then the composite section under the total moment. computeStressControls
// divides each moment by the section modulus of the fibre concerned and compares the stress with
// its allowable share of the material's strength. checksOf lists the four results in report order,
// and writeStressControls prints the allowables first and then that list.
StressControls computeStressControls(const JoistInput& in, const BareJoist& bare, const CompositeSection& c) {
    StressControls r;
    r.allowableBefore = 0.6 * in.plateYield;
    r.allowableAfter = 0.66 * in.plateYield;
    r.allowableConcrete = 0.45 * in.concreteStrength;
    // Inertia over the distance from the centroid to the top fibre: 600 with a height of 20 and a
    // centroid at 8 gives 600 / 12 = 50.
    r.steelTopSectionModulus = bare.steelInertia / (in.joistHeight - bare.joistCentroid);
    // The outermost concrete fibre is the top of the floor, hence floorThickness here and not the
    // joist's height.
    r.concreteSectionModulus = c.compositeInertia / (in.floorThickness - c.compositeCentroid);
    r.bottomStressBefore = bare.momentBefore / bare.steelSectionModulus;
    r.topStressBefore = bare.momentBefore / r.steelTopSectionModulus;
    // The whole service moment acts on the composite section, with Str as the limit rule left it.
    r.bottomStressTotal = bare.momentTotal / c.compositeSectionModulus;
    // The composite inertia is in terms of steel, so the stress is divided by the modular ratio to
    // get the concrete's own: 200000 / 400 = 500, and with a ratio of 10 the concrete bears 50.
    r.concreteStress = bare.momentTotal / r.concreteSectionModulus / c.modularRatio;
    // These comparisons are strict: a stress equal to its allowable fails, unlike the shear and
    // slenderness checks. A NaN fails too, since it compares false.
    r.bottomBeforePasses = r.allowableBefore > r.bottomStressBefore;
    r.topBeforePasses = r.allowableBefore > r.topStressBefore;
    r.bottomTotalPasses = r.allowableAfter > r.bottomStressTotal;
    r.concretePasses = r.allowableConcrete > r.concreteStress;
    return r;
}

namespace {

const QString kBottomBeforeLabel = u"تنش خمشي در پايين مقطع تحت بارهاي اوليه قبل از گرفتن بتن"_s;
const QString kTopBeforeLabel = u"تنش خمشي در بالاي مقطع تحت بارهاي اوليه قبل از گرفتن بتن"_s;
const QString kBottomTotalLabel = u"تنش خمشي در پايين مقطع تحت کل بار"_s;

// The report spells this label with two spaces before تحت when the check passes, one when it fails.
QString concreteLabel(bool passes) {
    return passes ? u"تنش خمشي در بتن دال  تحت کل بار"_s : u"تنش خمشي در بتن دال تحت کل بار"_s;
}

} // namespace

// The allowables are left out, being plain multiples of input strengths with no division.
bool isWritable(const StressControls& r) {
    return allFinite({r.bottomStressBefore, r.topStressBefore, r.bottomStressTotal, r.concreteStress});
}

// Since the concrete label varies with the result, tell the items apart by their UtilisationCheck
// and not by their text.
QList<UtilisationItem> checksOf(const JoistInput&, const StressControls& r) {
    return {checkOf(UtilisationCheck::BottomStressBefore, kBottomBeforeLabel, r.bottomStressBefore, r.allowableBefore,
                    r.bottomBeforePasses),
            checkOf(UtilisationCheck::TopStressBefore, kTopBeforeLabel, r.topStressBefore, r.allowableBefore,
                    r.topBeforePasses),
            checkOf(UtilisationCheck::BottomStressTotal, kBottomTotalLabel, r.bottomStressTotal, r.allowableAfter,
                    r.bottomTotalPasses),
            checkOf(UtilisationCheck::ConcreteStress, concreteLabel(r.concretePasses), r.concreteStress,
                    r.allowableConcrete, r.concretePasses)};
}

void writeStressControls(Design& d, const StressControls& r) {
    writeReportLine(d, u":کنترل تنش ها"_s);
    // The percentages 60, 66 and 45 in these texts are literal and must agree with the factors in
    // computeStressControls.
    writeReportLine(d, toWholeText(r.allowableBefore) +
                           u":تنش مجاز خمشي در مقطع تيرچه قبل از گرفتن بتن برابر60درصد تنش تسليم فولاد ورق و نبشي");
    writeReportLine(d, toWholeText(r.allowableAfter) +
                           u":تنش مجاز خمشي در مقطع تيرچه بعد از گرفتن بتن برابر66درصد تنش تسليم فولاد ورق و نبشي");
    writeReportLine(d, toWholeText(r.allowableConcrete) + u":تنش مجاز خمشي در بتن دال برابر 45 درصد مقاومت بتن");

    for (const UtilisationItem& check : checksOf(d.input, r)) {
        const QString line = check.label + u":" + toWholeText(check.demand);
        if (check.passes)
            writeReportLine(d, line + u"<" + toWholeText(check.capacity) + u"قابل قبول");
        else
            writeReportLine(d, line + u">" + toWholeText(check.capacity) + u" غير قابل قبول");
    }
}
