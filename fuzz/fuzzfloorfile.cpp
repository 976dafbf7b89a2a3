// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

#include "floor/floorfile.h"

// Any bytes given as a floor file are either refused with a message naming one of its lines, or
// read into a floor that saves, reopens and saves again to the same floor and the same bytes.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    FloorError error;
    const std::optional<FloorDocument> floor = decodeFloor(bytes, &error);
    if (!floor) {
        FUZZ_CHECK(error.line >= 1 && error.line <= bytes.count('\n') + 1, QString::number(error.line));
        FUZZ_CHECK(!error.message.isEmpty(), QString());
        return 0;
    }
    FUZZ_CHECK(floor->marks.size() <= kMostMarks, QString::number(floor->marks.size()));
    FloorError encodeError;
    const std::optional<QByteArray> encoded = encodeFloor(*floor, &encodeError);
    FUZZ_CHECK(encoded.has_value(), encodeError.message);
    const std::optional<FloorDocument> again = decodeFloor(*encoded, nullptr);
    FUZZ_CHECK(again && *again == *floor, QString::fromUtf8(*encoded));
    FUZZ_CHECK(encodeFloor(*again, nullptr) == encoded, QString::fromUtf8(*encoded));
    // The same file with CR LF line ends is the same floor.
    QByteArray crlf = *encoded;
    crlf.replace("\n", "\r\n");
    FUZZ_CHECK(decodeFloor(crlf, nullptr) == floor, QString::fromUtf8(*encoded));
    return 0;
}
