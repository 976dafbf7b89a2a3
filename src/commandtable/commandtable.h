// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

// The commands of planox-cli, each declared once as plain data: its words, its purpose, its
// arguments and its options with their kinds of value and their help. The command line parses,
// checks and explains itself from this table alone, and build-time tools (the shell completion,
// the manual page's synopsis) read the same table without running the program.
namespace commandtable {

// What an argument or an option's value is.
enum class ValueKind {
    None,    // an option that stands alone
    Number,  // one number, read as the fields read numbers, within the option's range
    Count,   // a whole number within the option's range
    Numbers, // numbers separated by commas
    Range,   // FROM:TO:STEP
    File,    // a file name; "-" is standard output where the command writes
    Choice,  // one of the choices
    Choices, // some of the choices, separated by commas
    Text,    // any text (a name)
    Command, // the name of a command of this table
};

// The numbers a Number or Count takes: from `least` to `most`, each end taken or not.
struct NumberRange {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    bool leastTaken = true;
    bool mostTaken = true;

    bool contains(double value) const;
};

struct Argument {
    const char* name; // as the usage shows it: "PROJECT.plx"
    ValueKind kind;
    const char* help;
    const char* filePattern = nullptr; // for a file: the names it takes ("*.plx"), none for any
    bool project = false;              // the file is a project, read (and never overwritten) by the command
    bool optional = false;
};

struct Option {
    const char* name;      // "--spans"
    ValueKind kind;        // None for a flag
    const char* valueName; // as the usage shows the value: "FROM:TO:STEP"; none for a flag
    const char* help;      // one line
    std::vector<const char*> choices = {};
    NumberRange range = {};
    const char* rule = nullptr; // what a refused value should have been: "a fraction above 0 and below 1"
    bool required = false;
    const char* exclusiveGroup = nullptr; // options of one group exclude each other: "--csv | --json"
    const char* filePattern = nullptr;

    bool takesValue() const { return kind != ValueKind::None; }
};

struct Command {
    std::vector<const char*> words; // {"table"}, {"floor", "add"}
    const char* purpose;            // one line
    std::vector<Argument> arguments;
    std::vector<Option> options;

    QString name() const; // the words joined by a space
};

// Every command, in the order the usage lists them.
const std::vector<Command>& commands();
// Options of the program itself, before any command: --help, --version.
const std::vector<Option>& programOptions();

// The command named by the first words of `arguments`, the longest that matches; none when no
// command begins so. `used` is how many words its name took.
const Command* find(const QStringList& arguments, qsizetype* used);
// The commands whose names begin with these words ("floor" gives every floor command).
std::vector<const Command*> startingWith(const QStringList& words);
const Option* option(const Command& command, QStringView name);

// A command's line of the usage, wrapped at `width` with its continuation lines indented:
// "planox-cli table     PROJECT.plx --spans FROM:TO:STEP ...".
QString synopsis(const Command& command, int width = 100);
// Every command's line, then the program's own options, then what every command shares.
QString usage();
// One command explained: its synopsis, purpose, and a line for each argument and option.
QString help(const Command& command);
// The commands whose names begin with `words` ("floor"), each with its synopsis and purpose.
QString groupHelp(const QStringList& words);
// The value an option shows in the usage: its value name, or its choices joined by "|".
QString valueText(const Option& option);

} // namespace commandtable
