// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts in Persian: the standard buttons of the message boxes (Save, Discard, Cancel, Yes,
// No, OK) and Qt's own dialogs (choosing a file, a printer), from the translation that Qt installs
// beside itself (Debian's qt6-translations-l10n). The program's own captions are not translated:
// they are written as the windows must show them.
namespace qttranslation {

// Where Qt's Persian translation is looked for.
QString persianFile();
// Installs it for the life of `app`; false when it cannot be read, and Qt's texts stay English.
bool installPersian(QCoreApplication& app);

} // namespace qttranslation
