#pragma once

#include "model/prompter.h"

#include <QList>
#include <QStringList>

// A prompter for tests: keeps every message and question, answers questions as told, and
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
        focused.clear();
    }

    QList<Message> messages;
    QList<Message> questions;
    QList<Field> focused;
    bool answer = false;
};
