#pragma once

// The report that the design of the start-up joist must write, assembled line by line from the
// texts the engineer reads and from the numbers of the start-up inputs, for the golden report test
// and the print-file test. Nothing here comes from the program's own output: the numbers are the
// worked values of the start-up joist, and those that no worked value gives are computed below
// from the design formulas.

#include "model/formstate.h"
#include "model/prompter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace startup {

// Number texts written independently of the program: a sign slot, "." as the point, no zero
// before it. std::nearbyint rounds to nearest with halves to even in the default rounding mode.
inline QString wholeText(double x) {
    const double n = std::nearbyint(x);
    return (n < 0 ? u"-"_qs : u" "_qs) + QString::number(static_cast<long long>(std::fabs(n)));
}

inline QString hundredthsText(double x) {
    const long long n = static_cast<long long>(std::nearbyint(x * 100));
    const long long m = n < 0 ? -n : n;
    QString digits = m / 100 != 0 ? QString::number(m / 100) : QString();
    if (m % 100 != 0) {
        QString decimals = QString::number(m % 100).rightJustified(2, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        digits += u'.' + decimals;
    }
    if (digits.isEmpty())
        digits = u"0"_qs;
    return (n < 0 ? u"-"_qs : u" "_qs) + digits;
}

inline QString hyphens(int count) {
    return QString(count, u'-');
}

// The start-up joist in calculation units: a 4 m span at 70 cm spacing, dead, live and
// construction loads of 500, 200 and 300 kg/m², a 22.5 cm joist in a 25 cm floor with a 5 cm slab,
// diagonals of 8 mm at 60 degrees, f'c 210 kg/cm², a 10 by 0.4 cm plate, an L3*3*0.3 top angle,
// no top or bottom bar, AII bars (3000) and ST37 plate and angle (2400).
namespace joist {
inline constexpr double span = 400;
inline constexpr double spacing = 70;
inline constexpr double deadLoad = 500;
inline constexpr double liveLoad = 200;
inline constexpr double height = 22.5;
inline constexpr double floorThickness = 25;
inline constexpr double slabThickness = 5;
inline constexpr double diagonalAngle = 60;
inline constexpr double concreteStrength = 210;
inline constexpr double plateWidth = 10;
inline constexpr double plateThickness = 0.4;
inline constexpr double angleArea = 1.74;
inline constexpr double angleCentroid = 0.835;
inline constexpr double angleThickness = 0.3;
inline constexpr double angleInertia = 1.4;
inline constexpr double angleMinInertia = 0.585;
inline constexpr double diagonalDiameter = 0.8;
inline constexpr double plateYield = 2400;
inline constexpr double momentBefore = 42000;

inline double radians(double degrees) {
    return degrees * 3.14 / 180;
}

// The panel length of both chords: twice the clear height over tan of the diagonal angle.
inline double nodeSpacing() {
    return (height - plateThickness - angleThickness) * 2 / std::tan(radians(diagonalAngle));
}
} // namespace joist

// Slenderness of the three members; without a top bar the top chord's governing radius is the
// angle's own minimum one, and without a bottom bar the bottom chord is the plate about its middle.
inline double topChordSlenderness() {
    using namespace joist;
    return nodeSpacing() / std::sqrt(angleMinInertia / angleArea);
}

inline double diagonalSlenderness() {
    using namespace joist;
    const double length = (height - angleThickness - plateThickness) / std::sin(radians(diagonalAngle));
    return length * 4 / diagonalDiameter;
}

inline double bottomChordSlenderness() {
    using namespace joist;
    const double inertia = plateWidth * plateThickness * plateThickness * plateThickness / 12;
    return nodeSpacing() / std::sqrt(inertia / (plateWidth * plateThickness));
}

// The ultimate-strength values of the start-up joist: the combinations 1.4D and 1.2D+1.6L, and
// the stress block over the 70 cm effective width (the spacing, narrower than a quarter span).
struct UltimateValues {
    double m1;
    double m2;
    double a;
    double mu;
    bool topChordTakesPart;
};

inline UltimateValues ultimateValues() {
    using namespace joist;
    UltimateValues v{};
    v.m1 = span * span * (1.4 * deadLoad / 10000) / 8 * spacing;
    v.m2 = span * span * ((1.2 * deadLoad + 1.6 * liveLoad) / 10000) / 8 * spacing;
    const double effectiveWidth = span / 4 > spacing ? spacing : span / 4;
    const double bottomArea = plateWidth * plateThickness;
    const double topArea = angleArea;
    const double depthBottom = floorThickness - plateThickness / 2;
    const double depthTop = floorThickness - (height - angleCentroid);
    v.a = (bottomArea + topArea) * plateYield / (0.85 * concreteStrength * effectiveWidth);
    v.topChordTakesPart = v.a <= depthBottom && v.a <= slabThickness;
    v.mu = 0.85 * plateYield * (bottomArea * (depthBottom - v.a / 2) + topArea * (depthTop - v.a / 2));
    return v;
}

// The largest spacing of the transverse ties: 145 times the top chord's radius of gyration about
// its own horizontal axis, which without a top bar is the angle's √(Ix / A).
inline double tieSpacing() {
    return 145 * std::sqrt(joist::angleInertia / joist::angleArea);
}

// The texts that close a run or a print rerun.
inline QString sectionVerdict() {
    return u"مقطع با مشخصات وارد شده جوابگو نميباشد"_qs;
}
inline QString elasticVerdict() {
    return u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي الاستيک  نميباشد"_qs;
}
inline QString ultimatePrintVerdict() {
    return u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي نهايي  نميباشد"_qs;
}

inline QString nodeSpacingMessage() {
    return u"فاصله بين دو گره بيش از 60 سانتيمتر ميباشد. در اين حالت کنترل نبشي و ميلگرد بالا و "
           u"همچنين ميلگرد قطري بايد با فرمولهاي اندرکنش تنشهاي محوري وخمشي محاسبه شود، که اين برنامه "
           u"قادر به انجام آن نيست"_qs;
}

// Lines of the bare steel joist that come before the node-spacing check: headings, moments,
// centroid, bottom-chord tension, diagonal force and stress, shape factor.
inline QStringList bareJoistOpening(const QString& centroid, const QString& bottomStress,
                                    const QString& diagonalForce, const QString& diagonalStress) {
    return {
        u"واحد: کيلوگرم و سانتيمتر"_qs,
        u"طراحي به روش الاستيک"_qs,
        u":طراحي تيرچه فولادي قبل از گرفتن بتن"_qs,
        u"لنگر ماکسيمم در تيرچه قبل از گرفتن بتن:"_qs + u"   "_qs + u" 42000"_qs,
        u"لنگر ماکسيمم در تيرچه در اثر بارهاي بعد از گرفتن بتن:"_qs + u"   "_qs + u" 56000"_qs,
        u"لنگر ماکسيمم در تيرچه بعد از گرفتن بتن:"_qs + u"   "_qs + u" 98000"_qs,
        u"فاصله مرکز سطح تيرچه از زير ورق:"_qs + u"    "_qs + centroid,
        u"تنش کششي در عناصر کششي پايين تيرچه:"_qs + u"   "_qs + bottomStress + u"<"_qs + u"0.6*"_qs +
            u" 2400"_qs + u"   قابل قبول"_qs,
        u"نيروي فشاري ماکسيمم در ميلگردهاي قطري:"_qs + u"   "_qs + diagonalForce,
        u"تنش فشاري ماکسيمم در ميلگردهاي قطري:"_qs + u"   "_qs + diagonalStress,
        u"   "_qs + u" 1"_qs + u":ضريب شکل براي نبشي بالا(Q)"_qs + u"   "_qs,
    };
}

// Flatter diagonals: 35 degrees, with 12 mm bars so that the minimum diagonal area still holds.
// The nodes then lie 62.3 cm apart, beyond what the buckling formulas alone may design.
inline void useFlatDiagonals(FormState& form) {
    form.text(Field::DiagonalAngle) = u"35"_qs;
    form.selection(List::DiagonalBar) = 4; // "12"
}

// What the bare joist with flatter diagonals writes before the node-spacing check stops it: the
// start-up moments, centroid and tension, and the diagonal force and stress of the flatter bars.
inline QStringList flatDiagonalsOpening() {
    const double diagonalForce = joist::momentBefore / joist::span * 4 / std::sin(joist::radians(35));
    const double diagonalArea = 12.0 * 12.0 * 3.14 / 400;
    return bareJoistOpening(u" 6.71"_qs, u" 489"_qs, wholeText(diagonalForce),
                            wholeText(diagonalForce / diagonalArea));
}

// The rest of the bare-joist section: node spacing, top chord and diagonals in compression, Is, Ss.
struct BareJoistTail {
    QString nodeSpacing;
    QString topStress;
    QString allowableTop;
    bool topAcceptable;
    QString allowableDiagonal;
    QString diagonalStress;
    bool diagonalAcceptable;
    QString inertia;
    QString sectionModulus;
};

inline QStringList bareJoistTail(const BareJoistTail& t) {
    return {
        u"فاصله بين گره ها :"_qs + t.nodeSpacing + u"<60"_qs +
            u"طراحي نبشي بالا و پايين با فرمولهاي کمانش کفايت ميکند"_qs,
        u"تنش فشاري در نبشي و ميلگرد بالا:"_qs + u"  "_qs + t.topStress,
        u"تنش مجاز فشاري در نبشي و ميلگرد بالا:"_qs + u"   "_qs + t.allowableTop +
            (t.topAcceptable ? u">"_qs : u"<"_qs) + t.topStress + u"  "_qs +
            (t.topAcceptable ? u"قابل قبول"_qs : u"غير قابل قبول"_qs),
        u"تنش فشاري مجاز در ميلگرد قطري:"_qs + u"   "_qs + t.allowableDiagonal +
            (t.diagonalAcceptable ? u">"_qs : u"<"_qs) + t.diagonalStress +
            (t.diagonalAcceptable ? u"   قابل قبول "_qs : u"  غير قابل قبول "_qs),
        t.inertia + u":ممان دوم اينرسي مقطع تيرچه حول محور خنثاي تيرچه (Is)"_qs,
        t.sectionModulus + u":اساس مقطع تيرچه نسبت به پايين آن(Ss)"_qs,
    };
}

// The start-up joist before the concrete sets: every check passes but the diagonal bars, which
// buckle under the construction load (966 against an allowable 662).
inline QStringList bareJoistLines() {
    return bareJoistOpening(u" 6.71"_qs, u" 489"_qs, u" 485"_qs, u" 966"_qs) +
           bareJoistTail({u" 25"_qs, u" 1125"_qs, u" 1267"_qs, true, u" 662"_qs, u" 966"_qs, false,
                          u" 560"_qs, u" 84"_qs});
}

// The composite section: the neutral axis lies inside the slab, and Str stays below its limit.
inline QStringList compositeLines() {
    return {
        hyphens(54),
        u"بررسي مقطع براي حالت پس از سخت شدن بتن:"_qs,
        u"D+L"_qs + u":ترکيب بار  "_qs,
        u" 2050000"_qs + u"   "_qs + u":مدول الاستيسيته فولاد(Es)"_qs,
        u" 218820"_qs + u":مدول الاستيسيته بتن(Ec)"_qs + u"   "_qs,
        u" 70"_qs + u":عرض موثر دال قبل از تبديل به مقطع معادل(Be)"_qs + u"    "_qs,
        u" 9.4"_qs + u":نسبت مدول الاستيسيته فولاد به بتن(n)"_qs + u"   "_qs,
        u" 7.5"_qs + u":عرض موثر دال پس از تبديل به مقطع معادل فولادي(B'e)"_qs + u"   "_qs,
        u" 20.41"_qs + u":فاصله محور خنثاي مقطع مرکب از زير تيرچه(Yave)"_qs,
        u":تار خنثي در داخل دال بتني قرار گرفته است و در نتيجه قسمتي از بتن دال در کشش افتاده است"_qs,
        u"     بهتر است جهت بهينه شدن مقطع ، بال پايين تيرچه  مقداري بزرگتر اختيار شود"_qs,
        u" 1879"_qs + u":ممان دوم اينرسي مقطع مرکب حول محور خنثاي کل مقطع(Itr)"_qs,
        u" 92"_qs + u":اساس مقطع مرکب نسبت به پايين مقطع(Str)"_qs,
        u":اساس مقطع مرکب نسبت به پايين مقطع نسبت به اساس مقطع تيرچه نسبت به پايين آن بايد در رابطه زير صدق کند"_qs,
        u"   Str<(1.35+0.35*Ml/Md)*Ss)"_qs,
        u"   "_qs + u"  لنگر ناشي از بارهاي ثانويه ميباشد"_qs + u"Ml"_qs + u"لنگر حاصل از بارهاي اوليه و"_qs +
            u"Md"_qs + u"که"_qs,
        u" 92"_qs + u"<"_qs + u"(1.35+0.35*"_qs + u" 56000"_qs + u"/"_qs + u" 42000"_qs + u")*"_qs +
            u" 84"_qs + u"="_qs + u" 152"_qs + u"   قابل قبول"_qs,
    };
}

// The elastic stress controls: the four stresses all stay below their allowables.
inline QStringList stressControlLines() {
    return {
        u":کنترل تنش ها"_qs,
        u" 1440"_qs +
            u":تنش مجاز خمشي در مقطع تيرچه قبل از گرفتن بتن برابر60درصد تنش تسليم فولاد ورق و نبشي"_qs,
        u" 1584"_qs +
            u":تنش مجاز خمشي در مقطع تيرچه بعد از گرفتن بتن برابر66درصد تنش تسليم فولاد ورق و نبشي"_qs,
        u" 94"_qs + u":تنش مجاز خمشي در بتن دال برابر 45 درصد مقاومت بتن"_qs,
        u"تنش خمشي در پايين مقطع تحت بارهاي اوليه قبل از گرفتن بتن:"_qs + u" 503"_qs + u"<"_qs + u" 1440"_qs +
            u"قابل قبول"_qs,
        u"تنش خمشي در بالاي مقطع تحت بارهاي اوليه قبل از گرفتن بتن:"_qs + u" 1184"_qs + u"<"_qs +
            u" 1440"_qs + u"قابل قبول"_qs,
        u"تنش خمشي در پايين مقطع تحت کل بار:"_qs + u" 1065"_qs + u"<"_qs + u" 1584"_qs + u"قابل قبول"_qs,
        u"تنش خمشي در بتن دال  تحت کل بار:"_qs + u" 26"_qs + u"<"_qs + u" 94"_qs + u"قابل قبول"_qs,
    };
}

// Slenderness: all three members stay within 90, 200 and 240; the ratios come from the formulas.
inline QStringList slendernessLines() {
    const double top = topChordSlenderness();
    const double diagonal = diagonalSlenderness();
    const double bottom = bottomChordSlenderness();
    return {
        hyphens(60),
        u":کنترل لاغري در اعضاي تشکيل دهنده تيرچه"_qs,
        u":لاغري مجاز"_qs,
        u"عضو بالا در فاصله بين گره ها:  90"_qs,
        u"اعضاي فشاري جان:  200"_qs,
        u"اعضاي کششي:  240"_qs,
        u"لاغري در عضو بالايي تيرچه:"_qs + wholeText(top) +
            (top <= 90 ? u"<90"_qs + u"قابل قبول"_qs : u">90"_qs + u" غير قابل قبول"_qs),
        u"لاغري در عضو قطري تيرچه:"_qs + wholeText(diagonal) +
            (diagonal <= 200 ? u"<200"_qs + u"قابل قبول"_qs : u">200"_qs + u"غير قابل قبول"_qs),
        u"لاغري در عضو پاييني تيرچه:"_qs + wholeText(bottom) +
            (bottom <= 240 ? u"<240"_qs + u"قابل قبول"_qs : u">240"_qs + u" غير قابل قبول"_qs),
    };
}

// Shear at the support: 980 kg against 1123 carried by the concrete and 861 by the diagonal.
inline QStringList shearLines() {
    return {
        hyphens(60),
        u":کنترل برش در تيرچه"_qs,
        u"Vr=Vc+Vj"_qs,
        u"Vc=0.31*Fc^0.5"_qs,
        u" 980"_qs + u":مقدار برش در تکيه گاه"_qs,
        u" 1123"_qs + u":مقدار برش تحمل شده توسط بتن"_qs,
        u" 861"_qs + u":مقدار برش تحمل شده توسط ميلگرد قطري بر اساس تنش مجاز 66درصد تنش تسليم ميلگرد"_qs,
        u"مجموع برش قابل تحمل توسط تيرچه:"_qs + u" 1984"_qs + u">"_qs + u" 980"_qs + u"قابل قبول"_qs,
    };
}

// Deflections well within span/360 and span/150.
inline QStringList deflectionLines() {
    return {
        hyphens(60),
        u" .61"_qs + u":مقدار تغيير مکان حاصل از بارهاي قبل از گرفتن بتن"_qs,
        u" .24"_qs + u":مقدار تغيير مکان حاصل از بارهاي بعد از گرفتن بتن"_qs,
        u" .12"_qs + u":مقدار تغيير مکان حاصل از بارهاي زنده"_qs,
        u" .85"_qs + u":مقدار مجموع تغيير مکانها"_qs,
        u"مقدار تغيير مکان مجاز حاصل از بار زنده:"_qs + u" 1.11"_qs + u">"_qs + u" .12"_qs + u"قابل قبول"_qs,
        u"مقدار تغيير مکان مجاز حاصل از کل بار:"_qs + u" 2.67"_qs + u">"_qs + u" .85"_qs + u"قابل قبول"_qs,
        u"در بامها در صورتي که زير سقف نازککاري نشده و  سقف کاذب اجرا نشده باشد مقدار تغيير مکان حاصل از بار زنده ميتواند 50 درصد افزايش يابد"_qs,
    };
}

// The ultimate-strength design: the stress block stays in the slab, so the top chord takes part.
inline QStringList ultimateLines() {
    const UltimateValues v = ultimateValues();
    const double largest = v.m1 >= v.m2 ? v.m1 : v.m2;
    const bool acceptable = v.mu >= largest;
    QStringList lines{
        hyphens(60),
        u"طراحي به روش حد نهايي براي حالت بعد از گرفتن بتن"_qs,
        u"1.4D"_qs + u":ترکيب بار1  "_qs,
        u"1.2D+1.6L"_qs + u":ترکيب بار2  "_qs,
        wholeText(v.m1) + u":مقدار لنگر ماکسيمم حاصل از ترکيب بار 1"_qs,
        wholeText(v.m2) + u":مقدار لنگر ماکسيمم حاصل از ترکيب بار 2"_qs,
        u":محاسبه عمق بلوک تنش"_qs,
    };
    // The test's own calculation decides the branch; the start-up joist keeps its top chord.
    if (v.topChordTakesPart)
        lines << u"a=(Ast+Asb)/(0.85*Fc*be)*Fy"_qs << u":محاسبه لنگر نهايي قابل تحمل توسط مقطع"_qs
              << u"Mu=0.85*(Asb*d1+Ast*d2)*Fy"_qs;
    else
        lines << u"از نقش نبشي و بال بالا در مقاومت مقطع صرفنظر ميشود"_qs << u"a=Asb/(0.85*Fc*be)*Fy"_qs
              << u":محاسبه لنگر نهايي قابل تحمل توسط مقطع"_qs;
    lines << u"a="_qs + hundredthsText(v.a);
    lines << u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع:"_qs + wholeText(v.mu) +
                 (acceptable ? u">"_qs : u"<"_qs) + wholeText(largest) +
                 (acceptable ? u" قابل قبول"_qs : u"غير قابل قبول"_qs);
    return lines;
}

// The last line of the slab and tie section, for a span of at most 5.5 m.
inline QString tieCountLine() {
    return u"تعداد کلافها حداقل برابر 1 ميباشد"_qs;
}

// Slab bars and transverse ties: 70 cm spacing on a 10 cm plate leaves 60 cm clear, so the
// shrinkage bars suffice; a 5 cm slab allows 25 cm between slab bars; a 4 m span needs one tie.
inline QStringList slabAndTieLines() {
    return {
        hyphens(60),
        u" 70- 10<75استفاده از ميلگردهاي افت و حرارت در جهت عمود بر تيرچه ها در دال کفايت ميکند"_qs,
        u"فاصله بين ميلگردهاي در جهت عمود بر تيرچه نبايد از "_qs + u" 25"_qs + u"سانتيمتر تجاوز نمايد"_qs,
        u"استفاده از کلافهاي عرضي اجباري ميباشد.کلاف بايد حداقل به عرض 10سانتيمتر و شامل حداقل دو ميلگرد شماره 12 در بالا و پايين باشد"_qs,
        u"فاصله بين کلافها بايد حداکثر برابر "_qs + wholeText(tieSpacing()) + u"سانتيمتر باشد"_qs,
        tieCountLine(),
    };
}

// The input-data section of a printout of the start-up joist, with the field texts as validation
// leaves them (the print dialog opens only after validation has rewritten every field).
inline QStringList inputSectionLines() {
    return {
        u"planox  PLANOX composite joist design"_qs,
        u"اطلاعات ورودي"_qs,
        u"دهانه تيرچه بر حسب متر="_qs + u"4."_qs,
        u"فاصله محور تا محور تيرچه ها بر حسب سانتيمتر="_qs + u"70."_qs,
        u"بار مرده بر حسب کيلوگرم بر متر مربع="_qs + u"500."_qs,
        u"بار زنده بر حسب کيلوگرم بر متر مربع="_qs + u"200."_qs,
        u"بار موقت قبل از گرفتن بتن بر حسب کيلوگرم بر متر مربع="_qs + u"300."_qs,
        u"ارتفاع تيرچه از زير ورق تا بالاي نبشي بر حسب سانتيمتر="_qs + u"22.5"_qs,
        u"ضخامت سقف از زير ورق تا بالاي دال بتني بر حسب سانتيمتر="_qs + u"25."_qs,
        u"ضخامت دال بتني سقف بر حسب سانتيمتر="_qs + u"5."_qs,
        u"زاويه ميلگرد قطري با افق بر حسب درجه="_qs + u"60."_qs,
        u"مقاومت فشاري بتن بر حسب کيلوگرم بر سانتيمتر مربع="_qs + u"210."_qs,
        u"عرض ورق پايين برحسب سانتيمتر="_qs + u"10"_qs,
        u"ضخامت ورق پايين برحسب ميليمتر="_qs + u"4"_qs,
        u"شماره نبشي بالا="_qs + u"L3*3*0.3"_qs,
        u"قطر ميلگرد بالا برحسب ميليمتر="_qs + u"ندارد"_qs,
        u"قطر ميلگرد قطري برحسب ميليمتر="_qs + u"8"_qs,
        u"قطر ميلگرد پايين برحسب ميليمتر="_qs + u"ندارد"_qs,
        u"نوع فولاد ميلگردها="_qs + u"AII"_qs,
        u"نوع فولاد ورق و نبشي="_qs + u"ST37"_qs,
        hyphens(92),
    };
}

// The lines as a file of the system holds them: Windows-1256, CR LF after every line. An empty
// result means a line held a character the code page lacks, which no expected line may.
inline QByteArray fileBytes(const QStringList& lines) {
    QStringEncoder encoder("windows-1256");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += QByteArray(encoder(line));
        bytes += "\r\n";
    }
    return encoder.hasError() ? QByteArray() : bytes;
}

inline QStringList fileLines(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1256");
    QStringList lines = QString(decoder(bytes)).split(u"\r\n"_qs);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Empty when the file holds exactly the expected lines; otherwise names the first line that
// differs and shows both versions between « and », so that spaces at either end are visible.
inline QString fileDifference(const QStringList& expected, const QByteArray& actual) {
    const QByteArray wanted = fileBytes(expected);
    if (wanted.isEmpty() && !expected.isEmpty())
        return u"an expected line holds a character outside Windows-1256"_qs;
    if (actual == wanted)
        return {};
    const QStringList lines = fileLines(actual);
    const qsizetype count = std::max(expected.size(), lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString want = i < expected.size() ? u"«"_qs + expected[i] + u"»"_qs : u"(no line)"_qs;
        const QString got = i < lines.size() ? u"«"_qs + lines[i] + u"»"_qs : u"(no line)"_qs;
        if (want == got)
            continue;
        qsizetype column = 0;
        while (column < want.size() && column < got.size() && want[column] == got[column])
            ++column;
        return u"line %1 differs (from character %2)\n   expected: %3\n   actual:   %4"_qs.arg(i + 1)
            .arg(column)
            .arg(want, got);
    }
    return u"the lines agree but the bytes do not (line ends, or %1 bytes against %2)"_qs.arg(actual.size())
        .arg(wanted.size());
}

} // namespace startup
