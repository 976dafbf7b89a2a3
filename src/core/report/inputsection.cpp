#include "report/inputsection.h"

#include "design/design.h"

#include <array>

QString printRule() { return QString(92, u'-'); }

void writeInputSection(Design& d, const FormState& form) {
    static const std::array<QString, kFieldCount> fieldLabels{
        u"دهانه تيرچه بر حسب متر="_qs,
        u"فاصله محور تا محور تيرچه ها بر حسب سانتيمتر="_qs,
        u"بار مرده بر حسب کيلوگرم بر متر مربع="_qs,
        u"بار زنده بر حسب کيلوگرم بر متر مربع="_qs,
        u"بار موقت قبل از گرفتن بتن بر حسب کيلوگرم بر متر مربع="_qs,
        u"ارتفاع تيرچه از زير ورق تا بالاي نبشي بر حسب سانتيمتر="_qs,
        u"ضخامت سقف از زير ورق تا بالاي دال بتني بر حسب سانتيمتر="_qs,
        u"ضخامت دال بتني سقف بر حسب سانتيمتر="_qs,
        u"زاويه ميلگرد قطري با افق بر حسب درجه="_qs,
        u"مقاومت فشاري بتن بر حسب کيلوگرم بر سانتيمتر مربع="_qs,
    };
    static const std::array<QString, kListCount> listLabels{
        u"عرض ورق پايين برحسب سانتيمتر="_qs,
        u"ضخامت ورق پايين برحسب ميليمتر="_qs,
        u"شماره نبشي بالا="_qs,
        u"قطر ميلگرد بالا برحسب ميليمتر="_qs,
        u"قطر ميلگرد قطري برحسب ميليمتر="_qs,
        u"قطر ميلگرد پايين برحسب ميليمتر="_qs,
        u"نوع فولاد ميلگردها="_qs,
        u"نوع فولاد ورق و نبشي="_qs,
    };

    writeInputLine(d, u"planox  PLANOX composite joist design"_qs);
    writeInputLine(d, u"اطلاعات ورودي"_qs);
    for (int i = 0; i < kFieldCount; ++i)
        writeInputLine(d, fieldLabels[i] + form.texts[i]);
    for (int i = 0; i < kListCount; ++i)
        writeInputLine(d, listLabels[i] + form.selectedText(static_cast<List>(i)));
    writeInputLine(d, printRule());
}
