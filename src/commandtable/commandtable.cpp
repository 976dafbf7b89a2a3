// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandtable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace commandtable {

namespace {

// Finds commands of the table by their words and turns their declarations into usage and help
// text. pieces() makes the units that are never broken across lines, synopsis() wraps them into
// the lines of one command, and usage(), help() and groupHelp() indent those lines under their own
// headings. find() wants the whole command name at the start of the arguments, while
// startingWith() wants the given words at the start of the command name. Nothing is kept between
// calls: each reads the table afresh.
constexpr int kNameWidth = 9; // the longest one-word command, "vibration"

// A flag gives its name alone, an option with a value "--spans FROM:TO:STEP"; a Choice shows its
// choices in place of the value name.
QString optionText(const Option& option) {
    const QString name = QString::fromUtf8(option.name);
    return option.takesValue() ? name + u' ' + valueText(option) : name;
}

// The usage's pieces of a command: its arguments, then its options, an optional one in brackets
// and the options of one exclusive group together: "[--csv | --json]".
QStringList pieces(const Command& command) {
    QStringList list;
    for (const Argument& argument : command.arguments) {
        const QString name = QString::fromUtf8(argument.name);
        list << (argument.optional ? u'[' + name + u']' : name);
    }
    for (std::size_t i = 0; i < command.options.size(); ++i) {
        const Option& option = command.options[i];
        // A group is written whole at the place of its first member and its later members are
        // skipped, so --csv, --output, --json, with the first and last in one group, give "[--csv
        // | --json]" and then --output.
        if (option.exclusiveGroup) {
            bool first = true;
            for (std::size_t j = 0; j < i; ++j)
                if (command.options[j].exclusiveGroup &&
                    qstrcmp(command.options[j].exclusiveGroup, option.exclusiveGroup) == 0)
                    first = false;
            if (!first)
                continue;
            QStringList group;
            for (const Option& other : command.options)
                if (other.exclusiveGroup && qstrcmp(other.exclusiveGroup, option.exclusiveGroup) == 0)
                    group << optionText(other);
            list << u'[' + group.join(u" | "_s) + u']';
            continue;
        }
        list << (option.required ? optionText(option) : u'[' + optionText(option) + u']');
    }
    return list;
}

// The phrases for Choice and Choices are worded to run on into the values; help() puts those for
// Numbers and Range in brackets. A kind added without a case here gets the empty text at the end.
QString kindText(ValueKind kind) {
    switch (kind) {
    case ValueKind::None:
        return {};
    case ValueKind::Number:
        return u"a number"_s;
    case ValueKind::Count:
        return u"a whole number"_s;
    case ValueKind::Numbers:
        return u"numbers separated by commas"_s;
    case ValueKind::Range:
        return u"a range"_s;
    case ValueKind::File:
        return u"a file"_s;
    case ValueKind::Choice:
        return u"one of"_s;
    case ValueKind::Choices:
        return u"some of, separated by commas,"_s;
    case ValueKind::Text:
        return u"a text"_s;
    case ValueKind::Command:
        return u"a command"_s;
    }
    return {};
}

} // namespace

bool NumberRange::contains(double value) const {
    // NaN alone differs from itself; it lies in no range, not even the default one without bounds.
    if (value != value)
        return false;
    // With least 0 not taken and most 1 taken, 0 is refused and 1 accepted. The default range
    // takes both its ends, so infinities pass.
    const bool aboveLeast = leastTaken ? value >= least : value > least;
    const bool belowMost = mostTaken ? value <= most : value < most;
    return aboveLeast && belowMost;
}

QString Command::name() const {
    QStringList parts;
    for (const char* word : words)
        parts << QString::fromUtf8(word);
    return parts.join(u' ');
}

// Goes through the whole table, since a longer name may come after a shorter one that also
// matches. The pointer returned points into the table.
const Command* find(const QStringList& arguments, qsizetype* used) {
    const Command* found = nullptr;
    qsizetype longest = 0;
    for (const Command& command : commands()) {
        const auto count = qsizetype(command.words.size());
        // The first test keeps arguments[i] below in range. The second skips names no longer than
        // the best so far, so of two equal matches the first stays and a command without words
        // never matches.
        if (count > arguments.size() || count <= longest)
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < count && matches; ++i)
            matches = arguments[i] == QString::fromUtf8(command.words[std::size_t(i)]);
        if (matches) {
            found = &command;
            longest = count;
        }
    }
    // Written also when nothing matches, as 0.
    if (used)
        *used = longest;
    return found;
}

// Words are compared whole, so "flo" does not find "floor". An empty list gives every command, in
// table order.
std::vector<const Command*> startingWith(const QStringList& words) {
    std::vector<const Command*> found;
    for (const Command& command : commands()) {
        if (qsizetype(command.words.size()) < words.size())
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < words.size() && matches; ++i)
            matches = words[i] == QString::fromUtf8(command.words[std::size_t(i)]);
        if (matches)
            found.push_back(&command);
    }
    return found;
}

// The name must match exactly. The pointer points into command.options, so it is good only as long
// as the command is.
const Option* option(const Command& command, QStringView name) {
    for (const Option& known : command.options)
        if (name == QString::fromUtf8(known.name))
            return &known;
    return nullptr;
}

// Only Choice lists its choices; Choices shows its value name like the other kinds. Without a
// value name the text is empty.
QString valueText(const Option& option) {
    if (option.kind == ValueKind::Choice) {
        QStringList choices;
        for (const char* choice : option.choices)
            choices << QString::fromUtf8(choice);
        return choices.join(u'|');
    }
    return option.valueName ? QString::fromUtf8(option.valueName) : QString();
}

// Short names are padded so that the arguments of all commands line up; a longer name is not cut
// and moves its own indent to the right.
QString synopsis(const Command& command, int width) {
    const QString head = u"planox-cli "_s + command.name().leftJustified(kNameWidth) + u' ';
    const QString indent(head.size(), u' ');
    QString text = head;
    qsizetype lineStart = 0;
    bool first = true;
    for (const QString& piece : pieces(command)) {
        // The 1 is the space before the piece, and the 2 matches the two columns that usage() and
        // groupHelp() put before each line. The first piece is never wrapped, and a piece too long
        // for a line stays whole.
        if (!first && text.size() - lineStart + 1 + piece.size() > width - 2) {
            text += u'\n' + indent;
            // Points at the first character after the line break, so the indent counts towards the
            // length of the new line.
            lineStart = text.size() - indent.size();
        } else if (!first) {
            text += u' ';
        }
        text += piece;
        first = false;
    }
    return text;
}

QString usage() {
    QString text = u"usage:\n"_s;
    for (const Command& command : commands())
        text += u"  "_s + synopsis(command).replace(u"\n"_s, u"\n  "_s) + u'\n';
    for (const Option& option : programOptions())
        text += u"  planox-cli "_s + QString::fromUtf8(option.name) + u'\n';
    text += u"Spans in m, loads in kg/m², heights in cm, the price of steel per kg; stock lengths and\n"
            u"reusable offcuts in m, the saw's kerf in mm.\n"
            u"A FILE of - is standard output.\n"_s;
    return text;
}

// Continuation lines are moved by seven spaces, the length of "usage: ". The full stop after the
// purpose is added here, so the table declares purposes without one.
QString help(const Command& command) {
    QString text = u"usage: "_s + synopsis(command).replace(u"\n"_s, u"\n       "_s) + u'\n' +
                   QString::fromUtf8(command.purpose) + u".\n"_s;
    // The lines are collected before any is written because the name column is as wide as its
    // longest name.
    QList<QPair<QString, QString>> lines;
    for (const Argument& argument : command.arguments)
        lines << qMakePair(QString::fromUtf8(argument.name), QString::fromUtf8(argument.help));
    for (const Option& option : command.options) {
        QString line = QString::fromUtf8(option.help);
        // A rule replaces the text made from the kind. Without one, a Choice of a and b ends in ":
        // one of a|b", and a Number gets nothing added.
        if (option.rule)
            line += u": "_s + QString::fromUtf8(option.rule);
        else if (option.kind == ValueKind::Choice || option.kind == ValueKind::Choices)
            line += u": "_s + kindText(option.kind) + u" "_s + valueText(option);
        else if (option.kind == ValueKind::Numbers || option.kind == ValueKind::Range)
            line += u" ("_s + kindText(option.kind) + u')';
        if (option.required)
            line += u"; required"_s;
        const QString name = QString::fromUtf8(option.name);
        // A Choice shows its value name here: optionText() would put the whole list of choices
        // into the name column and widen it for every line.
        lines << qMakePair(option.kind == ValueKind::Choice ? name + u' ' + QString::fromUtf8(option.valueName)
                                                            : optionText(option),
                           line);
    }
    qsizetype width = 0;
    for (const auto& [name, line] : lines)
        width = std::max(width, name.size());
    text += u'\n';
    for (const auto& [name, line] : lines)
        text += u"  "_s + name.leftJustified(width) + u"  "_s + line + u'\n';
    return text;
}

// Words that begin no command leave the heading alone.
QString groupHelp(const QStringList& words) {
    QString text = u"usage:\n"_s;
    for (const Command* command : startingWith(words))
        text += u"  "_s + synopsis(*command).replace(u"\n"_s, u"\n  "_s) + u"\n      "_s +
                QString::fromUtf8(command->purpose) + u'\n';
    return text;
}

} // namespace commandtable
