// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/prompter.h"

#include <QStringList>

// A prompter for runs nobody watches: it keeps the texts of the messages it is given, in order,
// answers every question No (or Cancel) and ignores the focus.
class SilentPrompter : public Prompter {
public:
    void showMessage(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;
    // Nothing is saved or dropped without someone to ask: the question is cancelled.
    SaveChoice askSaveDiscardCancel(const QString& text, const QString& title) override;
    void focusField(Field) override {}

    const QStringList& messages() const { return messages_; }

private:
    QStringList messages_;
};
