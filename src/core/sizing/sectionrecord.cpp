// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/sectionrecord.h"

namespace sectionrecord {

// Names and writes a section's block of nine values. Values go out by position alone, so the order
// in write has to match the order of the keys.
const QByteArrayList& keys() {
    static const QByteArrayList list{"plateWidth", "plateThickness", "angle",     "topBar", "diagonalBar",
                                     "bottomBar",  "weight",         "governing", "ratio"};
    return list;
}

void write(RecordWriter& writer, const SizedSection* section) {
    if (!section) {
        // One null per key, so a record without a section has as many values as one with it.
        for (qsizetype i = 0; i < keys().size(); ++i)
            writer.null();
        return;
    }
    const SectionChoice& c = section->choice;
    for (int position : {c.plateWidth, c.plateThickness, c.angle, c.topBar, c.diagonalBar, c.bottomBar})
        writer.integer(position);
    writer.number(section->weight);
    writer.text(section->governing);
    writer.number(section->governingRatio);
}

} // namespace sectionrecord
