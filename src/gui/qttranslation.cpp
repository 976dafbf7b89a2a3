// SPDX-License-Identifier: GPL-3.0-or-later
#include "qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace qttranslation {

QString persianFile() { return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(u"qtbase_fa.qm"_s); }

bool installPersian(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(persianFile()) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace qttranslation
