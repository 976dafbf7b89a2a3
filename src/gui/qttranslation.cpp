// SPDX-License-Identifier: GPL-3.0-or-later
#include "qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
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
    // A Persian translation turns the application's own direction right to left, and with it
    // every window that does not name its own and every figure that takes its paragraph's
    // direction from the application (a table's headers, "4 m" shown as "m 4"). Each window
    // sets the direction in which it reads; the default stays as it was.
    if (qobject_cast<QGuiApplication*>(&app))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return true;
}

} // namespace qttranslation
