// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formstate.h"

#include "model/catalogues.h"

using namespace Qt::StringLiterals;

// Ties each list to its catalogue texts and fills the forms a session or project starts from. The
// arrays go by enum order, so reordering Field or List means reordering the startup values too.
const QStringList& listEntries(List list) {
    switch (list) {
    case List::PlateWidth:
        return catalogues::plateWidthTexts();
    case List::PlateThickness:
        return catalogues::plateThicknessTexts();
    case List::Angle:
        return catalogues::angleTexts();
    case List::TopBar:
    case List::BottomBar:
        return catalogues::topBarTexts();
    case List::DiagonalBar:
        return catalogues::diagonalBarTexts();
    case List::BarSteel:
        return catalogues::barGradeTexts();
    case List::PlateSteel:
        return catalogues::plateGradeTexts();
    }
    Q_UNREACHABLE();
}

QString FormState::selectedText(List list) const {
    const QStringList& entries = listEntries(list);
    const int index = selection(list);
    return index >= 0 && index < entries.size() ? entries[index] : QString();
}

FormState FormState::startup() {
    FormState form;
    form.texts = {u"4.0"_s, u"70"_s, u"500"_s, u"200"_s, u"300"_s, u"22.5"_s, u"25"_s, u"5.0"_s, u"60"_s, u"210"_s};
    // In List order: width "10", thickness "4", angle L3*3*0.3, no top bar, diagonal bar "8", no
    // bottom bar, AII and ST37.
    form.selections = {2, 1, 0, 9, 2, 9, 1, 0};
    return form;
}

FormState FormState::newProject() {
    FormState form = startup();
    // Same number as the start-up "5.0", but the texts differ, so the two forms compare unequal.
    form.text(Field::SlabThickness) = u"5"_s;
    return form;
}
