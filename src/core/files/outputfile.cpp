// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/outputfile.h"

#include "files/standardstreams.h"

#include <QFileInfo>

OutputFile::OutputFile(const QString& path) : path_(path) {}

bool OutputFile::namesStandardOutput(const QString& path) { return standardstreams::namesStandardOutput(path); }

OutputFile::~OutputFile() { discard(); }

void OutputFile::fail(const QString& reason) {
    if (!failed_)
        error_ = reason;
    failed_ = true;
}

bool OutputFile::open() {
    discard();
    failed_ = false;
    error_.clear();
    pending_.clear();
    if (namesStandardOutput(path_)) {
        kind_ = Kind::StandardOutput;
    } else {
        // Links are followed: a link to a device is a device.
        const QFileInfo target(path_);
        kind_ = target.exists() && !target.isFile() ? Kind::WrittenInto : Kind::Replaced;
    }

    // Opened now, so that a target that cannot take the content is known before any work. Both
    // are unbuffered: the content goes out in one loop of writes at commit, each checked, since a
    // buffered device may report a failed flush only in its error text and commit a cut file.
    constexpr QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (kind_ == Kind::Replaced) {
        replaced_ = std::make_unique<QSaveFile>(path_);
        if (!replaced_->open(mode)) {
            fail(replaced_->errorString());
            replaced_.reset();
            return false;
        }
    } else if (kind_ == Kind::WrittenInto) {
        target_ = std::make_unique<QFile>(path_);
        if (!target_->open(mode)) {
            fail(target_->errorString());
            target_.reset();
            return false;
        }
    }
    pendingDevice_.setBuffer(&pending_);
    pendingDevice_.open(QIODevice::WriteOnly);
    open_ = true;
    return true;
}

QIODevice& OutputFile::device() { return pendingDevice_; }

bool OutputFile::write(QByteArrayView bytes) {
    if (!open_ || failed_)
        return false;
    pendingDevice_.write(bytes.data(), bytes.size());
    return true;
}

bool OutputFile::writeInto(QFileDevice& target) {
    // A write may take only part of what it is given (a file-size limit, a full disk); the next
    // one then says why.
    const char* data = pending_.constData();
    qint64 left = pending_.size();
    while (left > 0) {
        const qint64 written = target.write(data, left);
        if (written <= 0) {
            fail(target.errorString());
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool OutputFile::commit() {
    if (!open_)
        return false;
    open_ = false;
    switch (kind_) {
    case Kind::Replaced: {
        QSaveFile& file = *replaced_;
        if (!failed_)
            writeInto(file);
        if (failed_) {
            file.cancelWriting();
            file.commit();
        } else if (!file.commit()) {
            fail(file.errorString());
        }
        replaced_.reset();
        break;
    }
    case Kind::WrittenInto:
        if (!failed_)
            writeInto(*target_);
        target_->close();
        target_.reset();
        break;
    case Kind::StandardOutput:
        if (!failed_ && !standardstreams::writeOut(pending_))
            fail(standardstreams::outputError());
        break;
    }
    pendingDevice_.close();
    pending_.clear();
    return !failed_;
}

void OutputFile::discard() {
    if (replaced_) {
        replaced_->cancelWriting();
        replaced_->commit();
        replaced_.reset();
    }
    target_.reset();
    pendingDevice_.close();
    pending_.clear();
    open_ = false;
}
