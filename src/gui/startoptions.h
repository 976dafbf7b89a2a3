// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the desktop program was started with, read from its arguments before the application
// object exists: help, the version and a usage error are answered without a display or a
// platform plugin. Qt's own options are recognised only to be stepped over; the application
// object takes them from the same arguments.
struct StartOptions {
    enum class Answer {
        OpenWindow,
        Help,
        Version,
        UsageError,
    };
    Answer answer = Answer::OpenWindow;
    QString problem;                  // what is wrong, for a usage error
    QStringList projects;             // the project files named, in the order given
    bool quitAfterFirstPaint = false; // ends the program once the window is painted: start-up is timed
};

// The usage text, the answer to --help.
extern const char kDesktopUsage[];

// Reads the arguments, the program's name left out.
StartOptions readStartOptions(const QStringList& arguments);

// One line for each project named after the first, which is not opened: the window holds one
// project at a time. Empty when at most one is named.
QString ignoredProjectsMessage(const StartOptions& options);

// Writes the help, the version or the usage error that `options` asks for, where it belongs
// (standard output, or standard error for a problem); its exit code: 0, or 2 for a usage error or
// a standard output that cannot be written.
int answerWithoutWindow(const StartOptions& options);
