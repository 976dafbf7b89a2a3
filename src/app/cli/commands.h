#pragma once

#include <QStringList>

// Exit codes of the command line.
enum ExitCode {
    kExitAcceptable = 0,
    kExitNotAcceptable = 1,
    kExitUsage = 2, // also a project, report or print file that cannot be read or written
    kExitInputInvalid = 3,
    kExitOutOfScope = 4,
};

// Runs one command; `arguments` excludes the program name.
int runCommand(const QStringList& arguments);
