#pragma once

#include "design/designstate.h"
#include "design/reportstream.h"

#include "model/joistinput.h"
#include "model/prompter.h"
#include "model/readoperations.h"

#include <initializer_list>

// One design session: the inputs, what the steps computed, and the report the steps write to.
// The desktop program keeps one for its whole run; a test may run several side by side.
class Design {
public:
    explicit Design(Prompter& prompter) : input(startupInput()), prompter(prompter) {}
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    JoistInput input;
    DesignState state;
    ReportStream report;
    Prompter& prompter;
};

// Creates (or empties) the file and points the report stream at it; false when it cannot.
bool openReportStream(Design& design, const QString& fileName);
void writeReportLine(Design& design, const QString& line);

// True when every value is finite. A step whose values are not stops the run before it writes
// anything, so that no report line ever shows "nan" or "inf".
bool reportable(Design& design, std::initializer_list<double> values);
