// SPDX-License-Identifier: GPL-3.0-or-later
#include "version.h"

using namespace Qt::StringLiterals;

// Supplies the release and the licence notice. versionText ends in a newline, and PLANOX_VERSION
// must be a string literal for QStringLiteral to take it.
QString programVersion() { return QStringLiteral(PLANOX_VERSION); }

QString versionText(const QString& program) {
    return program + u' ' + programVersion() +
           u"\nLicense GPLv3+: GNU GPL version 3 or later\n"
           u"This is free software: you are free to change and redistribute it.\n"
           u"There is NO WARRANTY, to the extent permitted by law.\n"_s;
}
