// SPDX-License-Identifier: GPL-3.0-or-later
#include "dxftext.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace dxftext {

QString sectionName(const QString& name) {
    QString ascii = name;
    ascii.replace(u'×', u'x');
    // Both the Greek phi and the diameter sign name a round bar's diameter.
    ascii.replace(u'Φ', u"%%c"_s);
    ascii.replace(u'φ', u"%%c"_s);
    ascii.replace(u'Ø', u"%%c"_s);
    ascii.replace(u'ø', u"%%c"_s);
    return ascii;
}

std::string escaped(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    for (const uint code : text.toUcs4()) {
        // Control characters would break the group's line; a reader shows the escape instead.
        if (code >= 0x20 && code < 0x7f) {
            out += char(code);
        } else {
            const QString escape = u"\\U+"_s + u"%1"_s.arg(qulonglong(code), 4, 16, QChar(u'0')).toUpper();
            out += escape.toStdString();
        }
    }
    return out;
}

} // namespace dxftext
