#include "commands.h"
#include "options.h"
#ifdef PLANOX_WITH_PDF
#include "pdfcommand.h"
#endif

#include "files/standardstreams.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    // Before any file is opened, so that a closed standard stream cannot be taken by a file.
    standardstreams::reserveClosedStreams();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (asksForHelp(arguments))
        return printUsage();
    QString problem;
    const std::optional<Options> options = readOptions(arguments, &problem);
    if (!options)
        return usageError(problem);

#ifdef PLANOX_WITH_PDF
    // Only a PDF report needs fonts and a painter; every other command starts without them.
    if (options->has(u"--pdf"_qs))
        return runWithPainter(argc, argv, *options);
#endif
    QCoreApplication app(argc, argv);
    return runCommand(*options);
}
