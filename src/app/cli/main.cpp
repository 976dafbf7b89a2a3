#include "commands.h"
#ifdef PLANOX_WITH_PDF
#include "pdfcommand.h"
#endif

#include <QCoreApplication>

int main(int argc, char* argv[]) {
#ifdef PLANOX_WITH_PDF
    // Only a PDF report needs fonts and a painter; every other command starts without them.
    if (wantsPdf(argc, argv))
        return runWithPainter(argc, argv);
#endif
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return runCommand(arguments);
}
