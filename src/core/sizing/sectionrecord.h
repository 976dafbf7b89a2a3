// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exports/recordwriter.h"
#include "sizing/sizing.h"

#include <QByteArrayList>

// A section's block in every export that writes one, always in one order: the list positions
// (plateWidth, plateThickness, angle, topBar, diagonalBar, bottomBar, as in a project file), the
// steel weight in kg/m, the governing check and its ratio of demand over capacity. A record's own
// identifying keys come before the block, the command's other keys after it.
namespace sectionrecord {

const QByteArrayList& keys();

// The block's values; every one null where no section was found.
void write(RecordWriter& writer, const SizedSection* section);

} // namespace sectionrecord
