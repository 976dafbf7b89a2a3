// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

#include <QString>

#include <optional>

class Prompter;
struct Options;

// Exit codes of the command line, the same for every command.
enum ExitCode {
    kExitAcceptable = 0,
    kExitNotAcceptable = 1,
    kExitUsage = 2, // also a file (or standard output) that cannot be read or written
    kExitInputInvalid = 3,
    kExitOutOfScope = 4,
};

// Runs the command that `options` names; its exit code, passed through finished().
int runCommand(const Options& options);

// The project of a command that writes `output`; none, after saying why, when the output would
// overwrite the project or the project cannot be read.
std::optional<FormState> projectWriting(const Options& options, const QString& output, Prompter& prompter);

// Writes the usage text to standard output, the answer to --help; its exit code, passed through
// finished().
int printUsage();

// The exit code of a command that ended with `code`, once everything meant for standard output is
// known to have got there: a failed write ends with the usage error's exit code and a message on
// standard error (none when the reader went away: that end is the usual quiet one).
int finished(int code);
