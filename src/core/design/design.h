// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/designstate.h"
#include "design/reportstream.h"
#include "model/joistinput.h"
#include "model/prompter.h"
#include "model/readoperations.h"

// One design session: the inputs, what the steps computed, and the report the steps write to.
// The desktop program keeps one for its whole run; a test may run several side by side.
class Design {
public:
    explicit Design(Prompter& messages) : input(startupInput()), prompter(messages) {}
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    JoistInput input;
    DesignState state;
    ReportStream report;
    Prompter& prompter;
};

// Creates (or empties) the file and points the report stream at it; false when it cannot.
bool openReportStream(Design& design, const QString& fileName);
// Appends a line of a design step. It reads in order laid out left to right, unless it ends with
// its colon (a heading or label written first, "...بتن:"), which reads right to left.
void writeReportLine(Design& design, const QString& line);
// Appends a line of the input-data section: written label first, it reads right to left.
void writeInputLine(Design& design, const QString& line);
