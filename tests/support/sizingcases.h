#pragma once

// Joists whose typed fields and grades the sizing tests design, each chosen for what it exercises.

#include "model/formstate.h"
#include "sizing/sectionchoice.h"
#include "sizing/sizingcatalogue.h"

#include <QList>
#include <QString>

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
         joist({u"6.0"_qs, u"60"_qs, u"550"_qs, u"350"_qs, u"300"_qs, u"25"_qs, u"30"_qs, u"5"_qs, u"55"_qs, u"250"_qs},
               0, 1)},
        // Clear heights around 30 cm at 45 degrees put the node spacing on both sides of 60 cm.
        {"node spacing about its limit", joist({u"5.0"_qs, u"70"_qs, u"500"_qs, u"250"_qs, u"300"_qs, u"31"_qs,
                                                u"34"_qs, u"5"_qs, u"45"_qs, u"210"_qs})},
        // The slab rule then asks for a plate of at least 18 cm.
        {"wide spacing, narrow plates refused", joist({u"4.5"_qs, u"90"_qs, u"450"_qs, u"200"_qs, u"250"_qs, u"22"_qs,
                                                       u"27"_qs, u"6"_qs, u"60"_qs, u"210"_qs})},
        // Two sevenths of a 40 cm floor asks for a plate of at least 12 cm.
        {"thick floor, deep joist", joist({u"7.5"_qs, u"65"_qs, u"600"_qs, u"300"_qs, u"350"_qs, u"32"_qs, u"40"_qs,
                                           u"10"_qs, u"50"_qs, u"300"_qs},
                                          1, 1)},
        {"short span, light loads",
         joist({u"3.0"_qs, u"60"_qs, u"300"_qs, u"150"_qs, u"200"_qs, u"18"_qs, u"23"_qs, u"5"_qs, u"60"_qs, u"210"_qs},
               0, 0)},
        // Thick plates and angles leave no clear height between the chords.
        {"very shallow joist", joist({u"2.5"_qs, u"50"_qs, u"300"_qs, u"100"_qs, u"100"_qs, u"1.5"_qs, u"6.5"_qs,
                                      u"5"_qs, u"60"_qs, u"210"_qs})},
        {"span refused", joist({u"0"_qs, u"70"_qs, u"500"_qs, u"200"_qs, u"300"_qs, u"22.5"_qs, u"25"_qs, u"5.0"_qs,
                                u"60"_qs, u"210"_qs})},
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
