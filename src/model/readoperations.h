#pragma once

#include "formstate.h"
#include "joistinput.h"

class Design;

// Reads one typed field: rewrites its text with the field's pattern, then stores the value or
// shows the field's message and gives the focus back. True when the value was accepted.
bool readField(Design& design, FormState& form, Field field);

bool readSpan(Design& design, FormState& form);
bool readSpacing(Design& design, FormState& form);
bool readDeadLoad(Design& design, FormState& form);
bool readLiveLoad(Design& design, FormState& form);
bool readConstructionLoad(Design& design, FormState& form);
bool readJoistHeight(Design& design, FormState& form);
bool readFloorThickness(Design& design, FormState& form);
bool readSlabThickness(Design& design, FormState& form);
bool readDiagonalAngle(Design& design, FormState& form);
bool readConcreteStrength(Design& design, FormState& form);

// The list read operations: a selection outside a table changes nothing, except the plate width
// (index + 8 for any index) and the grades (index 0 or any other).
void loadAngleSection(Design& design, const FormState& form);
void readAngle(Design& design, const FormState& form);
void readPlateWidth(Design& design, const FormState& form);
void readPlateThickness(Design& design, const FormState& form);
void readTopBar(Design& design, const FormState& form);
void readDiagonalBar(Design& design, const FormState& form);
void readBottomBar(Design& design, const FormState& form);
void readBarSteel(Design& design, const FormState& form);
void readPlateSteel(Design& design, const FormState& form);

// The inputs at start-up: every value 0 until its first read, except the angle, which the angle
// list loads as soon as it shows its start-up entry. Every session starts from it, so that the
// command line and the sizing begin where the window does.
JoistInput startupInput();

// The read operation the main window runs when a list loses focus (none for the plate grade).
void readList(Design& design, const FormState& form, List list);

// Area in cm² and diameter in cm of the bar a list entry names; "ندارد" is no bar.
struct Bar {
    double area = 0;
    double diameter = 0;
};
Bar barOf(const QString& entryText);

// Shown when a typed number is too large to be held at all.
QString numberTooLargeMessage();
