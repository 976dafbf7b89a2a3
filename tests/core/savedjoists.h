// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

using namespace Qt::StringLiterals;

// The two joists the kill test saves in turn: the start-up joist and a shorter one of stronger
// concrete, so that each of the three files differs between them.
inline FormState savedJoist(int which) {
    FormState form = FormState::startup();
    if (which == 1) {
        form.text(Field::Span) = u"3.5"_s;
        form.text(Field::ConcreteStrength) = u"250"_s;
        form.print.inputData = 1;
    }
    return form;
}

inline const QString kSavedProjectName = QStringLiteral("beam.plx");
