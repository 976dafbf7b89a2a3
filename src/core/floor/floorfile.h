// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floordocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The floor file: UTF-8 text, LF after each line (CR LF read too), the line "PLANOX floor 1", then
// the [floor] section with the floor's own settings and one [mark NAME] section per mark, in the
// floor's order, each line "key=value". A mark holds its count and its joist: the ten typed fields'
// texts as a project file keeps them, the eight lists by their entries' texts (empty for none),
// the print dialog's state and the project's extra settings that differ from their defaults.
inline constexpr int kFloorFormatVersion = 1;
inline constexpr qint64 kLargestFloorFile = qint64(16) * 1024 * 1024;

// Why a floor could not be read or written; `line` is 0 when no one line is to blame.
struct FloorError {
    int line = 0;
    QString message;
};

// The keys of a mark's section in the order they are written, from the count to the print
// dialog's state; the extra settings follow them.
const QStringList& markKeys();

// The file's bytes, or why the floor cannot be written so that it reads back the same.
std::optional<QByteArray> encodeFloor(const FloorDocument& floor, FloorError* error);
// The floor the bytes hold; anything the format does not allow refuses the file whole.
std::optional<FloorDocument> decodeFloor(const QByteArray& bytes, FloorError* error);

// Reads a floor from a file, a pipe or a device, never more than kLargestFloorFile bytes. The
// message names the file, and the line where one is to blame.
std::optional<FloorDocument> readFloorFile(const QString& path, QString* message);
// Writes the file whole or not at all; false with a message naming the file.
bool saveFloorFile(const QString& path, const FloorDocument& floor, QString* message);
