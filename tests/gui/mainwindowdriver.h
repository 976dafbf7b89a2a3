// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window on screen (offscreen) and active, so that focus moves send their events as they
// do for a user; every message and question goes to a recording prompter and never blocks.

#include "mainwindow.h"
#include "windowcontrols.h"

#include "support/recordingprompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class MainWindowDriver {
public:
    MainWindowDriver() : window(prompter) {
        window.show();
        window.activateWindow();
    }

    // False when the platform did not activate the window; focus events would then not arrive.
    bool ready() { return QTest::qWaitForWindowActive(&window); }

    QLineEdit* field(Field f) const { return fieldOf(window, f); }
    QComboBox* list(List l) const { return listOf(window, l); }
    // The buttons of the main window itself (the print dialog has buttons of the same names).
    QPushButton* button(const char* name) const { return ::button(window, name); }

    // Puts the focus into the field as a user's click would (the control left is read) and
    // replaces its text by typing.
    void typeInto(Field f, const QString& text) const {
        QLineEdit* edit = field(f);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The widget that has the keyboard focus, by name.
    static QString focusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    RecordingPrompter prompter;
    Form1 window;
};

// The JoistInput value a typed field stores, in calculation units.
inline double storedValue(const JoistInput& in, Field f) {
    switch (f) {
    case Field::Span:
        return in.span;
    case Field::Spacing:
        return in.spacing;
    case Field::DeadLoad:
        return in.deadLoad;
    case Field::LiveLoad:
        return in.liveLoad;
    case Field::ConstructionLoad:
        return in.constructionLoad;
    case Field::JoistHeight:
        return in.joistHeight;
    case Field::FloorThickness:
        return in.floorThickness;
    case Field::SlabThickness:
        return in.slabThickness;
    case Field::DiagonalAngle:
        return in.diagonalAngle;
    case Field::ConcreteStrength:
        return in.concreteStrength;
    }
    return 0;
}
