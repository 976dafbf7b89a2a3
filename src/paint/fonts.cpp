// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

const QStringList& persianFontFamilies() {
    static const QStringList families{u"Tahoma"_s,           u"Lotus"_s,
                                      u"Vazirmatn"_s,        u"Noto Sans Arabic UI"_s,
                                      u"Noto Sans Arabic"_s, u"Noto Naskh Arabic"_s,
                                      u"DejaVu Sans"_s};
    return families;
}

namespace {

// The faces of the list that this machine has: asking the font system for a missing face costs a
// full fallback search each time a font is first used, a good part of the window's start-up. They
// are looked up in one list of the installed families: asking for each face on its own makes the
// font system resolve it as an alias first, which costs more than the list.
const QStringList& installedPersianFamilies() {
    static const QStringList installed = [] {
        const QStringList families = QFontDatabase::families();
        QStringList found;
        for (const QString& family : persianFontFamilies())
            if (families.contains(family, Qt::CaseInsensitive))
                found << family;
        return found.isEmpty() ? persianFontFamilies() : found;
    }();
    return installed;
}

// The installed faces of the list that have Latin letters.
const QStringList& installedLatinFamilies() {
    static const QStringList latin = [] {
        QStringList found;
        for (const QString& family : installedPersianFamilies())
            if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin))
                found << family;
        return found;
    }();
    return latin;
}

} // namespace

QFont persianFont(qreal pointSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(installedPersianFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont latinCaptionFont(qreal pointSize, bool bold, bool italic) {
    QFont font = persianFont(pointSize, bold, italic);
    if (installedLatinFamilies().isEmpty())
        return font;
    font.setFamilies(installedLatinFamilies());
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}
