#pragma once

struct Options;

// Runs the command line with the graphical application a PDF report needs; without a display it
// draws offscreen.
int runWithPainter(int argc, char* argv[], const Options& options);
