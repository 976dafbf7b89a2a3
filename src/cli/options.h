// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandtable.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The command line as given and checked against the command table: the command, its arguments
// in order (the project among them), and each option at most once, a number option already read
// and within its range.
struct Options {
    const commandtable::Command* entry = nullptr; // the command's entry in the table
    QString command;                              // the command's words: "table", "floor add"
    QStringList arguments;                        // the command's arguments, in the table's order
    QString project;                              // the first argument that is a project file
    QHash<QString, QString> values;               // options that take a value, as given
    QSet<QString> flags;                          // options that stand alone
    QHash<QString, double> numbers;               // Number and Count options, read

    bool has(const QString& flag) const { return flags.contains(flag); }
    QString value(const QString& option, const QString& otherwise = {}) const {
        return values.value(option, otherwise);
    }
    std::optional<double> number(const QString& option) const {
        const auto it = numbers.constFind(option);
        return it == numbers.constEnd() ? std::nullopt : std::optional<double>(*it);
    }
};

// What the arguments ask for before any command runs.
struct Request {
    enum class Kind { Run, Usage, Help, Group, Version, Refused };
    Kind kind = Kind::Refused;
    Options options;                              // Run
    const commandtable::Command* about = nullptr; // Help: the command explained
    QStringList group;                            // Group: the first words of the commands explained
    QString problem;                              // Refused
};

// Reads the arguments (without the program's name): help wherever "--help" or "-h" stands as an
// option (the command's own help once a command is named), "--version", or a command checked
// against its entry: an unknown command or option, an option without its value (an option's name
// is never a value), a repeated option, options that exclude each other, a missing argument or
// required option, and a value outside its kind or range are refused with the problem described.
Request readRequest(const QStringList& arguments);

// Writes the problem and the usage text to standard error; the usage error's exit code.
int usageError(const QString& problem);
