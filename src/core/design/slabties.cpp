// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/slabties.h"

#include "design/constants.h"
#include "design/design.h"
#include "text/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

using namespace design;

// Works out the detailing of the floor around the joist: the spacing of the slab bars, and the
// spacing and number of the transverse ties. computeSlabAndTies derives these from the input and
// the bare joist's top-chord centroid, and writeSlabAndTies words them as requirements, with no
// pass or fail.
SlabAndTies computeSlabAndTies(const JoistInput& in, const BareJoist& bare) {
    SlabAndTies r;
    r.slabBarSpacing = 5 * in.slabThickness;
    // Heights run from the joist's bottom, so h - yT is the centroid's depth below its top. The
    // angle's centroid is measured from that top, and the bar lies right under the angle's leg,
    // its centre at thickness + dT / 2.
    const double h = in.joistHeight, yT = bare.topChordCentroid, dT = in.topBarDiameter;
    // Angle and top bar about the horizontal axis through their centroid, with the angle's Ix.
    const double inertia = kPi * fourthPower(dT) / 64 + in.angle.inertia +
                           in.angle.area * square(in.angle.centroid - h + yT) +
                           in.topBarArea * square(h - yT - in.angle.thickness - dT / 2);
    r.topChordRadius = std::sqrt(inertia / (in.topBarArea + in.angle.area));
    r.tieSpacing = 145 * r.topChordRadius;
    // A span of exactly 550 still gets one tie.
    r.tieCount = in.span > 550 ? 2 : 1;
    return r;
}

// topChordRadius needs no test of its own, as tieSpacing is a multiple of it.
bool isWritable(const SlabAndTies& r) { return allFinite({r.slabBarSpacing, r.tieSpacing}); }

void writeSlabAndTies(Design& d, const SlabAndTies& r) {
    writeReportLine(d, u"------------------------------------------------------------"_s);
    writeReportLine(d, d.state.slabRebarNote);
    // The cap is applied in the wording only: a 7 cm slab keeps 35 in slabBarSpacing but the
    // report states 30, while a 6 cm slab gives 30 and takes the other branch.
    if (r.slabBarSpacing > 30)
        writeReportLine(d, u"فاصله بين ميلگردهاي دال در جهت عمود بر تيرچه نبايد بيشتر از 30 سانتيمتر باشد"_s);
    else
        writeReportLine(d, u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از "_s + toPlainText(r.slabBarSpacing) +
                               u"سانتيمتر تجاوز نمايد");
    writeReportLine(
        d,
        u"استفاده از کلافهاي عرضي اجباري ميباشد.کلاف بايد حداقل به عرض 10سانتيمتر و شامل حداقل دو ميلگرد شماره 12 در بالا و پايين باشد"_s);
    writeReportLine(d, u"فاصله بين کلافها بايد حداکثر برابر "_s + toWholeText(r.tieSpacing) + u"سانتيمتر باشد");
    writeReportLine(d,
                    r.tieCount == 2 ? u"تعداد کلافها حداقل برابر 2 ميباشد"_s : u"تعداد کلافها حداقل برابر 1 ميباشد"_s);
}
