#pragma once

#include "model/formstate.h"
#include "model/joistinput.h"

#include <QString>

class Prompter;

// Rereads every field and list into `input`, typed fields first: each refused field shows its
// message and keeps its last accepted value. True when every typed field was accepted.
bool readAllInputs(JoistInput& input, Prompter& prompter, FormState& form);

// The message of the first cross-field rule the inputs break, or an empty text when they keep
// every rule.
QString firstBrokenRule(const JoistInput& input);

// The note on slab bars across the joists, for the clear distance between two joists.
QString slabRebarNote(double spacing, double plateWidth);
