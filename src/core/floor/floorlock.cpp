// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/floorlock.h"

#include "files/filemessage.h"

using namespace Qt::StringLiterals;

FloorLock::FloorLock(const QString& floorPath) : floorPath_(floorPath), lock_(lockPathOf(floorPath)) {
    // A change may take a while (sizing a large floor): only a lock whose program has ended is
    // stale, never one that is merely old.
    lock_.setStaleLockTime(0);
}

bool FloorLock::acquire(QString* message, int waitMs) {
    if (lock_.tryLock(waitMs))
        return true;
    if (message) {
        const QString shown = filemessage::shownPath(floorPath_);
        switch (lock_.error()) {
        case QLockFile::LockFailedError:
            *message = u"فايل «"_s + shown + u"» را برنامه ديگري در دست دارد؛ چيزي تغيير نکرد";
            break;
        case QLockFile::PermissionError:
        case QLockFile::UnknownError:
        case QLockFile::NoError:
            *message =
                u"قفل فايل «"_s + filemessage::shownPath(lockPathOf(floorPath_)) + u"» ساخته نشد؛ چيزي تغيير نکرد";
            break;
        }
    }
    return false;
}
