#pragma once

#include "../model/formstate.h"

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
    NotComputable, // a value could not be computed: the file was not written
    NotWritten,    // the file could not be created or written
};

inline const QString kPrintFileName = QStringLiteral("printfile");

// Writes the print file at `path`: the 92-hyphen rule, the input-data section when chosen, then
// the rerun that the chosen design sections call for.
PrintOutcome writePrintFile(Design& design, FormState& form, const QString& path, PrintSections sections);
