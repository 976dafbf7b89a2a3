// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

class Design;

// The input-data section of a printout: a header, the title, the eighteen inputs as the window
// shows them, and a closing rule.
void writeInputSection(Design& design, const FormState& form);

// A rule of 92 hyphens, which opens a printout and closes its input-data section.
QString printRule();
