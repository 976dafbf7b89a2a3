// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/workshopfloor.h"

// The workshop's benchmark floor: 50 marks with spans from 2.4 m to 7.3 m, a few heights, angles
// and web bars, 4 to 52 joists a mark: long chords spliced, many lengths to a profile.
inline WorkshopFloor fiftyMarkFloor() {
    using namespace Qt::StringLiterals;
    WorkshopFloor floor;
    for (int i = 0; i < 50; ++i) {
        FormState form = FormState::startup();
        form.text(Field::Span) = QString::number(2.4 + 0.1 * i, 'f', 1);
        form.text(Field::JoistHeight) = QString::number(20 + 2.5 * (i % 5), 'f', 1);
        form.text(Field::FloorThickness) = QString::number(25 + 2.5 * (i % 5), 'f', 1);
        form.selection(List::Angle) = i % 4;
        form.selection(List::DiagonalBar) = 3 + i % 3;
        form.selection(List::BottomBar) = i % 3 == 0 ? 3 : 9;
        floor.marks << WorkshopMark{u"J"_s + QString::number(i + 1), 4 + (i * 7) % 49, form};
    }
    return floor;
}
