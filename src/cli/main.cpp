// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "options.h"
#include "pdfpainter.h"

#include "files/standardstreams.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

int runOptions(void* options) { return runCommand(*static_cast<const Options*>(options)); }

} // namespace

int main(int argc, char* argv[]) {
    // Before any file is opened, so that a closed standard stream cannot be taken by a file.
    standardstreams::reserveClosedStreams();

    // Every command of the table has its handler; a debug build says so at once.
    for (const commandtable::Command& command : commandtable::commands())
        Q_ASSERT_X(command.name() == u"help" || handlerOf(command.name()), "planox-cli", "a command without a handler");

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Request request = readRequest(arguments);
    switch (request.kind) {
    case Request::Kind::Usage:
        return printUsage();
    case Request::Kind::Help:
        return printText(commandtable::help(*request.about));
    case Request::Kind::Group:
        return printText(commandtable::groupHelp(request.group));
    case Request::Kind::Version:
        return printVersion();
    case Request::Kind::Refused:
        return usageError(request.problem);
    case Request::Kind::Run:
        break;
    }
    const std::optional<Options> options = request.options;

    // Only a PDF report or a calculation book needs fonts and a painter: its module brings them
    // and the graphical application they need; every other command starts with Qt Core alone.
    if (options->has(u"--pdf"_s) || options->command == u"floor book") {
        QString error;
        if (!pdfpainter::load(&error)) {
            standardstreams::writeErr("planox-cli: no PDF report can be made: " + error.toUtf8() + '\n');
            return kExitUsage;
        }
        Options given = *options;
        return pdfpainter::runWithPainter(argc, argv, runOptions, &given);
    }
    QCoreApplication app(argc, argv);
    return runCommand(*options);
}
