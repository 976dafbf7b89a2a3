// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The command line as given: the command, the project, and each option at most once.
struct Options {
    QString command;
    QString project;
    QHash<QString, QString> values; // options that take a value
    QSet<QString> flags;            // options that stand alone

    bool has(const QString& flag) const { return flags.contains(flag); }
    QString value(const QString& option, const QString& otherwise = {}) const {
        return values.value(option, otherwise);
    }
};

// The one usage text of every command.
extern const char kUsage[];

// True when "--help" or "-h" stands anywhere among the arguments.
bool asksForHelp(const QStringList& arguments);

// Reads the arguments (the command first, without the program's name). Empty, with the problem
// described, for an unknown command or option, an option without its value, a repeated option,
// a second project or none.
std::optional<Options> readOptions(const QStringList& arguments, QString* problem);

// Writes the problem and the usage text to standard error; the usage error's exit code.
int usageError(const QString& problem);
