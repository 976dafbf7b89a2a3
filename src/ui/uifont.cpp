/*
 * Builds the fonts for Persian text from one shared list of families, so each caller chooses only
 * size, weight and slant.
 */
#include "uifont.h"

const QStringList& persianFontFamilies() {
    // Order is preference: Qt tries Tahoma first and moves down the list when a family is missing.
    static const QStringList families{u"Tahoma"_qs,
                                      u"Lotus"_qs,
                                      u"Vazirmatn"_qs,
                                      u"Noto Sans Arabic UI"_qs,
                                      u"Noto Sans Arabic"_qs,
                                      u"Noto Naskh Arabic"_qs,
                                      u"DejaVu Sans"_qs};
    return families;
}

QFont persianFont(qreal pointSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(persianFontFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
