// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "options.h"
#include "stderrprompter.h"

#include "design/rundesign.h"
#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "files/standardstreams.h"
#include "model/application.h"
#include "model/version.h"
#include "project/projectfile.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

std::optional<FormState> loadProject(const QString& path, Prompter& prompter) {
    QString message;
    std::optional<FormState> form = readProjectFile(path, &message);
    if (!form)
        prompter.showMessage(message, kAppTitle);
    return form;
}

// An output that would overwrite the project it is made from is refused before anything is read.
bool refusesProjectAsOutput(const QString& output, const QString& project) {
    // Standard output is no file that could be the project, so it is let through before the two
    // paths are compared.
    if (OutputFile::namesStandardOutput(output) || !isSameFile(output, project))
        return false;
    standardstreams::writeErr("planox-cli: " + filemessage::shownPath(output).toUtf8() +
                              " is the project file itself; it is kept as it is and nothing is written\n");
    return true;
}

// The hash is built on the first call, so HandlerEntry objects in other source files can register
// during static initialization, whatever order those files are initialized in. A hash at namespace
// scope might not exist yet when the first entry arrives.
QHash<QString, CommandHandler>& handlers() {
    static QHash<QString, CommandHandler> registered;
    return registered;
}

} // namespace

// A second entry for the same command replaces the first without notice.
HandlerEntry::HandlerEntry(const char* command, CommandHandler handler) {
    handlers().insert(QString::fromUtf8(command), handler);
}

CommandHandler handlerOf(const QString& command) { return handlers().value(command, nullptr); }

int exitCodeOf(RunOutcome outcome) {
    // There is no default label, so compilers that check switches over enums can point out an
    // outcome without a case. The return after the switch covers values outside the enum.
    switch (outcome) {
    case RunOutcome::Acceptable:
        return kExitAcceptable;
    case RunOutcome::SectionInadequate:
    case RunOutcome::ElasticInadequate:
    case RunOutcome::UltimateInadequate:
        return kExitNotAcceptable;
    case RunOutcome::OutOfScope:
        return kExitOutOfScope;
    case RunOutcome::InputInvalid:
    case RunOutcome::NotComputable:
        return kExitInputInvalid;
    case RunOutcome::ReportNotWritten:
        return kExitUsage;
    }
    return kExitUsage;
}

std::optional<FormState> projectWriting(const Options& options, const QString& output, Prompter& prompter) {
    if (refusesProjectAsOutput(output, options.project))
        return std::nullopt;
    return loadProject(options.project, prompter);
}

// The stream is closed before its error is asked for, so a failure that shows only on closing
// still counts. With such a failure a code of 0 or 1 becomes 2, and a caller cannot take truncated
// output for a finished result.
int finished(int code) {
    standardstreams::closeOut();
    const QString failure = standardstreams::outputError();
    if (failure.isEmpty())
        return code;
    // A command that already ended on a file error has said so; a reader that went away ends the
    // program quietly, as its signal would have.
    if (!standardstreams::outputPipeClosed() && code != kExitUsage)
        standardstreams::writeErr("planox-cli: standard output could not be written: " + failure.toUtf8() + '\n');
    return kExitUsage;
}

int printText(const QString& text) {
    standardstreams::writeOut(text.toUtf8());
    return finished(kExitAcceptable);
}

int printUsage() { return printText(commandtable::usage()); }

int printVersion() { return printText(versionText(u"planox-cli"_s)); }

// Handlers return their plain code and leave finished() to this function, which also covers a
// handler that stopped early.
int runCommand(const Options& options) {
    const CommandHandler handler = handlerOf(options.command);
    if (!handler) {
        standardstreams::writeErr("planox-cli: " + options.command.toUtf8() + " cannot be run by this build\n");
        return kExitUsage;
    }
    return finished(handler(options));
}
