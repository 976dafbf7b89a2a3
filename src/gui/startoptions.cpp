// SPDX-License-Identifier: GPL-3.0-or-later
#include "startoptions.h"

#include "files/standardstreams.h"
#include "model/version.h"
#include "text/visibletext.h"

using namespace Qt::StringLiterals;

namespace {

// Sorts the command line into an answer, a list of project files and a start-up timing flag, then
// prints whatever answer needs no window. readStartOptions makes one pass over the arguments and
// returns at once on help or the first refused option. The outcome travels in a StartOptions
// value, which answerWithoutWindow turns into output and an exit code and ignoredProjectsMessage
// turns into warnings.
constexpr int kExitUsage = 2;

// The options that Qt's application objects read for themselves, with a value given as the next
// argument or after "=". Accepted with one dash or two, as Qt accepts them.
const QStringList& qtValuedOptions() {
    // Names are kept without dashes, because the reader strips them before it looks a name up.
    static const QStringList options{
        u"platform"_s,        u"platformpluginpath"_s,
        u"platformtheme"_s,   u"plugin"_s,
        u"qwindowgeometry"_s, u"qwindowicon"_s,
        u"qwindowtitle"_s,    u"geometry"_s,
        u"title"_s,           u"icon"_s,
        u"display"_s,         u"name"_s,
        u"session"_s,         u"style"_s,
        u"stylesheet"_s,
    };
    return options;
}

const QStringList& qtFlags() {
    static const QStringList options{u"reverse"_s, u"widgetcount"_s, u"testability"_s,
                                     u"nograb"_s,  u"dograb"_s,      u"sync"_s};
    return options;
}

} // namespace

const char kDesktopUsage[] =
    "usage: planox [OPTION...] [PROJECT.plx | FLOOR.plxf]\n"
    "Opens the main window of PLANOX, with the project PROJECT.plx when one is named, or beside it\n"
    "the FLOOR window of the floor FLOOR.plxf.\n"
    "  -h, --help           print this text and exit\n"
    "  --version            print the version and the licence and exit\n"
    "  --benchmark-startup  end the program once the window is first painted (to time start-up)\n"
    "Qt's own options are taken too, among them:\n"
    "  -platform NAME       the windowing system: xcb, wayland, offscreen\n"
    "  -style NAME          the widgets' style, such as fusion\n"
    "  -reverse             lay the windows out from right to left\n"
    "Command-line work without a window: planox-cli --help.\n";

StartOptions readStartOptions(const QStringList& arguments) {
    StartOptions options;
    auto refuse = [&options](const QString& problem) {
        options.answer = StartOptions::Answer::UsageError;
        options.problem = problem;
        return options;
    };
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" counts as a project name, and so does everything after "--": "-- -a.plx"
        // names the file "-a.plx".
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            options.projects << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            // Help wins over everything else given with it, as it does on the command line.
            options.answer = StartOptions::Answer::Help;
            return options;
        } else if (argument == u"--version") {
            // The pass goes on after this, so an unknown option later in the line still turns the
            // answer into a usage error.
            options.answer = StartOptions::Answer::Version;
        } else if (argument == u"--benchmark-startup") {
            options.quitAfterFirstPaint = true;
        } else {
            // "--style=fusion" gives the name "style=fusion" and the key "style"; "-reverse" is
            // its own key.
            const QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
            const qsizetype equals = name.indexOf(u'=');
            const QString key = equals < 0 ? name : name.left(equals);
            // A flag given with a value, such as "-reverse=1", is not taken here and ends as an
            // unknown option below.
            if (qtFlags().contains(key) && equals < 0)
                continue;
            if (!qtValuedOptions().contains(key))
                return refuse(u"unknown option "_s + withVisibleControls(argument));
            // Without "=", the value is the next argument and `++i` steps over it, so "xcb" in
            // "-platform xcb" is not read as a project. `argument` still refers to the option
            // itself, which the message names.
            if (equals < 0 && ++i >= arguments.size())
                return refuse(withVisibleControls(argument) + u" needs a value");
        }
    }
    return options;
}

QString ignoredProjectsMessage(const StartOptions& options) {
    QString message;
    // Starts at 1 because the first project is the one opened; three names give two lines.
    for (qsizetype i = 1; i < options.projects.size(); ++i)
        message += u"planox: only one project opens at a time; "_s + withVisibleControls(options.projects[i]) +
                   u" is ignored\n";
    return message;
}

int answerWithoutWindow(const StartOptions& options) {
    using Answer = StartOptions::Answer;
    if (options.answer == Answer::UsageError) {
        standardstreams::writeErr("planox: " + options.problem.toUtf8() + '\n' + kDesktopUsage);
        return kExitUsage;
    }
    // Any answer but Version gets the usage text here, OpenWindow included, so the caller has to
    // deal with OpenWindow first.
    const QByteArray text =
        options.answer == Answer::Version ? versionText(u"planox"_s).toUtf8() : QByteArray(kDesktopUsage);
    if (!standardstreams::writeOut(text)) {
        // A reader that closed the pipe gets no message, but the exit code is still 2.
        if (!standardstreams::outputPipeClosed())
            standardstreams::writeErr("planox: standard output: " + standardstreams::outputError().toUtf8() + '\n');
        return kExitUsage;
    }
    return 0;
}
