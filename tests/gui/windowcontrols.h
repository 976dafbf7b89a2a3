// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop program's windows and controls as the tests reach them: by the names the windows give
// them, the control names of the main window and its dialogs.

#include "filedialog.h"
#include "mainwindow.h"
#include "outputwindow.h"
#include "printdialog.h"
#include "resultswindow.h"

#include "support/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

inline QCheckBox* check(const QWidget& window, const char* name) {
    return control<QCheckBox>(window, QString::fromLatin1(name));
}
inline QPushButton* button(const QWidget& window, const char* name) {
    return control<QPushButton>(window, QString::fromLatin1(name));
}
inline QLineEdit* lineEdit(const QWidget& window, const char* name) {
    return control<QLineEdit>(window, QString::fromLatin1(name));
}
inline QComboBox* comboBox(const QWidget& window, const char* name) {
    return control<QComboBox>(window, QString::fromLatin1(name));
}
inline QListWidget* listWidget(const QWidget& window, const char* name) {
    return control<QListWidget>(window, QString::fromLatin1(name));
}

// Whether a caption reads Persian: it holds letters of the Arabic script.
inline bool readsPersian(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// The main window's typed fields Text1 to Text10 (the sixth is TEXT6) and lists Combo1 to Combo8.
inline QLineEdit* fieldOf(const QWidget& window, Field field) {
    const int number = static_cast<int>(field) + 1;
    return control<QLineEdit>(window, (number == 6 ? u"TEXT"_s : u"Text"_s) + QString::number(number));
}
inline QComboBox* listOf(const QWidget& window, List list) {
    return control<QComboBox>(window, u"Combo"_s + QString::number(static_cast<int>(list) + 1));
}

// The windows the main window makes: the print dialog and the save-and-open dialog at their
// first use, the results window at the first run, the program-output window at the first printout
// to a text file.
inline Form3* printDialogOf(Form1& mainWindow) { return &mainWindow.printDialog(); }
inline Form4* fileDialogOf(const QWidget& mainWindow) { return mainWindow.findChild<Form4*>(u"Form4"_s); }
inline Form2* resultsWindow() { return windowNamed<Form2>(u"Form2"_s); }
inline Form5* outputWindow() { return windowNamed<Form5>(u"Form5"_s); }
