// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/rundesign.h"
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

// What runs a command of the command table: its exit code, before finished().
using CommandHandler = int (*)(const Options& options);

// Registers the handler of the command the table names `command` ("table", "floor add"): one
// line in the handler's own file, `static const HandlerEntry kTable("table", tableCommand);`.
struct HandlerEntry {
    HandlerEntry(const char* command, CommandHandler handler);
};
// The handler registered for a command; none when there is none.
CommandHandler handlerOf(const QString& command);

// Runs the command that `options` names; its exit code, passed through finished().
int runCommand(const Options& options);

// The exit code of a design run's outcome.
int exitCodeOf(RunOutcome outcome);

// The project of a command that writes `output`; none, after saying why, when the output would
// overwrite the project or the project cannot be read.
std::optional<FormState> projectWriting(const Options& options, const QString& output, Prompter& prompter);

// The usage of every command, a command's own help, or the release, on standard output, the
// answers to --help, help COMMAND and --version; their exit code, passed through finished().
int printUsage();
int printText(const QString& text);
int printVersion();

// The exit code of a command that ended with `code`, once everything meant for standard output is
// known to have got there: a failed write ends with the usage error's exit code and a message on
// standard error (none when the reader went away: that end is the usual quiet one).
int finished(int code);
