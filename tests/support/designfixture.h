#pragma once

#include "text/codepage.h"
#include "design/design.h"
#include "model/formstate.h"
#include "model/readoperations.h"
#include "design/validateall.h"

#include <QStringList>

// Reads a form into a design session as validateAll would, without its messages mattering.
inline void readForm(Design& design, FormState form) {
    validateAll(design, form);
}

// The lines a session's in-memory report holds.
inline QStringList reportLines(const Design& design) {
    return codepage::decodeLines(design.report.contents());
}
