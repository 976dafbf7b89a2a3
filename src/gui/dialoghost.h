// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

#include <QString>

class Design;
class Prompter;

// What the print dialog and the save-and-open dialog need of the main window: its inputs, its
// design session, its enabled state and title, and the project's file name.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    // The ten texts and eight selections the main window shows, with the project's floor-vibration
    // settings (the print state is the print dialog's own and is left at its default here).
    virtual FormState mainForm() const = 0;
    // Fills the main window's fields and lists and takes the settings; selecting the angle loads it.
    virtual void applyMainForm(const FormState& form) = 0;
    virtual Design& design() = 0;
    virtual Prompter& prompter() = 0;

    virtual void setMainEnabled(bool enabled) = 0;
    virtual void bringMainToFront() = 0;
    // The title that names the project's file after a successful save or open.
    virtual void showProjectTitle(const QString& filePath) = 0;

    // The project's state since its last save or open: a user's change marks it, a save or an
    // open of its file clears the mark. A save that a command waited for lets the command go on;
    // a save-and-open dialog cancelled drops the command.
    virtual void markProjectChanged() = 0;
    virtual void projectSaved(const QString& filePath) = 0;
    virtual void projectOpened(const QString& filePath) = 0;
    virtual void dropPendingCommand() = 0;

    virtual bool hasFileName() const = 0;
    virtual void setHasFileName(bool named) = 0;
    virtual QString currentFilePath() const = 0;
    virtual void setCurrentFilePath(const QString& path) = 0;
};
