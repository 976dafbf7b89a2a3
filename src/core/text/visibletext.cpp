// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/visibletext.h"

namespace {

// Copies text one UTF-16 unit at a time, replacing each control character with a hexadecimal
// escape.
bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

} // namespace

QString withVisibleControls(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c.unicode())) {
            shown += c;
            continue;
        }
        shown += u"\\x";
        // Padding keeps two digits for values below 0x10: a tab becomes "\x09".
        shown += QString::number(c.unicode(), 16).rightJustified(2, u'0');
    }
    return shown;
}
