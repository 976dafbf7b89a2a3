// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "commands.h"

#include "files/standardstreams.h"
#include "model/numberreader.h"
#include "text/visibletext.h"

#include <cmath>

using namespace Qt::StringLiterals;
using commandtable::ValueKind;

namespace {

bool isHelp(const QString& argument) { return argument == u"--help" || argument == u"-h"; }

QString shown(const QString& text) { return withVisibleControls(text); }

// Joins the choices for a message with commas and a final "or": a, b and c become "a, b or c".
QString choicesText(const commandtable::Option& option) {
    QStringList choices;
    for (const char* choice : option.choices)
        choices << QString::fromUtf8(choice);
    // With one choice there is nothing to join, and with none this return keeps last() from being
    // called on an empty list.
    if (choices.size() < 2)
        return choices.join(QString());
    return choices.mid(0, choices.size() - 1).join(u", "_s) + u" or " + choices.last();
}

// The match is exact: case counts, and spaces around the text are not trimmed away.
bool isChoice(const commandtable::Option& option, QStringView text) {
    for (const char* choice : option.choices)
        if (text == QString::fromUtf8(choice))
            return true;
    return false;
}

// The value of one option checked against its kind: the problem, or nothing.
QString valueProblem(const commandtable::Option& option, const QString& text, Options& options) {
    const QString name = QString::fromUtf8(option.name);
    switch (option.kind) {
    case ValueKind::Number:
    case ValueKind::Count: {
        const std::optional<double> value = readWholeNumber(text);
        // A Number may have a fraction; a Count must equal its own floor, so 3 passes and 2.5 does
        // not. The test of value comes first because an empty optional must not be dereferenced.
        const bool whole = option.kind == ValueKind::Number || (value && *value == std::floor(*value));
        if (!value || !std::isfinite(*value) || !whole || !option.range.contains(*value))
            return name + u" needs " + QString::fromUtf8(option.rule) + u", not \"" + shown(text.trimmed()) + u'"';
        // Only the number is kept here, under the option's name in the table; readRequest stores
        // the text in values once no problem is returned.
        options.numbers.insert(name, *value);
        return {};
    }
    case ValueKind::Choice:
        if (!isChoice(option, text))
            return name + u" must be " + choicesText(option) + u", not \"" + shown(text) + u'"';
        return {};
    case ValueKind::Choices:
        // Empty parts are skipped, so "a,,b" is checked as "a" and "b"; the first part that is not
        // a choice is the one named.
        for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
            if (!isChoice(option, part))
                return name + u" takes " + choicesText(option) + u", not \"" + shown(part) + u'"';
        return {};
    default:
        return {};
    }
}

Request refused(const QString& problem) {
    Request request;
    request.kind = Request::Kind::Refused;
    request.problem = problem;
    return request;
}

} // namespace

// Settles the request in stages, and the first that applies wins: help, version, a missing or
// unknown command, the help command, and last the command's own options and arguments. Only the
// last stage fills options, so a caller may read them for Kind::Run alone.
Request readRequest(const QStringList& arguments) {
    qsizetype used = 0;
    const commandtable::Command* command = commandtable::find(arguments, &used);

    // Help, then the release, win wherever they stand as an option, the value of another option
    // apart: the command's own help once a command is named.
    bool version = false;
    // This scan comes before any checking, so help is given even when the rest of the line would
    // be refused. It starts after the words that named the command.
    for (qsizetype i = used; i < arguments.size(); ++i) {
        if (isHelp(arguments[i])) {
            Request request;
            request.kind = command && command->name() != u"help" ? Request::Kind::Help : Request::Kind::Usage;
            request.about = command;
            // Without a command, a first word that begins several commands gets the help of that
            // group: "floor --help" explains the floor commands.
            if (!command && used == 0 && !arguments.isEmpty() &&
                !commandtable::startingWith({arguments.first()}).empty() && !isHelp(arguments.first())) {
                request.kind = Request::Kind::Group;
                request.group = {arguments.first()};
            }
            return request;
        }
        // Noted rather than returned at once, since a help option further along still takes
        // precedence.
        version = version || arguments[i] == u"--version";
        // The value of an option is stepped over, so in "--output -h" the "-h" is a value and not
        // a call for help. Without a command no option is known and nothing is skipped.
        const commandtable::Option* option = command ? commandtable::option(*command, arguments[i]) : nullptr;
        if (option && option->takesValue())
            ++i;
    }
    if (version) {
        Request request;
        request.kind = Request::Kind::Version;
        return request;
    }
    // Must stay ahead of the lines below, which call first() on the arguments.
    if (arguments.isEmpty())
        return refused(u"no command given"_s);
    if (!command) {
        // The first words of commands that have several: "floor" alone asks which of them.
        const std::vector<const commandtable::Command*> group = commandtable::startingWith({arguments.first()});
        if (!group.empty()) {
            QStringList names;
            for (const commandtable::Command* member : group)
                names << QString::fromUtf8(member->words.at(1));
            const QString needs = shown(arguments.first()) + u" needs " + names.join(u", "_s);
            // A second word that is no option is taken as a mistyped command and named: "floor
            // paint" is reported as unknown, while "floor --csv" only hears what floor needs.
            if (arguments.size() > 1 && !arguments[1].startsWith(u'-'))
                return refused(u"unknown "_s + shown(arguments.first()) + u" command " + shown(arguments[1]) + u"; " +
                               needs);
            return refused(needs);
        }
        return refused(u"unknown command "_s + shown(arguments.first()));
    }
    if (command->name() == u"help") {
        Request request;
        const QStringList words = arguments.mid(used);
        if (words.isEmpty()) {
            request.kind = Request::Kind::Usage;
            return request;
        }
        qsizetype named = 0;
        request.about = commandtable::find(words, &named);
        // Every word after "help" must belong to the command's name: in "help order extra" only
        // one of the two words is matched, so the request is refused.
        if (!request.about || named != words.size()) {
            // The first word of commands of several words explains them all.
            if (words.size() == 1 && !commandtable::startingWith(words).empty()) {
                request.kind = Request::Kind::Group;
                request.group = words;
                return request;
            }
            return refused(u"no command "_s + shown(words.join(u' ')) + u" to explain");
        }
        request.kind = Request::Kind::Help;
        return request;
    }

    Request request;
    request.kind = Request::Kind::Run;
    Options& options = request.options;
    options.entry = command;
    options.command = command->name();
    for (qsizetype i = used; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const commandtable::Option* option = commandtable::option(*command, argument);
        if (option) {
            // Flags and options with values are kept apart, so both are searched. The repeat is
            // refused before its value is looked at.
            if (options.flags.contains(argument) || options.values.contains(argument))
                return refused(argument + u" given twice");
            if (!option->takesValue()) {
                options.flags.insert(argument);
                continue;
            }
            // An option's name is never taken as the value of the one before it; a FILE whose
            // name begins with "--" is given as ./--name. A negative number is a value.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(u"--"_s))
                return refused(u"option "_s + argument + u" needs a value");
            const QString& value = arguments[++i];
            // The check also stores the number in options; after a problem that does no harm, as
            // the refusal is a fresh Request without them.
            const QString problem = valueProblem(*option, value, options);
            if (!problem.isEmpty())
                return refused(problem);
            options.values.insert(argument, value);
        } else if (argument.startsWith(u"--"_s)) {
            // Only two dashes mark an unknown option. An argument such as "-" goes on to the
            // branches below and counts as a plain argument.
            return refused(u"unknown option "_s + shown(argument));
        } else if (options.arguments.size() < qsizetype(command->arguments.size())) {
            options.arguments << argument;
        } else {
            QStringList takes;
            for (const commandtable::Argument& known : command->arguments)
                takes << QString::fromUtf8(known.name);
            return refused(u"unexpected argument "_s + shown(argument) + u": " + options.command + u" takes " +
                           (takes.isEmpty() ? u"no arguments"_s : takes.join(u' ')));
        }
    }
    // Arguments were collected in the order given, so index a pairs each with its entry in the
    // table. Past the end of those given, an entry passes only if it is optional.
    for (std::size_t a = 0; a < command->arguments.size(); ++a) {
        const commandtable::Argument& argument = command->arguments[a];
        if (qsizetype(a) < options.arguments.size()) {
            if (argument.project && options.project.isEmpty())
                options.project = options.arguments[qsizetype(a)];
        } else if (!argument.optional) {
            return refused(argument.project ? u"no project file given"_s
                                            : u"no "_s + QString::fromUtf8(argument.name) + u" given");
        }
    }
    for (const commandtable::Option& option : command->options) {
        const QString name = QString::fromUtf8(option.name);
        if (option.required && !options.values.contains(name) && !options.flags.contains(name))
            return refused(options.command + u" needs " + name + u' ' + commandtable::valueText(option));
        // Only an option that was given and belongs to a group is compared with the others.
        if (!option.exclusiveGroup || !(options.values.contains(name) || options.flags.contains(name)))
            continue;
        // Groups are compared by their text, not by pointer. The option that stands earlier in the
        // table is named first in the message, whatever the order on the command line.
        for (const commandtable::Option& other : command->options) {
            const QString otherName = QString::fromUtf8(other.name);
            if (&other != &option && other.exclusiveGroup &&
                qstrcmp(other.exclusiveGroup, option.exclusiveGroup) == 0 &&
                (options.values.contains(otherName) || options.flags.contains(otherName)))
                return refused(name + u" and " + otherName + u" cannot be given together");
        }
    }
    return request;
}

int usageError(const QString& problem) {
    standardstreams::writeErr("planox-cli: " + problem.toUtf8() + '\n' + commandtable::usage().toUtf8());
    return kExitUsage;
}
