// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/reportstream.h"

#include "files/outputfile.h"
#include "text/codepage.h"

// Collects report lines in memory as encoded bytes and hands them to an OutputFile in one write
// when the stream closes. Both ways of opening pass through openInMemory, which resets the earlier
// content; writeLine then extends bytes_ and lines_ together, and close or discard ends the
// stream. The destructor discards, so a file is committed only through close.
ReportStream::ReportStream() = default;
ReportStream::~ReportStream() { discard(); }

bool ReportStream::openFile(const QString& path) {
    openInMemory();
    path_ = path;
    file_ = std::make_unique<OutputFile>(path);
    if (!file_->open()) {
        error_ = file_->errorText();
        file_.reset();
        open_ = false;
        return false;
    }
    return true;
}

void ReportStream::openInMemory() {
    if (open_)
        close();
    path_.clear();
    error_.clear();
    failed_ = false;
    // A whole report is a few kilobytes: room for it at once rather than growth line by line.
    bytes_.clear();
    bytes_.reserve(qsizetype(16) * 1024);
    lines_.clear();
    open_ = true;
}

void ReportStream::writeLine(const QString& line, LineDirection direction) {
    if (!open_ || failed_)
        return;
    const std::optional<QByteArray> bytes = codepage::encode(line);
    if (!bytes) {
        // Sticky until the next opening: later lines are dropped, and close() discards the file
        // and returns false with this text still in error_.
        failed_ = true;
        error_ = QStringLiteral("a line holds a character that the Windows-1256 code page lacks");
        return;
    }
    bytes_ += *bytes;
    bytes_ += codepage::kLineEnd;
    lines_.append({line, direction});
}

bool ReportStream::close() {
    if (!open_)
        return !failed_;
    open_ = false;
    if (!file_)
        return !failed_;
    // Moving file_ out leaves the member null, and the OutputFile is destroyed on each way out
    // below.
    const std::unique_ptr<OutputFile> file = std::move(file_);
    if (failed_) {
        file->discard();
        return false;
    }
    if (!file->write(bytes_) || !file->commit()) {
        error_ = file->errorText();
        return false;
    }
    return true;
}

void ReportStream::discard() {
    open_ = false;
    if (file_) {
        file_->discard();
        file_.reset();
    }
}
