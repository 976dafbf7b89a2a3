// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/shear.h"

#include "design/constants.h"
#include "design/design.h"
#include "text/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

using namespace design;

// Compares the shear at the joist's support with what the concrete and the diagonal bar carry
// together. computeShear fills the result, isWritable tests its figures for being finite, and
// checksOf and writeShear present the same demand, capacity and label as a summary item and as
// report lines.
Shear computeShear(const JoistInput& in, const BareJoist& bare) {
    Shear r;
    // Reaction of the uniformly loaded simple span.
    r.supportShear = 4 * bare.momentTotal / in.span;
    r.concreteShear = 0.31 * std::sqrt(in.concreteStrength) * in.plateWidth * in.floorThickness;
    // The diagonal bar works at 66 percent of its yield stress.
    r.diagonalShear = 0.66 * in.barYield * in.diagonalBarArea * std::sin(toRadians(in.diagonalAngle));
    // Equality passes: a capacity of exactly the support shear is accepted.
    r.passes = r.capacity() >= r.supportShear;
    return r;
}

namespace {
const QString kCapacityLabel = u"مجموع برش قابل تحمل توسط تيرچه"_s;
}

bool isWritable(const Shear& r) { return allFinite({r.supportShear, r.concreteShear, r.diagonalShear, r.capacity()}); }

QList<UtilisationItem> checksOf(const JoistInput&, const Shear& r) {
    return {checkOf(UtilisationCheck::Shear, kCapacityLabel, r.supportShear, r.capacity(), r.passes)};
}

void writeShear(Design& d, const Shear& r) {
    writeReportLine(d, u"------------------------------------------------------------"_s);
    writeReportLine(d, u":کنترل برش در تيرچه"_s);
    writeReportLine(d, u"Vr=Vc+Vj"_s);
    writeReportLine(d, u"Vc=0.31*Fc^0.5"_s);
    writeReportLine(d, toWholeText(r.supportShear) + u":مقدار برش در تکيه گاه");
    writeReportLine(d, toWholeText(r.concreteShear) + u":مقدار برش تحمل شده توسط بتن");
    writeReportLine(d, toWholeText(r.diagonalShear) +
                           u":مقدار برش تحمل شده توسط ميلگرد قطري بر اساس تنش مجاز 66درصد تنش تسليم ميلگرد");
    // The wording below follows r.passes, settled on the unrounded values, and not the whole
    // numbers printed here.
    const QString total = kCapacityLabel + u":" + toWholeText(r.capacity());
    if (r.passes)
        writeReportLine(d, total + u">" + toWholeText(r.supportShear) + u"قابل قبول");
    else
        writeReportLine(d, total + u"<" + toWholeText(r.supportShear) + u"غير قابل قبول");
}
