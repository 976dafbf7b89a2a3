// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include "files/modulefiles.h"

#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace printing {

namespace {

// The module's entry point, or the reason it could not be had.
struct LoadedModule {
    PlanoxPrint print = nullptr;
    QString problem;
};

LoadedModule loadModule() {
    LoadedModule loaded;
    const QString name = QStringLiteral(PLANOX_PRINT_MODULE);
    for (const QString& candidate : moduleCandidates(name, QStringLiteral(PLANOX_PRINT_MODULE_FROM_PROGRAM))) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary module(candidate);
        loaded.print = reinterpret_cast<PlanoxPrint>(module.resolve(kPrintSymbol));
        if (loaded.print)
            return loaded;
        loaded.problem += module.errorString();
    }
    if (loaded.problem.isEmpty())
        loaded.problem = u"the print module "_s + name + u" is not installed"_s;
    return loaded;
}

} // namespace

PrintResult print(const PrintJob& job) {
    static const LoadedModule module = loadModule();
    PrintResult result;
    if (!module.print) {
        result.outcome = PrintResult::Outcome::NoModule;
        result.detail = module.problem;
        return result;
    }
    module.print(&job, &result);
    return result;
}

QString noModuleMessage(const QString& reason) { return u"بخش چاپ برنامه بار نشد\n"_s + reason; }

} // namespace printing
