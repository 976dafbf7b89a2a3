#pragma once

#include "model/formstate.h"
#include "report/printfile.h"

#include <QString>

class Design;

// True when the command line asks for a PDF report, which needs the platform's fonts and painter.
bool wantsPdf(int argc, char* argv[]);

// Runs the command line with the graphical application a PDF report needs; without a display it
// draws offscreen.
int runWithPainter(int argc, char* argv[]);

// Writes the PDF report of `sections` for `form` to `path`, its first page headed by `heading`.
PrintOutcome writePdfFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                          const QString& heading);
