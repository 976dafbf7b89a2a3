#pragma once

#include <QString>

// Messages about files. The Persian sentence names the file by its absolute path; the system's
// own reason, when there is one, follows on a line of its own, so that the Persian and the
// system's words each read in their own direction. The command line joins the two lines with ": ".
namespace filemessage {

QString shownPath(const QString& path);

// "فايل «path» ساخته يا نوشته نشد", then the reason.
QString notWritten(const QString& path, const QString& reason);
// "فايل «path» ذخيره نشد", then the reason.
QString notSaved(const QString& path, const QString& reason);
// "فايل «path» خوانده نشد", then the reason.
QString notRead(const QString& path, const QString& reason);

// The sentence and the reason as the message shows them.
QString withReason(const QString& sentence, const QString& reason);

} // namespace filemessage
