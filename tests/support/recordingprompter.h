// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/prompter.h"

#include <QList>
#include <QStringList>

// A prompter for tests: keeps every message and question, answers questions as told (Yes/No by
// `answer`, whether to save by `saveChoice`), and
// remembers which fields asked for the focus.
class RecordingPrompter : public Prompter {
public:
    struct Message {
        QString text;
        QString title;
    };

    void showMessage(const QString& text, const QString& title) override { messages.append({text, title}); }
    bool askYesNo(const QString& text, const QString& title) override {
        questions.append({text, title});
        return answer;
    }
    SaveChoice askSaveDiscardCancel(const QString& text, const QString& title) override {
        saveQuestions.append({text, title});
        return saveChoice;
    }
    void focusField(Field field) override { focused.append(field); }

    QStringList texts() const {
        QStringList list;
        for (const Message& m : messages)
            list << m.text;
        return list;
    }
    void clear() {
        messages.clear();
        questions.clear();
        saveQuestions.clear();
        focused.clear();
    }

    QList<Message> messages;
    QList<Message> questions;
    QList<Message> saveQuestions; // whether to save changes
    QList<Field> focused;
    bool answer = false;
    SaveChoice saveChoice = SaveChoice::Cancel;
};
