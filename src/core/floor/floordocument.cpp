// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/floordocument.h"

#include "floor/markname.h"

// Finds a mark by comparing markname::key of both names, so names that share a key count as one.
qsizetype FloorDocument::indexOf(QStringView name) const {
    const QString wanted = markname::key(name);
    for (qsizetype i = 0; i < marks.size(); ++i)
        if (markname::key(marks[i].name) == wanted)
            return i;
    return -1;
}
