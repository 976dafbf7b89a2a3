/*
 * Runs a command under a QApplication, first defaulting QT_QPA_PLATFORM to offscreen because the
 * constructor reads it.
 */
#include "pdfcommand.h"

#include "commands.h"

#include <QApplication>

int runWithPainter(int argc, char* argv[], const Options& options) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runCommand(options);
}
