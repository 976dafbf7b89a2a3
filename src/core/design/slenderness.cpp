#include "design/slenderness.h"

#include "design/constants.h"
#include "design/design.h"
#include "text/numbertext.h"

#include <cmath>

using namespace design;

Slenderness computeSlenderness(const JoistInput& in, const BareJoist& bare) {
    Slenderness r;
    const double tP = in.plateThickness, w = in.plateWidth;
    const double dB = in.bottomBarDiameter, AB = in.bottomBarArea, yB = bare.bottomChordCentroid;

    r.topChord = bare.nodeSpacing / bare.topChordRadius;

    // The web bar spans the clear height between the chords; a round bar's radius is d / 4.
    const double clearHeight = in.joistHeight - in.angle.thickness - tP;
    const double barLength = clearHeight / std::sin(toRadians(in.diagonalAngle));
    r.webBar = barLength * 4 / in.diagonalBarDiameter;

    // The bottom chord, plate and bar, about the horizontal axis through its centroid.
    const double inertia = w * (tP * tP * tP) / 12 + w * tP * square(yB - tP / 2) + kPi * fourthPower(dB) / 64 +
                           AB * square(tP + dB / 2 - yB);
    const double area = w * tP + AB;
    r.bottomChord = bare.nodeSpacing / std::sqrt(inertia / area);

    r.topChordPasses = r.topChord <= kTopChordSlendernessLimit;
    r.webBarPasses = r.webBar <= kWebBarSlendernessLimit;
    r.bottomChordPasses = r.bottomChord <= kBottomChordSlendernessLimit;
    return r;
}

void checkSlenderness(Design& d) {
    const Slenderness r = computeSlenderness(d.input, d.state.bare);
    d.state.slenderness = r;
    if (!reportable(d, {r.topChord, r.webBar, r.bottomChord}))
        return;

    writeReportLine(d, u"------------------------------------------------------------"_qs);
    writeReportLine(d, u":کنترل لاغري در اعضاي تشکيل دهنده تيرچه"_qs);
    writeReportLine(d, u":لاغري مجاز"_qs);
    writeReportLine(d, u"عضو بالا در فاصله بين گره ها:  90"_qs);
    writeReportLine(d, u"اعضاي فشاري جان:  200"_qs);
    writeReportLine(d, u"اعضاي کششي:  240"_qs);

    auto member = [&](const QString& label, double ratio, bool passes, const QString& within,
                      const QString& beyond, const QString& failure) {
        writeReportLine(d, label + toWholeText(ratio) + (passes ? QString(within + u"قابل قبول") : QString(beyond + failure)));
        if (!passes)
            d.state.sectionAdequate = false;
    };
    member(u"لاغري در عضو بالايي تيرچه:"_qs, r.topChord, r.topChordPasses, u"<90"_qs, u">90"_qs,
           u" غير قابل قبول"_qs);
    member(u"لاغري در عضو قطري تيرچه:"_qs, r.webBar, r.webBarPasses, u"<200"_qs, u">200"_qs, u"غير قابل قبول"_qs);
    member(u"لاغري در عضو پاييني تيرچه:"_qs, r.bottomChord, r.bottomChordPasses, u"<240"_qs, u">240"_qs,
           u" غير قابل قبول"_qs);
}
