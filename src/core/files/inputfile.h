// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reading a whole file of bounded size from any source: a regular file, a pipe, a device. The
// size a file reports is not trusted (a pipe reports none), so at most one byte more than the
// limit is ever read.
struct InputFile {
    enum class Status {
        Read,       // `bytes` holds the whole file
        NotOpened,  // `error` says why
        NotRegular, // refused unread: the caller wants a regular file
        TooLarge,   // more than the limit
        ReadFailed, // `error` says why
    };
    Status status = Status::NotOpened;
    QByteArray bytes;
    QString error;
};

enum class FileKinds { Any, RegularOnly };

// Reads the file at `path` whole, up to `limit` bytes. With RegularOnly, anything but a regular
// file (after following links) is refused before it is opened, so that a FIFO cannot make the
// caller wait for a writer.
InputFile readWholeFile(const QString& path, qint64 limit, FileKinds kinds = FileKinds::Any);

// True when both names lead to one and the same file (after links, and for hard links too).
bool isSameFile(const QString& first, const QString& second);
