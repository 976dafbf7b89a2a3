// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/inputfile.h"
#include "model/formstate.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <optional>

// The project file: 28 lines in the Windows Arabic code page, CR LF after each, no header. Lines
// 1-10 are the typed fields' texts, 11-18 the lists' selected positions, 19-28 the print
// dialog's ticks, enabled states and file name. After them come the settings that differ from
// their defaults, one "key=value" line each (vibration.occupancy, vibration.damping,
// vibration.live, vibration.floorWidth, fabrication.bearing, in this order), so that a project
// without any stays the 28-line file.
inline constexpr int kProjectLineCount = 28;

// The path a save or open request names: the folder, a separator unless the folder already ends
// with one, the name, and ".plx" unless the name ends exactly in it.
QString formProjectPath(const QString& folder, const QString& name, QChar separator);

// Why a project could not be written or read; `line` is 0 when no one line is to blame.
struct ProjectError {
    int line = 0;
    QString message;
};

// The lines as they are written: the 28, then the settings.
QStringList projectLines(const FormState& form);

// Every key a project file reads after the 28th line, in the order they are written: what a
// document that keeps a project's settings as "key=value" lines (a floor's marks) may hold.
const QStringList& projectSettingKeys();

// The file's bytes, or the first line whose text the code page cannot hold or whose setting could
// not be read back.
std::optional<QByteArray> encodeProject(const FormState& form, ProjectError* error);

// Reads the 28 lines and the settings after them; a file that ends early, holds a line that does
// not fit its form or a setting with a value it does not accept (or twice) is refused whole. Any
// other line after the 28th is passed over.
std::optional<FormState> decodeProject(const QByteArray& bytes, ProjectError* error);

// Writes the file atomically: a failed save leaves the old file whole. False with a message
// naming the file (and the line, where one is to blame).
bool saveProjectFile(const QString& path, const FormState& form, QString* message);

// The largest file taken for a project, from any source: a project is a few hundred bytes.
inline constexpr qint64 kLargestProjectFile = qint64(16) * 1024 * 1024;

// Reads a project from a file, a pipe or a device, never more than kLargestProjectFile bytes.
// With RegularOnly (the window) anything but a regular file is refused at once.
std::optional<FormState> readProjectFile(const QString& path, QString* message, FileKinds kinds = FileKinds::Any);
