// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include "files/modulefiles.h"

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
    const QList<QFunctionPointer> found =
        loadModuleSymbols(QStringLiteral(PLANOX_PRINT_MODULE), QStringLiteral(PLANOX_PRINT_MODULE_FROM_PROGRAM),
                          u"the print module"_s, {kPrintSymbol}, &loaded.problem);
    // An empty list leaves print null, which is how the caller sees the failure. The cast checks
    // nothing: the module's function must have exactly this signature.
    if (!found.isEmpty())
        loaded.print = reinterpret_cast<PlanoxPrint>(found[0]);
    return loaded;
}

} // namespace

PrintResult print(const PrintJob& job) {
    // Loaded once per run. A failed load is kept as well, so later prints report the same reason
    // without trying again.
    static const LoadedModule module = loadModule();
    PrintResult result;
    if (!module.print) {
        result.outcome = PrintResult::Outcome::NoModule;
        result.detail = module.problem;
        return result;
    }
    // result is a local, so the module must fill it before returning.
    module.print(&job, &result);
    return result;
}

QString noModuleMessage(const QString& reason) { return u"بخش چاپ برنامه بار نشد\n"_s + reason; }

} // namespace printing
