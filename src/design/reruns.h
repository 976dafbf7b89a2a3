#pragma once

#include "../model/formstate.h"

class Design;

// The design reruns of a printout. Each validates the inputs, runs its steps into the report
// stream wherever it points, and closes with one line for each adequacy flag a step cleared.
// False when the rerun stopped early (invalid input, node spacing beyond the limit, or values
// that cannot be computed); what was written before stays.
bool elasticRerun(Design& design, FormState& form);
bool fullRerun(Design& design, FormState& form);
bool ultimateRerun(Design& design, FormState& form);
