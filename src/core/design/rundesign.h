// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/designstate.h"
#include "design/pipeline.h"
#include "model/formstate.h"
#include "model/joistinput.h"

#include <QString>

class Design;

// How a design run ended.
enum class RunOutcome {
    Acceptable,         // every check passed; no verdict line
    SectionInadequate,  // a member, shear or deflection check failed
    ElasticInadequate,  // an elastic stress control failed
    UltimateInadequate, // the ultimate moment check failed
    OutOfScope,         // node spacing of 60 cm or more: the report ends after its message
    InputInvalid,       // validation refused the inputs; no report touched
    NotComputable,      // the inputs lie beyond what the arithmetic can serve; no report touched
    ReportNotWritten,   // the report file could not be created or written
};

// True when the run left a report for the results window.
bool hasReport(RunOutcome outcome);
// The outcome of a run whose verdict is that `adequacy` failed.
RunOutcome inadequate(Adequacy adequacy);

inline const QString kReportFileName = QStringLiteral("natayej");

// The messages that close a run or a print rerun, one per adequacy flag.
QString sectionVerdictText();
QString elasticVerdictText();
QString ultimateVerdictText();      // as a run reports it
QString ultimatePrintVerdictText(); // as a print rerun closes with it
// The message of a flag, as a run reports it or as a print rerun closes with it.
QString verdictText(Adequacy adequacy, bool printout);

// Validates the inputs, writes the report of every design step to `reportPath` and reports the
// overall verdict. The caller shows the report when hasReport() and enables the print options
// when the outcome is Acceptable.
RunOutcome runDesign(Design& design, FormState& form, const QString& reportPath = kReportFileName);

// Every step of a run, as RUN takes them; false when one stopped the sequence (node spacing
// beyond the limit, or values that cannot be computed).
bool runAllSteps(Design& design);

// Sets the flags a run starts with and validates. False when the run must end there
// (inputInvalid is then back to false). Every value validation accepts is designed: a run whose
// values come out not finite ends with notComputableMessage() instead of a report, and the one
// search of a run (the neutral axis, a hundred passes for each cm of slab) is bounded by the rules
// themselves, which keep the slab within the floor and the floor within 3.5 plate widths.
bool prepareRun(Design& design, FormState& form);

// The message shown when a computed value is not finite.
QString notComputableMessage();
