// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/inputsection.h"

#include "design/design.h"

#include <array>

using namespace Qt::StringLiterals;

// Prints the form's inputs into the session's report stream, which the callers open beforehand,
// joining a fixed label to each text the form holds and ending with the hyphen rule that also
// opens a printout.
QString printRule() { return QString(92, u'-'); }

// Values come from the form, not from d.input, so a typed text is printed as it stands even when
// the rerun that follows refuses it.
void writeInputSection(Design& d, const FormState& form) {
    // Paired with form.texts by index alone: moving a label puts it beside another field's value.
    static const std::array<QString, kFieldCount> fieldLabels{
        u"دهانه تيرچه بر حسب متر="_s,
        u"فاصله محور تا محور تيرچه ها بر حسب سانتيمتر="_s,
        u"بار مرده بر حسب کيلوگرم بر متر مربع="_s,
        u"بار زنده بر حسب کيلوگرم بر متر مربع="_s,
        u"بار موقت قبل از گرفتن بتن بر حسب کيلوگرم بر متر مربع="_s,
        u"ارتفاع تيرچه از زير ورق تا بالاي نبشي بر حسب سانتيمتر="_s,
        u"ضخامت سقف از زير ورق تا بالاي دال بتني بر حسب سانتيمتر="_s,
        u"ضخامت دال بتني سقف بر حسب سانتيمتر="_s,
        u"زاويه ميلگرد قطري با افق بر حسب درجه="_s,
        u"مقاومت فشاري بتن بر حسب کيلوگرم بر سانتيمتر مربع="_s,
    };
    static const std::array<QString, kListCount> listLabels{
        u"عرض ورق پايين برحسب سانتيمتر="_s,
        u"ضخامت ورق پايين برحسب ميليمتر="_s,
        u"شماره نبشي بالا="_s,
        u"قطر ميلگرد بالا برحسب ميليمتر="_s,
        u"قطر ميلگرد قطري برحسب ميليمتر="_s,
        u"قطر ميلگرد پايين برحسب ميليمتر="_s,
        u"نوع فولاد ميلگردها="_s,
        u"نوع فولاد ورق و نبشي="_s,
    };

    writeInputLine(d, u"planox  PLANOX composite joist design"_s);
    writeInputLine(d, u"اطلاعات ورودي"_s);
    for (int i = 0; i < kFieldCount; ++i)
        writeInputLine(d, fieldLabels[i] + form.texts[i]);
    // The index becomes a List value, so listLabels has to keep that enum's order.
    for (int i = 0; i < kListCount; ++i)
        writeInputLine(d, listLabels[i] + form.selectedText(static_cast<List>(i)));
    writeInputLine(d, printRule());
}
