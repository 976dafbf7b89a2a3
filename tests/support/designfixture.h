#pragma once

#include "design/codepage.h"
#include "design/design.h"
#include "model/formstate.h"
#include "model/readoperations.h"
#include "model/validation.h"

#include <QStringList>

// Reads a form into a design session as validateAll would, without its messages mattering.
inline void readForm(Design& design, FormState form) {
    validateAll(design, form);
}

// The lines a session's in-memory report holds.
inline QStringList reportLines(const Design& design) {
    QString text = codepage::decode(design.report.memoryContents());
    QStringList lines = text.split(u"\r\n"_qs);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}
