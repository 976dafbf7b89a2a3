// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulefiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QStringList moduleCandidates(const QString& moduleName, const QString& moduleFolderFromProgram) {
    const QString programFolder = QFileInfo(QFileInfo(u"/proc/self/exe"_s).symLinkTarget()).absolutePath();
    return {QDir(programFolder).filePath(moduleName),
            QDir::cleanPath(programFolder + u'/' + moduleFolderFromProgram + u'/' + moduleName)};
}
