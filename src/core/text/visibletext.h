// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// A text from the user (a path, an option, a value) as a message may echo it: every control
// character (the C0 bytes, DEL and the C1 range) written as a visible escape such as "\x1b", so
// that a terminal or a message box shows what was typed and never obeys it.
QString withVisibleControls(QStringView text);
