// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/slenderness.h"

#include "design/constants.h"
#include "design/design.h"
#include "text/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

using namespace design;

// Checks how slender the joist's top chord, diagonal web bar and bottom chord are, each as free
// length over radius of gyration. computeSlenderness gets the ratios and compares them with the
// limits in the header; checksOf pairs each ratio with its limit, and writeSlenderness prints from
// that list, so the report and the summary draw on the same figures.
Slenderness computeSlenderness(const JoistInput& in, const BareJoist& bare) {
    Slenderness r;
    const double tP = in.plateThickness, w = in.plateWidth;
    const double dB = in.bottomBarDiameter, AB = in.bottomBarArea, yB = bare.bottomChordCentroid;

    r.topChord = bare.nodeSpacing / bare.topChordRadius;

    // The web bar spans the clear height between the chords; a round bar's radius is d / 4.
    const double clearHeight = in.joistHeight - in.angle.thickness - tP;
    // The angle is taken from the horizontal: a clear height of 18 at 45 degrees makes a bar about
    // 25.5 long, and with a diameter of 1.6 the ratio is about 63.6.
    const double barLength = clearHeight / std::sin(toRadians(in.diagonalAngle));
    r.webBar = barLength * 4 / in.diagonalBarDiameter;

    // The bottom chord, plate and bar, about the horizontal axis through its centroid.
    const double inertia = w * (tP * tP * tP) / 12 + w * tP * square(yB - tP / 2) + kPi * fourthPower(dB) / 64 +
                           AB * square(tP + dB / 2 - yB);
    // Plate and bar must be the same parts as in the inertia above, where yB is measured from the
    // plate's underside and the bar rests on the plate, its centre at tP + dB / 2.
    const double area = w * tP + AB;
    r.bottomChord = bare.nodeSpacing / std::sqrt(inertia / area);

    // The limits are inclusive: a top chord at exactly 90 passes.
    r.topChordPasses = r.topChord <= kTopChordSlendernessLimit;
    r.webBarPasses = r.webBar <= kWebBarSlendernessLimit;
    r.bottomChordPasses = r.bottomChord <= kBottomChordSlendernessLimit;
    return r;
}

namespace {

const QString kTopChordLabel = u"لاغري در عضو بالايي تيرچه"_s;
const QString kWebBarLabel = u"لاغري در عضو قطري تيرچه"_s;
const QString kBottomChordLabel = u"لاغري در عضو پاييني تيرچه"_s;

} // namespace

bool isWritable(const Slenderness& r) { return allFinite({r.topChord, r.webBar, r.bottomChord}); }

// The order matters, since writeSlenderness picks its failure wording by position in this list.
QList<UtilisationItem> checksOf(const JoistInput&, const Slenderness& r) {
    return {
        checkOf(UtilisationCheck::TopChordSlenderness, kTopChordLabel, r.topChord, kTopChordSlendernessLimit,
                r.topChordPasses),
        checkOf(UtilisationCheck::WebBarSlenderness, kWebBarLabel, r.webBar, kWebBarSlendernessLimit, r.webBarPasses),
        checkOf(UtilisationCheck::BottomChordSlenderness, kBottomChordLabel, r.bottomChord,
                kBottomChordSlendernessLimit, r.bottomChordPasses)};
}

void writeSlenderness(Design& d, const Slenderness& r) {
    writeReportLine(d, u"------------------------------------------------------------"_s);
    writeReportLine(d, u":کنترل لاغري در اعضاي تشکيل دهنده تيرچه"_s);
    writeReportLine(d, u":لاغري مجاز"_s);
    // The limits in these three lines are fixed text, so a change to the constants in the header
    // has to be repeated here.
    writeReportLine(d, u"عضو بالا در فاصله بين گره ها:  90"_s);
    writeReportLine(d, u"اعضاي فشاري جان:  200"_s);
    writeReportLine(d, u"اعضاي کششي:  240"_s);

    // The limits are written as whole numbers; the web bar's failure has no space before it.
    const QString failures[] = {u" غير قابل قبول"_s, u"غير قابل قبول"_s, u" غير قابل قبول"_s};
    // failures holds one entry for each check in the order of checksOf; a check added there needs
    // an entry here, or the index runs past the array.
    const QList<UtilisationItem> checks = checksOf(d.input, r);
    for (qsizetype i = 0; i < checks.size(); ++i) {
        const UtilisationItem& check = checks[i];
        // QString::number drops needless decimals, so a limit of 90.0 is written as 90.
        const QString limit = QString::number(check.capacity);
        const QString verdict =
            check.passes ? QString(u"<" + limit + u"قابل قبول") : QString(u">" + limit + failures[i]);
        writeReportLine(d, check.label + u":" + toWholeText(check.demand) + verdict);
    }
}
