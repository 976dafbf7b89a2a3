/*
 * Runs the command under a QGuiApplication, setting the platform variable first because the
 * constructor reads it.
 */
#include "pdfcommand.h"

#include "commands.h"

#include <QGuiApplication>

int runWithPainter(int argc, char* argv[], const Options& options) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return runCommand(options);
}
