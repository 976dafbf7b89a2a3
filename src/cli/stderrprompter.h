// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/prompter.h"

// Speaks to the user of the command line: each message box becomes one line on standard error,
// and every question is answered No (whether to save: Cancel).
class StderrPrompter : public Prompter {
public:
    void showMessage(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;
    SaveChoice askSaveDiscardCancel(const QString& text, const QString& title) override;
    void focusField(Field) override {}
};
