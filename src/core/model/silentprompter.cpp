// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/silentprompter.h"

// Keeps messages and questions in one list in order of arrival, drops their titles and answers
// without waiting for anyone.
void SilentPrompter::showMessage(const QString& text, const QString&) { messages_ << text; }

bool SilentPrompter::askYesNo(const QString& text, const QString&) {
    messages_ << text;
    return false;
}

SaveChoice SilentPrompter::askSaveDiscardCancel(const QString& text, const QString&) {
    messages_ << text;
    return SaveChoice::Cancel;
}
