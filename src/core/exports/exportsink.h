// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Where an export's bytes go, through one buffer: what is appended is handed on in large pieces
// (standard output, an output file, a byte array), so that a long export costs a few writes, not
// one a record. Once a hand-on has failed, nothing more is handed on. What is not flushed by the
// time the sink goes away is dropped, so that an export given up half-way hands on no tail.
class ExportSink {
public:
    using Target = std::function<bool(QByteArrayView bytes)>;

    explicit ExportSink(Target target, qsizetype capacity = qsizetype(64) * 1024);
    // Bytes into the byte array alone, for exports that are wanted whole.
    explicit ExportSink(QByteArray& into);
    ~ExportSink();
    ExportSink(const ExportSink&) = delete;
    ExportSink& operator=(const ExportSink&) = delete;

    void append(QByteArrayView bytes) {
        buffer_.append(bytes);
        if (buffer_.size() >= capacity_)
            flush();
    }
    void append(char c) {
        buffer_.append(c);
        if (buffer_.size() >= capacity_)
            flush();
    }
    // Hands on what the buffer holds; false once any hand-on has failed.
    bool flush();
    bool ok() const { return ok_; }

private:
    Target target_;
    QByteArray buffer_;
    qsizetype capacity_;
    bool ok_ = true;
};
