#include "files/filemessage.h"

#include <QFileInfo>

namespace filemessage {

QString shownPath(const QString& path) {
    // "-" is standard output, which has no path of its own.
    return path == u"-" ? path : QFileInfo(path).absoluteFilePath();
}

QString withReason(const QString& sentence, const QString& reason) {
    return reason.isEmpty() ? sentence : sentence + u'\n' + reason;
}

QString notWritten(const QString& path, const QString& reason) {
    return withReason(u"فايل «"_qs + shownPath(path) + u"» ساخته يا نوشته نشد", reason);
}

QString notSaved(const QString& path, const QString& reason) {
    return withReason(u"فايل «"_qs + shownPath(path) + u"» ذخيره نشد", reason);
}

QString notRead(const QString& path, const QString& reason) {
    return withReason(u"فايل «"_qs + shownPath(path) + u"» خوانده نشد", reason);
}

} // namespace filemessage
