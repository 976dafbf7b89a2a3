// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Prompter;

// What a dialog over the main window needs of the window itself: holding it disabled while the
// dialog is up, bringing it back to the front, and its way of speaking to the user. The project
// the dialog works on is the ProjectDocument it is given.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual Prompter& prompter() = 0;
    virtual void setMainEnabled(bool enabled) = 0;
    virtual void bringMainToFront() = 0;
};
