/*
 * Encodes report lines one at a time into either a QSaveFile or a memory buffer. The first failure
 * latches failed_: later lines are dropped and close returns false. Only close commits a file, so
 * a stream destroyed while still open loses its lines.
 */
#include "reportstream.h"

#include "codepage.h"

ReportStream::ReportStream() = default;
ReportStream::~ReportStream() { discard(); }

bool ReportStream::openFile(const QString& path) {
    if (isOpen())
        close();
    path_ = path;
    error_.clear();
    failed_ = false;
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly)) {
        error_ = file_->errorString();
        file_.reset();
        return false;
    }
    return true;
}

void ReportStream::openInMemory() {
    if (isOpen())
        close();
    path_.clear();
    error_.clear();
    failed_ = false;
    // A whole report is a few kilobytes: room for it at once rather than growth line by line.
    memory_.clear();
    memory_.reserve(16 * 1024);
    inMemory_ = true;
}

void ReportStream::writeLine(const QString& line) {
    if (!isOpen() || failed_)
        return;
    // The whole line is encoded before anything is written, so a refused line leaves no partial
    // bytes.
    const std::optional<QByteArray> bytes = codepage::encode(line);
    if (!bytes) {
        failed_ = true;
        error_ = QStringLiteral("a line holds a character that the Windows-1256 code page lacks");
        return;
    }
    if (inMemory_) {
        memory_ += *bytes;
        memory_ += codepage::kLineEnd;
        return;
    }
    if (file_->write(*bytes + codepage::kLineEnd) < 0) {
        failed_ = true;
        error_ = file_->errorString();
    }
}

bool ReportStream::close() {
    if (inMemory_) {
        // Only the flag is cleared; memory_ keeps its bytes for memoryContents until the next
        // openInMemory.
        inMemory_ = false;
        return !failed_;
    }
    if (!file_)
        return !failed_;
    bool written = false;
    if (failed_) {
        // After cancelWriting, commit drops the temporary file and leaves the target untouched.
        file_->cancelWriting();
        file_->commit();
    } else {
        written = file_->commit();
        if (!written)
            error_ = file_->errorString();
    }
    file_.reset();
    return written;
}

void ReportStream::discard() {
    inMemory_ = false;
    if (file_) {
        file_->cancelWriting();
        file_->commit();
        file_.reset();
    }
}
