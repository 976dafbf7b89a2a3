// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Messages about files. The Persian sentence names the file by its absolute path; the reason,
// when there is one, follows on a line of its own: a common one in Persian with the system's own
// words after it. The command line joins the two lines with ": ".
namespace filemessage {

// The file's absolute path as messages show it, control characters as visible escapes.
QString shownPath(const QString& path);

// "فايل «path» ساخته يا نوشته نشد", then the reason.
QString notWritten(const QString& path, const QString& reason);
// "فايل «path» ذخيره نشد", then the reason.
QString notSaved(const QString& path, const QString& reason);
// "فايل «path» نوشته شد": a file that the program wrote at the engineer's asking.
QString written(const QString& path);
// "فايل «path» خوانده نشد", then the reason.
QString notRead(const QString& path, const QString& reason);

// The sentence and the reason as the message shows them.
QString withReason(const QString& sentence, const QString& reason);

// A common system reason (no space, no permission, no such file or folder, read-only, name too
// long) in Persian, with the system's own words after it in brackets; any other reason as it is.
QString reasonInPersian(const QString& reason);

} // namespace filemessage
