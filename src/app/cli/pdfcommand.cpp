#include "pdfcommand.h"

#include "commands.h"

#include "design/design.h"
#include "report/pdfreport.h"

#include <QApplication>

#include <cstring>

bool wantsPdf(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

int runWithPainter(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return runCommand(arguments);
}

PrintOutcome writePdfFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                          const QString& heading) {
    PrintOutcome outcome = PrintOutcome::NothingChosen;
    std::optional<PdfReport> report = preparePdfReport(design, form, sections, &outcome);
    if (!report)
        return outcome;
    report->heading = heading;
    QString message;
    if (!writePdfReport(path, *report, &message)) {
        design.prompter.showMessage(message, kAppTitle);
        return PrintOutcome::NotWritten;
    }
    return PrintOutcome::Written;
}
