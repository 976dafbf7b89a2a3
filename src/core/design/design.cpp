// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/design.h"

// Passes lines to the session's report stream, choosing the direction of a step's line by its last
// character and fixing that of input lines.
bool openReportStream(Design& design, const QString& fileName) { return design.report.openFile(fileName); }

void writeReportLine(Design& design, const QString& line) {
    design.report.writeLine(line, line.endsWith(u':') ? LineDirection::RightToLeft : LineDirection::LeftToRight);
}

void writeInputLine(Design& design, const QString& line) { design.report.writeLine(line, LineDirection::RightToLeft); }
