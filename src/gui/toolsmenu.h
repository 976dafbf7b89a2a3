#pragma once

#include "sizing/sizing.h"

#include <QString>

class Form1;
class SizingDialog;
class VibrationDialog;

// The TOOLS menu of the main window, beside FILE: sizing the joist from the member lists,
// exporting the report as a PDF file and the floor-vibration estimate.
void addToolsMenu(Form1& window);

// Opens the sizing dialog over the window and starts the search on the window's inputs; the
// section chosen from it goes into the six member lists.
SizingDialog* openSizingDialog(Form1& window, const SizingOptions& options = {});

// Validates the window's inputs as RUN does and opens the floor-vibration dialog over it for them
// and the project's settings; the settings it is left with on OK go into the project. None, after
// the message, when the inputs are refused.
VibrationDialog* openVibrationDialog(Form1& window);

// Writes the PDF report of the window's inputs (input data and both designs) to `path`; false,
// after a message, when the inputs are refused or the file cannot be written.
bool exportPdfReport(Form1& window, const QString& path);
