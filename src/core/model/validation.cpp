// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/validation.h"

#include "model/fields.h"
#include "model/numberreader.h"
#include "model/readoperations.h"
#include "text/numbertext.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Checks one set of joist inputs and words the result. readAllInputs fills the JoistInput from the
// form, after which firstBrokenRule finds the lowest-numbered broken rule and turns the number
// into its message. The rule numbers are the link between firstBrokenRuleNumber and ruleMessage,
// so both must change together. No state is kept between calls.
QString slabRebarNote(double spacing, double plateWidth) {
    const double clearDistance = spacing - plateWidth;
    QString note = toPlainText(spacing) + u"-" + toPlainText(plateWidth);
    if (clearDistance > 75)
        note +=
            u">75ميلگردهاي جهت عمود بر تيرچه در دال بايد بر اساس ضوابط خمش و حداقل برابر ميلگردهاي افت و حرارت تعيين شوند"_s;
    else
        note += u"<75استفاده از ميلگردهاي افت و حرارت در جهت عمود بر تيرچه ها در دال کفايت ميکند"_s;
    return note;
}

int firstBrokenRuleNumber(const JoistInput& in) {
    const double theta = in.diagonalAngle * 3.14 / 180;
    // Same 400 threshold as in ruleMessage, case 1, which must name the minimum applied here. A
    // span of 300 with a floor thickness of 30 passes the minimum at a width of 8, yet breaks the
    // rule because 2/7 of 30 is 8.57.
    const double minimumPlate = in.span >= 400 ? 10 : 8;
    if (in.plateWidth < minimumPlate || 2.0 / 7 * in.floorThickness > in.plateWidth)
        return 1;
    // With spacing 75 and plate width 10, the clear distance of 65 needs 65 / 12 = 5.42, so a slab
    // of 5 is refused.
    if (in.slabThickness < 5 || (in.spacing - in.plateWidth) / 12 > in.slabThickness)
        return 2;
    // 2h / tan θ is the distance between two successive diagonals, the plate width the web width.
    if ((in.joistHeight + in.joistHeight) / std::tan(theta) * (in.plateWidth * 0.0015) > in.diagonalBarArea)
        return 3;
    if (in.floorThickness < in.joistHeight)
        return 4;
    // Rule 4 has already caught joists higher than the floor, so this one reports only too little
    // cover: floor 30 with joist 29 gives 5, with joist 28 it passes.
    if (in.joistHeight + 2 > in.floorThickness)
        return 5;
    if (in.slabThickness > in.floorThickness)
        return 6;
    if (in.plateThickness > in.joistHeight)
        return 7;
    if (in.liveLoad + in.deadLoad < in.constructionLoad)
        return 8;
    if (in.floorThickness - in.joistHeight > in.slabThickness)
        return 9;
    return 0;
}

QString ruleMessage(int rule, const JoistInput& in) {
    switch (rule) {
    case 1:
        return in.span >= 400 ? u"مقدار عرض بال پايين نميتواند از 10 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_s
                              : u"مقدار عرض بال پايين نميتواند از 8 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_s;
    case 2:
        return u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_s;
    case 3:
        return u"سطح مقطع ميلگرد قطري نميتواند از 0/0015 حاصلضرب عرض متوسط جان در فاصله دو عضو قطري متوالي کمتر باشد"_s;
    case 4:
        return u"مقدار ارتفاع تيرچه نمي تواند از ارتفاع سقف بيشتر باشد"_s;
    case 5:
        return u"ارتفاع سقف بايد حداقل 2 سانتيمتر (براي رعايت حداقل 2 سانتيمتر پوشش بتن بر روي تيرچه) از ارتفاع تيرچه بيشتر باشد"_s;
    case 6:
        return u"صخامت دال نميتواند از ضخامت سقف بيشتر باشد"_s;
    case 7:
        return u"ضخامت ورق پايين نميتواند بيشتر از ارتفاع تيرچه باشد"_s;
    case 8:
        return u"بارهاي موقت قبل از گرفتن بتن نميتوانند از مجموع بارهاي مرده و زنده بيشتر باشند"_s;
    case 9:
        return u"قسمت بالايي نبشي بالا نميتواند در خارج از دال بتني سقف قرار گيرد"_s;
    }
    return {};
}

QString firstBrokenRule(const JoistInput& in) { return ruleMessage(firstBrokenRuleNumber(in), in); }

bool readAllInputs(JoistInput& input, Prompter& prompter, FormState& form) {
    bool everyFieldAccepted = true;
    // readField stands left of && so that it runs for every field, even after one was refused;
    // swapped, the first refusal would skip the rest.
    for (int i = 0; i < kFieldCount; ++i)
        everyFieldAccepted = readField(input, prompter, form, static_cast<Field>(i)) && everyFieldAccepted;
    readPlateWidth(input, form);
    readPlateThickness(input, form);
    readAngle(input, form);
    readTopBar(input, form);
    readDiagonalBar(input, form);
    readBottomBar(input, form);
    readBarSteel(input, form);
    readPlateSteel(input, form);
    return everyFieldAccepted;
}
