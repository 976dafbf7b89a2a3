#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// The arguments after the command: the project path first, then options with their values.
struct Options {
    QString project;
    QHash<QString, QString> values;
};

// Reads the arguments after the command word; each option of `valued` takes the next argument
// as its value. Empty, with the problem described, when an argument does not fit.
std::optional<Options> parseOptions(const QStringList& arguments, const QStringList& valued, QString* problem);

// Takes a flag (an option without a value) out of the arguments; true when it was there.
bool takeFlag(QStringList& arguments, const QString& flag);

// Writes the problem and the usage text to standard error; the usage error's exit code.
int usageError(const QString& problem, const char* usage);
