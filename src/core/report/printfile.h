// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/rundesign.h"
#include "model/formstate.h"

#include <QString>

class Design;

// The sections a printout holds.
struct PrintSections {
    bool inputData = false;
    bool elastic = false;
    bool ultimate = false;

    bool any() const { return inputData || elastic || ultimate; }
    static PrintSections ticked(const PrintState& print) {
        return {print.inputData != 0, print.elasticDesign != 0, print.ultimateDesign != 0};
    }
};

enum class PrintOutcome {
    NothingChosen, // no section ticked: no file created
    Written,       // the file holds the chosen sections (a rerun that stopped early ends it there)
    InputRefused,  // the rerun refused the inputs and the printout was to be dropped: not written
    NotComputable, // a value could not be computed: the file was not written
    NotWritten,    // the file could not be created or written
};

// What becomes of a printout whose rerun refuses the inputs after the first lines were written.
// The window keeps those lines (the user has seen the refusal's message); the command line, which
// must never leave a printout that looks whole, writes nothing.
enum class RefusedPrintout { KeepWritten, WriteNothing };

inline const QString kPrintFileName = QStringLiteral("printfile");

// Writes a printout into the session's report stream, wherever it points and left open: the
// 92-hyphen rule, the input-data section when chosen, then the rerun that the chosen design
// sections call for. A printout that may not be kept (a value that cannot be computed, or inputs
// the rerun refused when `refused` says so) is discarded from the stream. `verdict` receives the
// rerun's outcome, Acceptable when no design section was chosen.
PrintOutcome writePrintout(Design& design, FormState& form, PrintSections sections, RefusedPrintout refused,
                           RunOutcome* verdict = nullptr);

// Writes the printout to the print file at `path` ("-" for standard output), whole or not at all.
// `verdict` receives the printout's outcome.
PrintOutcome writePrintFile(Design& design, FormState& form, const QString& path, PrintSections sections,
                            RefusedPrintout refused = RefusedPrintout::KeepWritten, RunOutcome* verdict = nullptr);
