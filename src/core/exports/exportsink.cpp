// SPDX-License-Identifier: GPL-3.0-or-later
#include "exports/exportsink.h"

ExportSink::ExportSink(Target target, qsizetype capacity) : target_(std::move(target)), capacity_(capacity) {
    buffer_.reserve(capacity_ + 1024);
}

ExportSink::ExportSink(QByteArray& into)
    : ExportSink(
          [&into](QByteArrayView bytes) {
              into.append(bytes);
              return true;
          },
          qsizetype(64) * 1024) {}

// What was never flushed is dropped: an export that ended half-way leaves nothing behind.
ExportSink::~ExportSink() = default;

bool ExportSink::flush() {
    if (!buffer_.isEmpty() && ok_)
        ok_ = target_(buffer_);
    buffer_.clear();
    return ok_;
}
