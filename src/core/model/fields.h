// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"

#include <QString>

// How each typed field is read: its pattern's decimals, its label and unit on the main window,
// and the message shown when its value is refused.
struct FieldInfo {
    int decimals;
    QString label;
    QString unit;
    QString refusal;
};

const FieldInfo& fieldInfo(Field field);
