// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"
#include "floorcommand.h"
#include "options.h"
#include "pdfpainter.h"

#include "files/standardstreams.h"
#include "model/version.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

int runOptions(void* options) { return runCommand(*static_cast<const Options*>(options)); }

} // namespace

int main(int argc, char* argv[]) {
    // Before any file is opened, so that a closed standard stream cannot be taken by a file.
    standardstreams::reserveClosedStreams();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (asksForHelp(arguments))
        return printUsage();
    if (arguments.contains(u"--version"_s)) {
        standardstreams::writeOut(versionText(u"planox-cli"_s).toUtf8());
        return finished(kExitAcceptable);
    }
    if (!arguments.isEmpty() && arguments.first() == u"floor") {
        QCoreApplication app(argc, argv);
        return floorCommand(arguments.mid(1));
    }
    QString problem;
    const std::optional<Options> options = readOptions(arguments, &problem);
    if (!options)
        return usageError(problem);

    // Only a PDF report needs fonts and a painter: its module brings them and the graphical
    // application they need; every other command starts with Qt Core alone.
    if (options->has(u"--pdf"_s)) {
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
