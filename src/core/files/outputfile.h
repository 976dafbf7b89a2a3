// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

// A file the program writes whole or not at all. What is written goes to the device; commit()
// then makes it the file's content:
// - a regular file, or a name that does not exist yet, is replaced atomically, keeping the old
//   file's permissions, and a link keeps pointing at the new content: a failure anywhere leaves
//   the old file whole;
// - a target that exists and is not a regular file (a device, a FIFO) is written straight into,
//   never replaced, with everything at once when the writing is committed;
// - "-", or any name of standard output's own file (/dev/stdout), is standard output, written
//   through the stream the same way.
// The content is held in memory until commit (a report, a printout or a PDF is small), then
// written in one loop of checked writes; the first failure is kept in errorText().
class OutputFile {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with the reason, when the target cannot be opened for writing.
    bool open();
    // Where the content goes until commit, for writers that want a device (a PDF writer).
    QIODevice& device();
    // Appends the bytes; false once any write has failed.
    bool write(QByteArrayView bytes);
    // Makes what was written the file's content; false, with the reason, when it is not.
    bool commit();
    // Drops what was written: the target stays as it was.
    void discard();

    const QString& path() const { return path_; }
    const QString& errorText() const { return error_; }

    // "-", or a name of the file that standard output is (standardstreams::namesStandardOutput).
    static bool namesStandardOutput(const QString& path);

private:
    enum class Kind { Replaced, WrittenInto, StandardOutput };

    void fail(const QString& reason);
    bool writeInto(QFileDevice& target);

    QString path_;
    Kind kind_ = Kind::Replaced;
    bool open_ = false;
    bool failed_ = false;
    QString error_;
    std::unique_ptr<QSaveFile> replaced_;
    std::unique_ptr<QFile> target_;
    QByteArray pending_;
    QBuffer pendingDevice_;
};
