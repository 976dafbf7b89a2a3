// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/barejoist.h"

#include "design/constants.h"
#include "design/design.h"
#include "model/application.h"
#include "text/numbertext.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

using namespace design;

// Checks a steel joist by allowable stresses as it stands before the concrete hardens, in kg and
// cm, and writes the result to the report. computeBareJoist() fills one BareJoist, and the
// functions after it only read it: to test that its values are finite, to list the checks and to
// write the lines. A node spacing of 60 cm or more sets nodeSpacingBeyondLimit, at which those
// readers leave out the buckling results. This column formula serves both the top chord and the
// diagonal, and also hands back the slenderness at which its two branches meet.
double allowableCompressiveStress(double lambda, double fy, double q, double* transition) {
    // The slenderness at which the elastic buckling stress, π²E/λ², has fallen to half of fy; a
    // higher yield lowers it.
    const double cc = std::sqrt(2 * (kPi * kPi) * steelModulus / fy);
    if (transition)
        *transition = cc;
    // Past the transition the stress depends on slenderness alone, not on fy or q: λ = 200 gives
    // 10500000 / 40000 = 262.5. A NaN slenderness fails this test and comes out of the formula
    // below as NaN.
    if (lambda >= cc)
        return 10500000 / (lambda * lambda);
    const double ratio = lambda / cc;
    // The divisor is a safety factor that grows with slenderness, from 5/3 at ratio 0, where the
    // result is 0.6 q fy, to 23/12 as the ratio nears 1, where it is about 0.26 q fy.
    return (1 - 0.5 * (ratio * ratio)) * q * fy / (5.0 / 3 + (3.0 / 8) * ratio - (1.0 / 8) * (ratio * ratio * ratio));
}

namespace {

// The sine and tangent of the diagonals' angle, θ in radians. A search designs every section at
// one angle, so the last angle's values are kept on each thread: the same numbers the functions
// give, without working them out again for each section.
struct DiagonalAngle {
    // NaN equals no angle, so the first call on a thread always computes the values.
    double theta = std::numeric_limits<double>::quiet_NaN();
    double sine = 0;
    double tangent = 0;
};

// The reference is to the thread's one kept value: a later call on the same thread with another
// angle changes what it shows.
const DiagonalAngle& diagonalAngleOf(double theta) {
    thread_local DiagonalAngle last;
    if (!(last.theta == theta))
        last = {theta, std::sin(theta), std::tan(theta)};
    return last;
}

} // namespace

// Input is not checked here. A zero span or area gives infinity or NaN in the results rather than
// an error, and chordValuesWritable() and webValuesWritable() find it afterwards. Later fields are
// worked out from earlier ones, so the order of the steps matters.
BareJoist computeBareJoist(const JoistInput& in) {
    BareJoist r;
    const double L = in.span, s = in.spacing, h = in.joistHeight;
    const double w = in.plateWidth, tP = in.plateThickness;
    const double A = in.angle.area, e = in.angle.centroid, tA = in.angle.thickness;
    const double AT = in.topBarArea, dT = in.topBarDiameter, AB = in.bottomBarArea, dB = in.bottomBarDiameter;
    const double Fp = in.plateYield, Fb = in.barYield;
    const DiagonalAngle& theta = diagonalAngleOf(toRadians(in.diagonalAngle));

    // Heights above the underside of the plate.
    const double angleHeight = h - e;
    // The top bar lies directly under the angle's leg and the bottom bar directly on the plate,
    // each with its centre half a diameter away.
    const double topBarHeight = h - tA - dT / 2;
    const double bottomBarHeight = dB / 2 + tP;
    const double plateArea = tP * w;

    // Simple span, wL²/8. Dividing by 10000 turns kg/m² into kg/cm², and the spacing makes it a
    // line load: 300 kg/m² at 70 cm is 2.1 kg/cm, which over 500 cm gives 65625 kg·cm.
    r.momentBefore = L * L * (in.constructionLoad / 10000 * s) / 8;
    r.momentTotal = L * L * ((in.liveLoad + in.deadLoad) / 10000 * s) / 8;
    // The areas' moments about the underside of the plate, divided by the total area.
    r.joistCentroid =
        (tP * w * tP / 2 + angleHeight * A + bottomBarHeight * AB + topBarHeight * AT) / (plateArea + A + AT + AB);
    // Two diagonals make one panel, hence the 2. A joist 25 cm high with plate and angle 0.5 cm
    // thick each and diagonals at 45° has nodes 24 × 2 = 48 cm apart.
    r.nodeSpacing = (h - tP - tA) * 2 / theta.tangent;
    r.topChordCentroid = (topBarHeight * AT + angleHeight * A) / (AT + A);
    r.bottomChordCentroid = (bottomBarHeight * AB + tP * w * tP / 2) / (plateArea + AB);

    // The chords carry the moment as a couple, one force in tension below and in compression
    // above, with the distance of their centroids as lever arm. Only the moment before hardening
    // counts, since the steel carries that one alone.
    r.chordForce = r.momentBefore / (r.topChordCentroid - r.bottomChordCentroid);
    r.bottomChordStress = r.chordForce / (plateArea + AB);
    r.topChordStress = r.chordForce / (AT + A);
    r.allowableTension = 0.6 * Fp;
    r.bottomChordPasses = r.allowableTension >= r.bottomChordStress;

    // Support shear before hardening, momentBefore / L × 4, carried by the inclined bar.
    r.diagonalForce = r.momentBefore / L * 4 / theta.sine;
    r.diagonalStress = r.diagonalForce / in.diagonalBarArea;

    // The shape factor lowers the allowable stress for a slender angle leg. With a plate yield of
    // 2400 the limits on k are about 13 and 26.5: k = 10 gives 1, k = 20 about 0.82 and k = 30
    // about 0.50.
    const double k = in.angle.legWidth / tA;
    if (637 / std::sqrt(Fp) > k)
        r.shapeFactor = 1;
    else if (1300 / std::sqrt(Fp) > k)
        r.shapeFactor = 1.34 - std::sqrt(Fp) * (in.angle.legWidth * 0.000533 / tA);
    else
        r.shapeFactor = (1088500 / Fp) / (k * k);

    // Radius of gyration of angle plus top bar about both axes; the smaller governs buckling.
    const double yT = r.topChordCentroid;
    const double barOwn = kPi * fourthPower(dT) / 64;
    // yT + e - h is the distance between the angle's centroid and the chord's, with its sign
    // reversed; squaring makes the sign harmless.
    const double r1 = std::sqrt(
        (barOwn + 2 * A * square(yT + e - h) + in.angle.minInertia + 2 * AT * square(topBarHeight - yT)) / (AT + A));
    const double r2 =
        std::sqrt((barOwn + A * square(yT + e - h) + in.angle.inertia + AT * square(topBarHeight - yT)) / (AT + A));
    r.topChordRadius = r2 < r1 ? r2 : r1;

    // Exactly 60 already counts as beyond. The values below are still worked out, but the report
    // and the checks do not use them then.
    r.nodeSpacingBeyondLimit = r.nodeSpacing >= 60;

    // Angle and bar act as one strut, so the weaker of the two yields is used for both.
    const double topFy = Fb < Fp ? Fb : Fp;
    // The strut's length is the full node spacing.
    r.allowableTopStress =
        allowableCompressiveStress(r.nodeSpacing / r.topChordRadius, topFy, r.shapeFactor, &r.topTransitionSlenderness);
    // Equality fails here, while in the tension and diagonal checks it passes.
    r.topChordPasses = r.topChordStress < r.allowableTopStress;

    // A round bar's radius of gyration is a quarter of its diameter.
    r.diagonalLength = (h - tA - tP) / theta.sine;
    // A clear height of 24 cm at 45° gives a diagonal of about 33.9 cm; with a bar of 1.6 cm the
    // radius is 0.4 and the slenderness about 85.
    r.allowableDiagonalStress = allowableCompressiveStress(r.diagonalLength / (in.diagonalBarDiameter / 4), Fb,
                                                           r.shapeFactor, &r.diagonalTransitionSlenderness);
    r.diagonalPasses = r.diagonalStress <= r.allowableDiagonalStress;

    const double y = r.joistCentroid;
    // Each part's own inertia plus its area times the squared distance to the joist's centroid;
    // barOwn is the top bar's own share.
    r.steelInertia = w * (tP * tP * tP) / 12 + tP * w * square(y - tP / 2) + kPi * fourthPower(dB) / 64 +
                     AB * square(y - tP - dB / 2) + in.angle.inertia + A * square(h - e - y) + barOwn +
                     AT * square(h - tA - dT / 2 - y);
    // The centroid is measured from the underside of the plate, so this is the modulus for the
    // bottom edge.
    r.steelSectionModulus = r.steelInertia / r.joistCentroid;
    return r;
}

namespace {

// These labels serve both checksOf() and writeBareJoist(), which keeps the wording of the checks
// and the report the same.
const QString kTensionLabel = u"تنش کششي در عناصر کششي پايين تيرچه"_s;
const QString kTopChordLabel = u"تنش مجاز فشاري در نبشي و ميلگرد بالا"_s;
const QString kDiagonalLabel = u"تنش فشاري مجاز در ميلگرد قطري"_s;

// The 60 in this text and in the report line on node spacing must follow the limit in
// computeBareJoist().
const QString kNodeSpacingMessage = QStringLiteral(
    "فاصله بين دو گره بيش از 60 سانتيمتر ميباشد. در اين حالت کنترل نبشي و ميلگرد بالا و همچنين ميلگرد قطري بايد با "
    "فرمولهاي اندرکنش تنشهاي محوري وخمشي محاسبه شود، که اين برنامه قادر به انجام آن نيست");

} // namespace

bool chordValuesWritable(const BareJoist& r) {
    // Values up to the shape factor are written whatever the node spacing; the rest only within it.
    return allFinite(
               {r.momentBefore, r.momentTotal, r.joistCentroid, r.bottomChordStress, r.shapeFactor, r.nodeSpacing}) &&
           (r.nodeSpacingBeyondLimit ||
            allFinite({r.topChordStress, r.allowableTopStress, r.steelInertia, r.steelSectionModulus}));
}

// The force and stress are written at any node spacing, the allowable stress only within the
// limit.
bool webValuesWritable(const BareJoist& r) {
    return allFinite({r.diagonalForce, r.diagonalStress}) &&
           (r.nodeSpacingBeyondLimit || std::isfinite(r.allowableDiagonalStress));
}

QList<UtilisationItem> checksOf(const JoistInput&, const BareJoist& r) {
    QList<UtilisationItem> checks{checkOf(UtilisationCheck::BottomChordTension, kTensionLabel, r.bottomChordStress,
                                          r.allowableTension, r.bottomChordPasses)};
    // Beyond the limit the column formulas do not cover the top chord and the diagonal, so only
    // the tension check is listed.
    if (r.nodeSpacingBeyondLimit)
        return checks;
    checks << checkOf(UtilisationCheck::TopChordCompression, kTopChordLabel, r.topChordStress, r.allowableTopStress,
                      r.topChordPasses)
           << checkOf(UtilisationCheck::DiagonalCompression, kDiagonalLabel, r.diagonalStress,
                      r.allowableDiagonalStress, r.diagonalPasses);
    return checks;
}

// Expects values already found finite. The lines go out in reading order, and beyond the node
// limit the report ends early.
void writeBareJoist(Design& d, const BareJoist& r) {
    writeReportLine(d, u"واحد: کيلوگرم و سانتيمتر"_s);
    writeReportLine(d, u"طراحي به روش الاستيک"_s);
    writeReportLine(d, u":طراحي تيرچه فولادي قبل از گرفتن بتن"_s);
    writeReportLine(d, u"لنگر ماکسيمم در تيرچه قبل از گرفتن بتن:"_s + u"   " + toWholeText(r.momentBefore));
    // The share added after hardening is the total less what the bare steel already carried.
    writeReportLine(d, u"لنگر ماکسيمم در تيرچه در اثر بارهاي بعد از گرفتن بتن:"_s + u"   " +
                           toWholeText(r.momentTotal - r.momentBefore));
    writeReportLine(d, u"لنگر ماکسيمم در تيرچه بعد از گرفتن بتن:"_s + u"   " + toWholeText(r.momentTotal));
    writeReportLine(d, u"فاصله مرکز سطح تيرچه از زير ورق:"_s + u"    " + toHundredthsText(r.joistCentroid));

    const QString tension = kTensionLabel + u":   " + toWholeText(r.bottomChordStress);
    // The limit is shown as the product "0.6*" and the yield, not as its result.
    const QString tensionLimit = u"0.6*"_s + toPlainText(d.input.plateYield);
    // The sign follows the stored result, not a new comparison, so a stress equal to its limit is
    // written with "<" and as accepted.
    if (r.bottomChordPasses)
        writeReportLine(d, tension + u"<" + tensionLimit + u"   قابل قبول");
    else
        writeReportLine(d, tension + u">" + tensionLimit + u"   غير قابل قبول");

    writeReportLine(d, u"نيروي فشاري ماکسيمم در ميلگردهاي قطري:"_s + u"   " + toWholeText(r.diagonalForce));
    writeReportLine(d, u"تنش فشاري ماکسيمم در ميلگردهاي قطري:"_s + u"   " + toWholeText(r.diagonalStress));
    writeReportLine(d, u"   "_s + toHundredthsText(r.shapeFactor) + u":ضريب شکل براي نبشي بالا(Q)" + u"   ");

    if (r.nodeSpacingBeyondLimit) {
        // The user is told by a message, not by a report line, and the buckling and section lines
        // below are left out.
        d.prompter.showMessage(kNodeSpacingMessage, kAppTitle);
        return;
    }
    writeReportLine(d, u"فاصله بين گره ها :"_s + toWholeText(r.nodeSpacing) + u"<60" +
                           u"طراحي نبشي بالا و پايين با فرمولهاي کمانش کفايت ميکند");
    writeReportLine(d, u"تنش فشاري در نبشي و ميلگرد بالا:"_s + u"  " + toWholeText(r.topChordStress));

    const QString top = kTopChordLabel + u":   " + toWholeText(r.allowableTopStress);
    // Here the allowable stress stands first, so a pass is written with ">", the reverse of the
    // tension line.
    if (r.topChordPasses)
        writeReportLine(d, top + u">" + toWholeText(r.topChordStress) + u"  " + u"قابل قبول");
    else
        writeReportLine(d, top + u"<" + toWholeText(r.topChordStress) + u"  " + u"غير قابل قبول");

    const QString diagonal = kDiagonalLabel + u":   " + toWholeText(r.allowableDiagonalStress);
    if (r.diagonalPasses)
        writeReportLine(d, diagonal + u">" + toWholeText(r.diagonalStress) + u"   قابل قبول ");
    else
        writeReportLine(d, diagonal + u"<" + toWholeText(r.diagonalStress) + u"  غير قابل قبول ");

    writeReportLine(d, toWholeText(r.steelInertia) + u":ممان دوم اينرسي مقطع تيرچه حول محور خنثاي تيرچه (Is)");
    writeReportLine(d, toWholeText(r.steelSectionModulus) + u":اساس مقطع تيرچه نسبت به پايين آن(Ss)");
}
