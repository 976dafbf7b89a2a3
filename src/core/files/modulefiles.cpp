// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// The folder comes from the running executable, not the working directory. For a program in
// /opt/app/bin, the folder ../lib gives /opt/app/lib as the second place.
QStringList moduleCandidates(const QString& moduleName, const QString& moduleFolderFromProgram) {
    const QString programFolder = QFileInfo(QFileInfo(u"/proc/self/exe"_s).symLinkTarget()).absolutePath();
    return {QDir(programFolder).filePath(moduleName),
            QDir::cleanPath(programFolder + u'/' + moduleFolderFromProgram + u'/' + moduleName)};
}

} // namespace

QList<QFunctionPointer> loadModuleSymbols(const QString& moduleName, const QString& moduleFolderFromProgram,
                                          const QString& description, const QList<const char*>& symbols,
                                          QString* problem) {
    QString reasons;
    for (const QString& candidate : moduleCandidates(moduleName, moduleFolderFromProgram)) {
        if (!QFileInfo::exists(candidate))
            continue;
        // Destroying a QLibrary does not unload its module, so the addresses stay valid after this
        // object goes.
        QLibrary module(candidate);
        // Binds every symbol at load, so an unresolved one fails here and not at its first call.
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QList<QFunctionPointer> found;
        for (const char* symbol : symbols)
            if (const QFunctionPointer address = module.resolve(symbol))
                found << address;
        // Symbols that did not resolve were left out, so equal sizes mean all were found, in the
        // order asked.
        if (found.size() == symbols.size())
            return found;
        reasons += module.errorString();
    }
    *problem = reasons.isEmpty() ? description + u' ' + moduleName + u" is not installed"_s : reasons;
    return {};
}
