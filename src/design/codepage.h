#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Windows Arabic code page (Windows-1256) in which every file of the system is written.
namespace codepage {

// The bytes of `text`, or nothing when a character has no byte in the code page.
std::optional<QByteArray> encode(const QString& text);

QString decode(const QByteArray& bytes);

// The line end of every file the system writes.
inline constexpr char kLineEnd[] = "\r\n";

} // namespace codepage
