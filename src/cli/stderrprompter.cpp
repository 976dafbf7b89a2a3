// SPDX-License-Identifier: GPL-3.0-or-later
#include "stderrprompter.h"

#include "files/standardstreams.h"

using namespace Qt::StringLiterals;

void StderrPrompter::showMessage(const QString& text, const QString&) {
    // One line a message: a system reason on a line of its own joins its sentence after a colon.
    QString line = text;
    line.replace(u'\n', u": "_s);
    standardstreams::writeErr(line.toUtf8() + '\n');
}

bool StderrPrompter::askYesNo(const QString& text, const QString& title) {
    showMessage(text, title);
    return false;
}

SaveChoice StderrPrompter::askSaveDiscardCancel(const QString& text, const QString& title) {
    showMessage(text, title);
    return SaveChoice::Cancel;
}
