// SPDX-License-Identifier: GPL-3.0-or-later
#include "bashcompletion.h"

#include "commandtable.h"

#include <QMap>
#include <QStringList>

using namespace Qt::StringLiterals;
using commandtable::ValueKind;

namespace {

// Builds the whole bash script as one string: a shell function for each command, made by
// commandFunction(), and a dispatcher, _planox_cli, that calls the one matching the words typed.
// commandFunctionName() and the dispatcher spell the function names separately, so both must join
// words with an underscore and turn hyphens into underscores. The shell functions read cur, prev,
// words and cword, which are locals of _planox_cli seen through bash's dynamic scoping, so they
// work only when called from it. Lists of words are joined by spaces because compgen -W splits
// them there.
QString words(const std::vector<const char*>& list) {
    QStringList joined;
    for (const char* word : list)
        joined << QString::fromUtf8(word);
    return joined.join(u' ');
}

// "*.plx" and "*.plxf" as _filedir's extension pattern: "plx", or "@(plx|plxf)" for several.
QString extensionPattern(const char* patterns) {
    QStringList extensions;
    for (const QString& pattern : QString::fromUtf8(patterns).split(u' ', Qt::SkipEmptyParts))
        extensions << (pattern.startsWith(u"*.") ? pattern.mid(2) : pattern);
    if (extensions.size() == 1)
        return extensions.first();
    // The quotes keep the shell from parsing the brackets and bars, so _filedir gets the pattern
    // as one argument.
    return u"'@("_s + extensions.join(u'|') + u")'";
}

// The shell lines that complete a value of this kind into COMPREPLY.
QString valueCompletion(ValueKind kind, const std::vector<const char*>& choices, const char* filePattern,
                        const QString& indent) {
    // In the cases that use compgen, it keeps only the words that begin with $cur, the part
    // already typed.
    switch (kind) {
    case ValueKind::Choice:
        return indent + u"COMPREPLY=($(compgen -W \"" + words(choices) + u"\" -- \"$cur\"))\n";
    case ValueKind::Choices:
        // Several choices separated by commas: the part after the last comma is completed.
        return indent + u"__planox_cli_list \"" + words(choices) + u"\"\n";
    case ValueKind::File:
        // Without a pattern _filedir offers any file.
        return indent + (filePattern ? u"_filedir "_s + extensionPattern(filePattern) : u"_filedir"_s) + u'\n';
    case ValueKind::Command:
        // Offers the first words of the commands, from the variable that bashCompletion() writes
        // at the top of the script.
        return indent + u"COMPREPLY=($(compgen -W \"$__planox_cli_commands\" -- \"$cur\"))\n";
    case ValueKind::None:
    case ValueKind::Number:
    case ValueKind::Count:
    case ValueKind::Numbers:
    case ValueKind::Range:
    case ValueKind::Text:
        break;
    }
    // Nothing can be suggested for a number or a free text, so the list of replies is emptied.
    return indent + u"COMPREPLY=()\n";
}

// {"floor", "add"} gives __planox_cli_floor_add. Spaces and hyphens both end as underscores, so
// two commands must not differ in that alone, or the later function would replace the earlier.
QString commandFunctionName(const commandtable::Command& command) {
    QStringList parts;
    for (const char* word : command.words)
        parts << QString::fromUtf8(word).replace(u'-', u'_');
    return u"__planox_cli_"_s + parts.join(u'_');
}

// Completes a word of one command: the value of the option before it, an option, or the
// argument at its place. $1 is the index of the command's first argument in words.
QString commandFunction(const commandtable::Command& command) {
    // The function tries three things in order: the value of the option in $prev, then an option
    // name, then an argument. The value comes first so that a value beginning with "-" is not
    // taken for an option.
    QString body = commandFunctionName(command) + u"()\n{\n";
    QStringList options;
    QStringList valued;
    QString valueCases;
    for (const commandtable::Option& option : command.options) {
        const QString name = QString::fromUtf8(option.name);
        options << name;
        if (!option.takesValue())
            continue;
        // Kept for the loop that counts arguments, which must know which options are followed by a
        // value.
        valued << name;
        valueCases += u"        "_s + name + u")\n" +
                      valueCompletion(option.kind, option.choices, option.filePattern, u"            "_s) +
                      u"            return\n            ;;\n";
    }
    // Of the program's own options only --help is offered after a command; the dispatcher offers
    // them all in place of the first word.
    for (const commandtable::Option& option : commandtable::programOptions())
        if (QByteArrayView(option.name) == "--help")
            options << QString::fromUtf8(option.name);
    if (!valueCases.isEmpty())
        body += u"    case $prev in\n"_s + valueCases + u"    esac\n";
    body += u"    if [[ $cur == -* ]]; then\n        COMPREPLY=($(compgen -W \""_s + options.join(u' ') +
            u"\" -- \"$cur\"))\n        return\n    fi\n";
    // The arguments already given, the options and their values stepped over.
    body += u"    local valued=\" "_s + valued.join(u' ') + u" \" i position=0\n";
    // For "planox-cli floor add a.plxf --opt v" and a new word after it, $1 is 3 and cword 6:
    // a.plxf makes position 1, --opt moves i on to v, and the loop ends with position 1, the
    // second argument. The spaces around each name in valued make the match one of whole names, so
    // "--span" is not found in "--spans".
    body += u"    for ((i = $1; i < cword; i++)); do\n"
            u"        if [[ ${words[i]} == -* ]]; then\n"
            u"            [[ $valued == *\" ${words[i]} \"* ]] && i=$((i + 1))\n"
            u"        else\n"
            u"            position=$((position + 1))\n"
            u"        fi\n"
            u"    done\n"_s;
    body += u"    case $position in\n"_s;
    // The case labels are the argument indexes, counted from 0 like position. A position past the
    // last argument falls to the * case and offers nothing. An Argument has no choices, hence the
    // empty list.
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        const commandtable::Argument& argument = command.arguments[i];
        body += u"        "_s + QString::number(i) + u")\n" +
                valueCompletion(argument.kind, {}, argument.filePattern, u"            "_s) + u"            ;;\n";
    }
    body += u"        *)\n            COMPREPLY=()\n            ;;\n    esac\n}\n"_s;
    return body;
}

} // namespace

QString bashCompletion() {
    // The commands by their first word; a first word shared by several commands ("floor") is
    // completed to its second words.
    QMap<QString, QStringList> secondWords;
    // A list besides the map, because QMap sorts its keys and the commands should keep the order
    // of the table.
    QStringList firstWords;
    for (const commandtable::Command& command : commandtable::commands()) {
        // Every command needs at least one word, since front() of an empty vector is undefined.
        const QString first = QString::fromUtf8(command.words.front());
        if (!firstWords.contains(first))
            firstWords << first;
        // Only two words are recorded, and the dispatcher below looks no further, so it serves
        // names of one or two words.
        if (command.words.size() > 1)
            secondWords[first] << QString::fromUtf8(command.words[1]);
    }
    QStringList programOptions;
    for (const commandtable::Option& option : commandtable::programOptions())
        programOptions << QString::fromUtf8(option.name);
    QStringList commandNames;
    for (const commandtable::Command& command : commandtable::commands())
        commandNames << command.name();

    QString script = u"# SPDX-License-Identifier: GPL-3.0-or-later\n"
                     u"# bash completion for planox-cli, made from its command table when the program was built.\n"
                     u"# It never runs planox-cli.\n\n"_s;
    // Read in two places: by the dispatcher for the first word and by values of the kind Command.
    script += u"__planox_cli_commands=\""_s + firstWords.join(u' ') + u"\"\n\n";
    // For "a,b,c" the prefix is "a,b," and the last part "c". compgen matches the last part only,
    // and -P puts the prefix back so that the reply replaces the whole word. nospace leaves the
    // cursor at the word, ready for another comma.
    script += u"# Completes the last of several choices separated by commas.\n"
              u"__planox_cli_list()\n{\n"
              u"    local prefix=\"\" last=$cur\n"
              u"    if [[ $cur == *,* ]]; then\n"
              u"        prefix=${cur%,*},\n"
              u"        last=${cur##*,}\n"
              u"    fi\n"
              u"    COMPREPLY=($(compgen -P \"$prefix\" -W \"$1\" -- \"$last\"))\n"
              u"    compopt -o nospace\n"
              u"}\n\n"_s;
    for (const commandtable::Command& command : commandtable::commands())
        script += commandFunction(command) + u'\n';

    // _init_completion fills the four locals declared just before it; they must be local here for
    // the command functions to see them without leaking into the user's shell.
    script += u"_planox_cli()\n{\n"
              u"    local cur prev words cword\n"
              u"    _init_completion || return\n\n"
              u"    if ((cword == 1)); then\n"
              u"        COMPREPLY=($(compgen -W \"$__planox_cli_commands "_s +
              programOptions.join(u' ') + u" -h\" -- \"$cur\"))\n        return\n    fi\n";
    script += u"    case ${words[1]} in\n"_s;
    for (const QString& first : firstWords) {
        script += u"        "_s + first + u")\n";
        // A command of one word has its first argument at words[2], after the program and the
        // command, hence the 2 passed as $1.
        if (!secondWords.contains(first)) {
            QString name = u"__planox_cli_"_s + first;
            script += u"            "_s + name.replace(u'-', u'_') + u" 2\n            ;;\n";
            continue;
        }
        // While the second word is being typed there is no command to call yet, so its candidates
        // are offered and the function returns.
        script += u"            if ((cword == 2)); then\n"
                  u"                COMPREPLY=($(compgen -W \""_s +
                  secondWords[first].join(u' ') +
                  u"\" -- \"$cur\"))\n"
                  u"                return\n"
                  u"            fi\n"
                  u"            case ${words[2]} in\n"_s;
        // Here the first argument is words[3], after the program and two command words. The name
        // must come out as commandFunctionName() makes it.
        for (const QString& second : secondWords[first]) {
            QString name = u"__planox_cli_"_s + first + u'_' + second;
            script += u"                "_s + second + u")\n                    " + name.replace(u'-', u'_') +
                      u" 3\n                    ;;\n";
        }
        script += u"            esac\n            ;;\n"_s;
    }
    // The && registers the completion only once the function has been defined.
    script += u"    esac\n} &&\n    complete -F _planox_cli planox-cli\n"_s;
    return script;
}
