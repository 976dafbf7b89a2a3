// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tests reach a window's controls as a user's tools would: by the names the windows give them
// (Text1, Combo3, Check11, cmdOK, ...), never through the window's own members.

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>
#include <QWindow>

// The control of `window` that carries `name`: of the window itself, not of another window it
// owns (the main window owns its dialogs, whose controls share names with its own). Null when
// there is none or more than one.
template <typename Control> Control* control(const QWidget& window, const QString& name) {
    Control* found = nullptr;
    for (Control* candidate : window.findChildren<Control*>(name)) {
        if (candidate->window() != window.window())
            continue;
        if (found)
            return nullptr;
        found = candidate;
    }
    return found;
}

// The window of this type and name that the program has made, wherever it lives.
template <typename Window> Window* windowNamed(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isWindow() && window->objectName() == name)
            return window;
    return nullptr;
}

// The title a window shows in its frame, as Qt hands it to the window system: the mark of
// unsaved changes in place of its placeholder. The platform window that carries it is made if
// it is not there yet.
inline QString shownTitle(const QWidget& window) {
    window.winId();
    return window.windowHandle()->title();
}
