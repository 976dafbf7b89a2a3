// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Joists whose typed fields and grades the sizing tests design, each chosen for what it exercises.

#include "model/formstate.h"
#include "sizing/sectionchoice.h"
#include "sizing/sizingcatalogue.h"

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

namespace sizingcases {

struct Case {
    const char* name;
    FormState form;
};

// The typed fields in window order, with the bar grade and the plate grade.
inline FormState joist(QList<QString> texts, int barGrade = 1, int plateGrade = 0) {
    FormState form = FormState::startup();
    for (int i = 0; i < kFieldCount; ++i)
        form.texts[i] = texts[i];
    form.selection(List::BarSteel) = barGrade;
    form.selection(List::PlateSteel) = plateGrade;
    return form;
}

inline QList<Case> cases() {
    return {
        {"start-up inputs", FormState::startup()},
        {"long span, ST52 plate and AI bars",
         joist({u"6.0"_s, u"60"_s, u"550"_s, u"350"_s, u"300"_s, u"25"_s, u"30"_s, u"5"_s, u"55"_s, u"250"_s}, 0, 1)},
        // Clear heights around 30 cm at 45 degrees put the node spacing on both sides of 60 cm.
        {"node spacing about its limit",
         joist({u"5.0"_s, u"70"_s, u"500"_s, u"250"_s, u"300"_s, u"31"_s, u"34"_s, u"5"_s, u"45"_s, u"210"_s})},
        // The slab rule then asks for a plate of at least 18 cm.
        {"wide spacing, narrow plates refused",
         joist({u"4.5"_s, u"90"_s, u"450"_s, u"200"_s, u"250"_s, u"22"_s, u"27"_s, u"6"_s, u"60"_s, u"210"_s})},
        // Two sevenths of a 40 cm floor asks for a plate of at least 12 cm.
        {"thick floor, deep joist",
         joist({u"7.5"_s, u"65"_s, u"600"_s, u"300"_s, u"350"_s, u"32"_s, u"40"_s, u"10"_s, u"50"_s, u"300"_s}, 1, 1)},
        {"short span, light loads",
         joist({u"3.0"_s, u"60"_s, u"300"_s, u"150"_s, u"200"_s, u"18"_s, u"23"_s, u"5"_s, u"60"_s, u"210"_s}, 0, 0)},
        // Thick plates and angles leave no clear height between the chords.
        {"very shallow joist",
         joist({u"2.5"_s, u"50"_s, u"300"_s, u"100"_s, u"100"_s, u"1.5"_s, u"6.5"_s, u"5"_s, u"60"_s, u"210"_s})},
        {"span refused",
         joist({u"0"_s, u"70"_s, u"500"_s, u"200"_s, u"300"_s, u"22.5"_s, u"25"_s, u"5.0"_s, u"60"_s, u"210"_s})},
    };
}

// Every section of a catalogue, as the search walks them.
inline QList<SectionChoice> sectionsOf(const SizingCatalogue& c) {
    QList<SectionChoice> all;
    for (int w : c.plateWidths)
        for (int t : c.plateThicknesses)
            for (int a : c.angles)
                for (int top : c.topBars)
                    for (int d : c.diagonalBars)
                        for (int b : c.bottomBars)
                            all << SectionChoice{w, t, a, top, d, b};
    return all;
}

} // namespace sizingcases
