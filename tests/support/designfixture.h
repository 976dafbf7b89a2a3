// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/design.h"
#include "design/validateall.h"
#include "model/formstate.h"
#include "support/recordingprompter.h"
#include "text/codepage.h"

#include <QStringList>

// A design session for a step's test: it reads a form as validateAll reads it (the messages do
// not matter here) and keeps its report in memory, ready for the steps to write to.
struct DesignFixture {
    DesignFixture() : design(prompter) { design.report.openInMemory(); }
    explicit DesignFixture(FormState form) : DesignFixture() { read(std::move(form)); }

    void read(FormState form) {
        validateAll(design, form);
        design.report.openInMemory();
    }

    // The lines the session's report holds.
    QStringList reportLines() const { return codepage::decodeLines(design.report.contents()); }

    RecordingPrompter prompter;
    Design design;
};
