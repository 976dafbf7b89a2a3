// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/rundesign.h"
#include "model/formstate.h"

class Design;

// The design reruns of a printout. Each validates the inputs, runs its steps into the report
// stream wherever it points, and closes with one line for each adequacy flag a step cleared.
// The outcome is that of the first closing line (SectionInadequate, ElasticInadequate or
// UltimateInadequate), Acceptable when there is none, or why the rerun stopped early: InputInvalid
// (validation refused the inputs), OutOfScope (node spacing beyond the limit) or NotComputable.
// What was written before an early stop stays in the stream.
RunOutcome elasticRerun(Design& design, FormState& form);
RunOutcome fullRerun(Design& design, FormState& form);
RunOutcome ultimateRerun(Design& design, FormState& form);
