// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/sectionnames.h"

#include "model/joistinput.h"
#include "model/readoperations.h"

using namespace Qt::StringLiterals;

namespace {

// Turns list positions into drawing names by running the read operations on a scratch form and
// input, then writing their centimetre sizes in millimetres.
QString millimetres(double centimetres) { return QString::number(centimetres * 10, 'g', 6); }

// A diameter of 1.0 cm gives Φ10; zero or less gives the dash.
QString barName(double diameter) { return diameter > 0 ? u"Φ"_s + millimetres(diameter) : u"—"_s; }

} // namespace

SectionNames SectionNames::of(const SectionChoice& choice) {
    // The members' sizes as their read operations give them.
    FormState form = FormState::startup();
    choice.applyTo(form);
    JoistInput in = startupInput();
    // readList takes its positions from the form, so the choice must already be applied to it.
    for (List list :
         {List::PlateWidth, List::PlateThickness, List::Angle, List::TopBar, List::DiagonalBar, List::BottomBar})
        readList(in, form, list);
    // One leg width serves both legs: 3.0 cm gives L30×30.
    const QString leg = millimetres(in.angle.legWidth);
    return {u"PL"_s + millimetres(in.plateWidth) + u"×" + millimetres(in.plateThickness),
            u"L"_s + leg + u"×" + leg + u"×" + millimetres(in.angle.thickness), barName(in.topBarDiameter),
            barName(in.diagonalBarDiameter), barName(in.bottomBarDiameter)};
}
