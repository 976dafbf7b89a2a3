// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/prompter.h"

// Speaks to the user of the desktop program through modal message boxes: a message with OK, a
// question with Yes and No in which only Yes goes ahead, and whether to save changes with Save,
// Discard and Cancel. The window that owns the fields gives the focus back itself (Form1 wraps
// whatever prompter it is given), so focusField has nothing to do.
class QtPrompter : public Prompter {
public:
    void showMessage(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;
    SaveChoice askSaveDiscardCancel(const QString& text, const QString& title) override;
    void focusField(Field) override {}
};
