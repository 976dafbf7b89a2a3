// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

#include <QString>

// The answers to the question whether to save the changes not saved yet.
enum class SaveChoice { Save, Discard, Cancel };

// How the core speaks to the user: message boxes, Yes/No questions, the question whether to save
// changes, and the focus of a field. The desktop program shows modal boxes, the command line writes
// lines, tests record.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void showMessage(const QString& text, const QString& title) = 0;
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    virtual SaveChoice askSaveDiscardCancel(const QString& text, const QString& title) = 0;
    virtual void focusField(Field field) = 0;
};
