// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/prompter.h"

// A prompter for timed runs: it shows nothing, answers every question No and keeps no record, so
// that repeated runs cost the same each time.
class QuietPrompter : public Prompter {
public:
    void showMessage(const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    SaveChoice askSaveDiscardCancel(const QString&, const QString&) override { return SaveChoice::Cancel; }
    void focusField(Field) override {}
};
