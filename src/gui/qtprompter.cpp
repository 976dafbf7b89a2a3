// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtprompter.h"

#include "messagetext.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Persian texts read from the right, so the box is laid out from the right too; it sits over
// whichever window asked.
int runBox(QMessageBox::Icon icon, const QString& text, const QString& title, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton) {
    // With no active window the parent is null, and the box stands on its own.
    QMessageBox box(icon, title, isolatedForDisplay(text), buttons, QApplication::activeWindow());
    box.setLayoutDirection(Qt::RightToLeft);
    box.setDefaultButton(defaultButton);
    // Escape and closing the box count as this button, so exec still returns one of the offered
    // answers.
    box.setEscapeButton(escapeButton);
    return box.exec();
}

} // namespace

void QtPrompter::showMessage(const QString& text, const QString& title) {
    runBox(QMessageBox::Information, text, title, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

// Enter answers Yes; Escape or closing the box answers No and gives false.
bool QtPrompter::askYesNo(const QString& text, const QString& title) {
    return runBox(QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                  QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtPrompter::askSaveDiscardCancel(const QString& text, const QString& title) {
    // Enter saves, while Escape or closing the box gives Cancel, so a dismissed box neither saves
    // nor discards.
    const int answer =
        runBox(QMessageBox::Warning, text, title, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
               QMessageBox::Save, QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return SaveChoice::Save;
    // Anything but Save and Discard becomes Cancel, the choice that loses nothing.
    return answer == QMessageBox::Discard ? SaveChoice::Discard : SaveChoice::Cancel;
}
