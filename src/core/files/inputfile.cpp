// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/inputfile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

// Reads a file in pieces of at most 64 KiB until a read returns nothing, and hands back content
// only when all of it fits the limit. Going over the limit or failing half-way clears what was
// collected.
InputFile readWholeFile(const QString& path, qint64 limit, FileKinds kinds) {
    InputFile result;
    if (kinds == FileKinds::RegularOnly) {
        const QFileInfo info(path);
        // A missing file passes this test, so that open() fails below and supplies the reason.
        if (info.exists() && !info.isFile()) {
            result.status = InputFile::Status::NotRegular;
            return result;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    constexpr qint64 kChunk = qint64(64) * 1024;
    for (;;) {
        // With a limit of 10, a 10-byte file leaves room 1 and the next read finds the end; an
        // 11th byte brings room to 0 and the file is refused.
        const qint64 room = limit + 1 - result.bytes.size();
        if (room <= 0) {
            result.status = InputFile::Status::TooLarge;
            result.bytes.clear();
            return result;
        }
        const qsizetype before = result.bytes.size();
        result.bytes.resize(before + qMin(room, kChunk));
        const qint64 got = file.read(result.bytes.data() + before, result.bytes.size() - before);
        if (got < 0) {
            result.status = InputFile::Status::ReadFailed;
            result.error = file.errorString();
            result.bytes.clear();
            return result;
        }
        result.bytes.resize(before + got);
        if (got == 0)
            break;
    }
    result.status = InputFile::Status::Read;
    return result;
}

bool isSameFile(const QString& first, const QString& second) {
    struct stat a {};
    struct stat b {};
    // A name that cannot be looked up, such as a file not yet created, counts as different.
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 || ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
