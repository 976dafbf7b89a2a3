// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "commands.h"

#include "files/standardstreams.h"
#include "text/visibletext.h"

using namespace Qt::StringLiterals;

namespace {

struct Command {
    const char16_t* name;
    QStringList valued;
    QStringList flags;
};

const QList<Command>& commands() {
    static const QList<Command> table{
        {u"design", {u"--report"_s}, {u"--summary"_s}},
        {u"print", {u"--output"_s, u"--sections"_s}, {u"--pdf"_s}},
        {u"size", {u"--top"_s, u"--price"_s}, {u"--json"_s}},
        {u"table",
         {u"--spans"_s, u"--live"_s, u"--heights"_s, u"--price"_s, u"--output"_s},
         {u"--csv"_s, u"--json"_s, u"--vibration"_s}},
        {u"vibration", {u"--occupancy"_s, u"--damping"_s, u"--live"_s, u"--floor-width"_s}, {u"--json"_s}},
        {u"cutlist", {u"--output"_s}, {u"--csv"_s, u"--json"_s}},
        {u"order",
         {u"--stock-angle"_s, u"--stock-plate"_s, u"--stock-bar"_s, u"--kerf"_s, u"--reuse"_s, u"--output"_s},
         {u"--csv"_s, u"--json"_s}},
    };
    return table;
}

} // namespace

const char kUsage[] = "usage:\n"
                      "  planox-cli design    PROJECT.plx [--report FILE] [--summary]\n"
                      "  planox-cli print     PROJECT.plx --output FILE [--sections input,elastic,ultimate] [--pdf]\n"
                      "  planox-cli size      PROJECT.plx [--top N] [--json] [--price P]\n"
                      "  planox-cli table     PROJECT.plx --spans FROM:TO:STEP --live L1,L2,... [--heights H1,H2,...]\n"
                      "                       [--price P] [--vibration] [--csv | --json] [--output FILE]\n"
                      "  planox-cli vibration PROJECT.plx [--occupancy office|residence|shopping|outdoor]\n"
                      "                       [--damping FRACTION] [--live KG_PER_M2] [--floor-width METRES] [--json]\n"
                      "  planox-cli cutlist   PROJECT.plx [--csv | --json] [--output FILE]\n"
                      "  planox-cli order     PROJECT.plx [--stock-angle M] [--stock-plate M] [--stock-bar M]\n"
                      "                       [--kerf MM] [--reuse M] [--csv | --json] [--output FILE]\n"
                      "  planox-cli floor add      FLOOR.plxf PROJECT.plx --mark NAME [--count N] [--replace]\n"
                      "  planox-cli floor remove   FLOOR.plxf NAME\n"
                      "  planox-cli floor extract  FLOOR.plxf NAME --output PROJECT.plx\n"
                      "  planox-cli floor schedule FLOOR.plxf [--csv | --json] [--output FILE] [--price P]\n"
                      "  planox-cli floor size     FLOOR.plxf --output NEW.plxf [--types K] [--heights H1,H2,...]\n"
                      "  planox-cli --help\n"
                      "  planox-cli --version\n"
                      "Spans in m, loads in kg/m², heights in cm, the price of steel per kg; stock lengths and\n"
                      "reusable offcuts in m, the saw's kerf in mm.\n"
                      "A FILE of - is standard output.\n";

bool asksForHelp(const QStringList& arguments) {
    return arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s);
}

std::optional<Options> readOptions(const QStringList& arguments, QString* problem) {
    auto refuse = [problem](const QString& text) -> std::optional<Options> {
        *problem = text;
        return std::nullopt;
    };
    if (arguments.isEmpty())
        return refuse(u"no command given"_s);
    Options options;
    options.command = arguments.first();
    const Command* command = nullptr;
    for (const Command& known : commands())
        if (options.command == QStringView(known.name))
            command = &known;
    if (!command)
        return refuse(u"unknown command "_s + withVisibleControls(options.command));

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (command->flags.contains(argument)) {
            if (options.flags.contains(argument))
                return refuse(argument + u" given twice");
            options.flags.insert(argument);
        } else if (command->valued.contains(argument)) {
            if (options.values.contains(argument))
                return refuse(argument + u" given twice");
            // An option's name is never taken as the value of the one before it; a FILE whose name
            // begins with "--" is given as ./--name. A negative number is a value.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(u"--"_s))
                return refuse(u"option "_s + argument + u" needs a value");
            options.values.insert(argument, arguments[++i]);
        } else if (argument.startsWith(u"--"_s)) {
            return refuse(u"unknown option "_s + withVisibleControls(argument));
        } else if (options.project.isEmpty()) {
            options.project = argument;
        } else {
            return refuse(u"unexpected argument "_s + withVisibleControls(argument));
        }
    }
    if (options.project.isEmpty())
        return refuse(u"no project file given"_s);
    return options;
}

int usageError(const QString& problem) {
    standardstreams::writeErr("planox-cli: " + problem.toUtf8() + '\n' + kUsage);
    return kExitUsage;
}
