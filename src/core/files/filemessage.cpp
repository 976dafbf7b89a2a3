// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filemessage.h"

#include "text/visibletext.h"

#include <QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace filemessage {

QString shownPath(const QString& path) {
    // "-" is standard output, which has no path of its own. A name is the user's text: a control
    // character in it is shown, never sent to the terminal or the message box.
    return withVisibleControls(path == u"-" ? path : QFileInfo(path).absoluteFilePath());
}

QString reasonInPersian(const QString& reason) {
    // The causes an engineer meets, as the system names them; any other reason stays as it is.
    static const std::pair<const char16_t*, const char16_t*> causes[] = {
        {u"No space left on device", u"روي ديسک جاي خالي نمانده است"},
        {u"File too large", u"فايل از بزرگترين اندازه اي که اجازه دارد بزرگتر ميشود"},
        {u"Permission denied", u"اجازه نوشتن يا خواندن اين فايل يا پوشه داده نشده است"},
        {u"Operation not permitted", u"اجازه نوشتن يا خواندن اين فايل يا پوشه داده نشده است"},
        {u"No such file or directory", u"چنين فايل يا پوشه اي وجود ندارد"},
        {u"Read-only file system", u"ديسک فقط خواندني است"},
        {u"File name too long", u"نام فايل بيش از حد طولاني است"},
        {u"Is a directory", u"پوشه اي با همين نام وجود دارد"},
    };
    for (const auto& [system, persian] : causes)
        if (reason == QStringView(system))
            return QString::fromUtf16(persian) + u" (" + reason + u')';
    return reason;
}

QString withReason(const QString& sentence, const QString& reason) {
    return reason.isEmpty() ? sentence : sentence + u'\n' + reasonInPersian(reason);
}

QString notWritten(const QString& path, const QString& reason) {
    return withReason(u"فايل «"_s + shownPath(path) + u"» ساخته يا نوشته نشد", reason);
}

QString notSaved(const QString& path, const QString& reason) {
    return withReason(u"فايل «"_s + shownPath(path) + u"» ذخيره نشد", reason);
}

QString written(const QString& path) { return u"فايل «"_s + shownPath(path) + u"» نوشته شد"; }

QString notRead(const QString& path, const QString& reason) {
    return withReason(u"فايل «"_s + shownPath(path) + u"» خوانده نشد", reason);
}

} // namespace filemessage
