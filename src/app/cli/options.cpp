/*
 * Splits the words after the command into one project path and a hash of option values, stopping
 * at the first word that does not fit. Flags have to be taken out with takeFlag before
 * parseOptions runs, because it treats each word starting with "--" as an option that needs a
 * value.
 */
#include "options.h"

#include "commands.h"

#include <cstdio>

std::optional<Options> parseOptions(const QStringList& arguments, const QStringList& valued, QString* problem) {
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(u"--"_qs)) {
            if (!valued.contains(argument)) {
                *problem = u"unknown option "_qs + argument;
                return std::nullopt;
            }
            if (i + 1 >= arguments.size()) {
                *problem = argument + u" needs a value";
                return std::nullopt;
            }
            // The ++i steps over the value, so a value may itself start with "--"; an option given
            // twice keeps its last value.
            options.values.insert(argument, arguments[++i]);
        } else if (options.project.isEmpty()) {
            options.project = argument;
        } else {
            *problem = u"unexpected argument "_qs + argument;
            return std::nullopt;
        }
    }
    if (options.project.isEmpty()) {
        *problem = u"no project file given"_qs;
        return std::nullopt;
    }
    return options;
}

bool takeFlag(QStringList& arguments, const QString& flag) { return arguments.removeAll(flag) > 0; }

int usageError(const QString& problem, const char* usage) {
    std::fprintf(stderr, "planox-cli: %s\n%s", problem.toUtf8().constData(), usage);
    return kExitUsage;
}
