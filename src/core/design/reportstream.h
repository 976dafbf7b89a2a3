// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/reportline.h"

#include <QByteArray>
#include <QString>

#include <memory>

class OutputFile;

// The current report sink: the text every design step appends its lines to, in the Windows Arabic
// code page with CR LF after each line. The bytes are kept as they are written, and a file the
// stream points at receives them whole when the stream closes (a regular file replaced at once),
// so an interrupted or failed run leaves the previous file as it was. A stream may also keep its
// bytes in memory only, for callers that want the text without a file.
class ReportStream {
public:
    ReportStream();
    ~ReportStream();

    // Points the stream at `path`, closing (and keeping) whatever it held before. False, with
    // the reason in errorText(), when the file cannot be written.
    bool openFile(const QString& path);
    void openInMemory();

    void writeLine(const QString& line, LineDirection direction);

    // Makes every line written so far the file's content. False when the file could not be
    // written, or a line held a character the code page lacks.
    bool close();
    // Drops what was written; the file on disk stays as it was before the stream was opened.
    void discard();

    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }
    // What went wrong with the last open, write or close, in the file system's words.
    const QString& errorText() const { return error_; }
    // The bytes written since the stream was last opened; they stay after it closes.
    const QByteArray& contents() const { return bytes_; }
    // The same lines as text, each with the direction it was written with: what a view shows.
    const ReportLines& lines() const { return lines_; }

private:
    std::unique_ptr<OutputFile> file_;
    bool open_ = false;
    bool failed_ = false;
    QString path_;
    QString error_;
    QByteArray bytes_;
    ReportLines lines_;
};
