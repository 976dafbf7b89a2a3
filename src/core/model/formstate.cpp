#include "model/formstate.h"

#include "model/catalogues.h"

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
    form.texts = {u"4.0"_qs,  u"70"_qs, u"500"_qs, u"200"_qs, u"300"_qs,
                  u"22.5"_qs, u"25"_qs, u"5.0"_qs, u"60"_qs,  u"210"_qs};
    form.selections = {2, 1, 0, 9, 2, 9, 1, 0};
    return form;
}

FormState FormState::newProject() {
    FormState form = startup();
    form.text(Field::SlabThickness) = u"5"_qs;
    return form;
}
