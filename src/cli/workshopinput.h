// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/cutlist.h"
#include "workshop/workshopfloor.h"

#include <QString>

#include <optional>

struct Options;

// The floor of a workshop command: a floor file (.plxf) with its marks and stock settings, or a
// project, a floor of one mark named after its file with count 1. None, after saying why, when it
// cannot be read or the output would overwrite it.
std::optional<WorkshopFloor> workshopFloorWriting(const Options& options, const QString& output);

// Names on standard error each mark that is refused and left out, or listed but not passing its
// design; true when every mark is listed and passes.
bool reportMarks(const FloorCutList& list);

// The export the options choose: --csv, --json or neither (plain text); false, after the usage
// error, when both are given.
enum class ExportForm { Text, Csv, Json };
std::optional<ExportForm> exportFormOf(const Options& options);

// Writes the export whole or not at all to --output (standard output when none); false after the
// message naming the file.
bool writeExport(const Options& options, const QByteArray& bytes);
