// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The Windows Arabic code page (Windows-1256) in which every file of the system is written.
namespace codepage {

// The bytes of `text`, or nothing when a character has no byte in the code page.
std::optional<QByteArray> encode(const QString& text);

QString decode(const QByteArray& bytes);

// The line end of every file the system writes.
inline constexpr char kLineEnd[] = "\r\n";

// A file's text as its lines, without their line ends (the last line's end closes no further line).
QStringList splitLines(const QString& text);
QStringList decodeLines(const QByteArray& bytes);

} // namespace codepage
