// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "model/joistinput.h"

class Prompter;

// Reads one typed field: rewrites its text with the field's pattern, then stores the value or
// shows the field's message and gives the focus back. True when the value was accepted.
bool readField(JoistInput& input, Prompter& prompter, FormState& form, Field field);

// The list read operations: a selection outside a table changes nothing, except the plate width
// (index + 8 for any index) and the grades (index 0 or any other).
void loadAngleSection(JoistInput& input, const FormState& form);
void readAngle(JoistInput& input, const FormState& form);
void readPlateWidth(JoistInput& input, const FormState& form);
void readPlateThickness(JoistInput& input, const FormState& form);
void readTopBar(JoistInput& input, const FormState& form);
void readDiagonalBar(JoistInput& input, const FormState& form);
void readBottomBar(JoistInput& input, const FormState& form);
void readBarSteel(JoistInput& input, const FormState& form);
void readPlateSteel(JoistInput& input, const FormState& form);

// The inputs at start-up: every value 0 until its first read, except the angle, which the angle
// list loads as soon as it shows its start-up entry. Every session starts from it, so that the
// command line and the sizing begin where the window does.
JoistInput startupInput();

// The read operation the main window runs when a list loses focus (none for the plate grade).
void readList(JoistInput& input, const FormState& form, List list);

// Area in cm² and diameter in cm of the bar a list entry names; "ندارد" is no bar.
struct Bar {
    double area = 0;
    double diameter = 0;
};
Bar barOf(const QString& entryText);

// Shown when a typed number is too large to be held at all.
QString numberTooLargeMessage();
