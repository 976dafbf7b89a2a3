#pragma once

// True when the command line asks for a PDF report, which needs the platform's fonts and painter.
bool wantsPdf(int argc, char* argv[]);

// Runs the command line with the graphical application a PDF report needs; without a display it
// draws offscreen.
int runWithPainter(int argc, char* argv[]);
