// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/readoperations.h"

#include "model/application.h"
#include "model/catalogues.h"
#include "model/fields.h"
#include "model/numberreader.h"
#include "model/prompter.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Turns what the form shows into the joist's calculation inputs. A typed field is read, rewritten
// in its pattern, read again and checked before valueOf picks the member that receives it; a
// refused field leaves that member as it was. The list operations take a selection's index or its
// entry text and write straight into the input, without messages.
double& valueOf(JoistInput& input, Field field) {
    switch (field) {
    case Field::Span:
        return input.span;
    case Field::Spacing:
        return input.spacing;
    case Field::DeadLoad:
        return input.deadLoad;
    case Field::LiveLoad:
        return input.liveLoad;
    case Field::ConstructionLoad:
        return input.constructionLoad;
    case Field::JoistHeight:
        return input.joistHeight;
    case Field::FloorThickness:
        return input.floorThickness;
    case Field::SlabThickness:
        return input.slabThickness;
    case Field::DiagonalAngle:
        return input.diagonalAngle;
    case Field::ConcreteStrength:
        return input.concreteStrength;
    }
    // A new Field needs a case above: in a release build, reaching this line is undefined
    // behaviour.
    Q_UNREACHABLE();
}

// Text that does not begin with a number reads as 0, so it is refused here like a typed zero. The
// angle must lie strictly between 0 and 90.
bool accepted(Field field, double v) {
    if (field == Field::DiagonalAngle)
        return v > 0 && v < 90;
    return v > 0;
}

void refuse(Prompter& prompter, Field field, const QString& message) {
    prompter.showMessage(message, kAppTitle);
    prompter.focusField(field);
}

} // namespace

QString numberTooLargeMessage() {
    return u"عدد وارد شده بيش از حد بزرگ است و قابل خواندن نيست. لطفا مقدار را اصلاح نماييد"_s;
}

bool readField(JoistInput& input, Prompter& prompter, FormState& form, Field field) {
    const FieldInfo& info = fieldInfo(field);
    QString& text = form.text(field);
    const double x = readNumber(text);
    if (!std::isfinite(x)) {
        // No pattern can show it; the text stays as typed so that the user sees what to mend.
        refuse(prompter, field, numberTooLargeMessage());
        return false;
    }
    text = formatWithPattern(x, info.decimals);
    // The rewritten text is read back so that the stored value is the one shown: with one decimal,
    // 22.46 becomes 22.5. A small value such as 0.04 rounds to zero there and is refused.
    const double v = readNumber(text);
    if (!accepted(field, v)) {
        refuse(prompter, field, info.refusal);
        return false;
    }
    // The span is typed in metres and kept in centimetres: "4.0" is stored as 400.
    valueOf(input, field) = field == Field::Span ? v * 100 : v;
    return true;
}

// The entry is a diameter in mm; dividing by 400 takes the quarter and turns mm² into cm². For
// "10" that is 100 * 3.14 / 400 = 0.785 cm², with a diameter of 1 cm. The no-bar entry reads as 0,
// so both results are 0.
Bar barOf(const QString& entryText) {
    const double n = readNumber(entryText);
    return {n * n * 3.14 / 400, n / 10};
}

void loadAngleSection(JoistInput& in, const FormState& f) {
    const int index = f.selection(List::Angle);
    if (index >= 0 && index < catalogues::kAngleCount)
        in.angle = catalogues::angles()[index].section;
}

JoistInput startupInput() {
    JoistInput input;
    const int index = FormState::startup().selection(List::Angle);
    // Indexed without a range check, so the start-up selection must stay a valid row of angles();
    // it is now 0.
    input.angle = catalogues::angles()[index].section;
    return input;
}

void readAngle(JoistInput& in, const FormState& f) { loadAngleSection(in, f); }

void readPlateWidth(JoistInput& in, const FormState& f) {
    in.plateWidth = f.selection(List::PlateWidth) + catalogues::kPlateWidthOffset;
}

void readPlateThickness(JoistInput& in, const FormState& f) {
    const int index = f.selection(List::PlateThickness);
    // An index outside the table keeps the thickness read before.
    if (index >= 0 && index < int(catalogues::kPlateThicknesses.size()))
        in.plateThickness = catalogues::kPlateThicknesses[index];
}

void readTopBar(JoistInput& in, const FormState& f) {
    // With nothing selected the text is empty and reads as 0, so the earlier bar is replaced by no
    // bar.
    const Bar bar = barOf(f.selectedText(List::TopBar));
    in.topBarArea = bar.area;
    in.topBarDiameter = bar.diameter;
}

void readDiagonalBar(JoistInput& in, const FormState& f) {
    const Bar bar = barOf(f.selectedText(List::DiagonalBar));
    in.diagonalBarArea = bar.area;
    in.diagonalBarDiameter = bar.diameter;
}

void readBottomBar(JoistInput& in, const FormState& f) {
    const Bar bar = barOf(f.selectedText(List::BottomBar));
    in.bottomBarArea = bar.area;
    in.bottomBarDiameter = bar.diameter;
}

void readBarSteel(JoistInput& in, const FormState& f) {
    // Index 0 gives 2400; any other index, -1 included, gives 3000.
    in.barYield = catalogues::kBarGradeYield[f.selection(List::BarSteel) == 0 ? 0 : 1];
}

void readPlateSteel(JoistInput& in, const FormState& f) {
    in.plateYield = catalogues::kPlateGradeYield[f.selection(List::PlateSteel) == 0 ? 0 : 1];
}

void readList(JoistInput& in, const FormState& f, List list) {
    switch (list) {
    case List::PlateWidth:
        return readPlateWidth(in, f);
    case List::PlateThickness:
        return readPlateThickness(in, f);
    case List::Angle:
        return loadAngleSection(in, f);
    case List::TopBar:
        return readTopBar(in, f);
    case List::DiagonalBar:
        return readDiagonalBar(in, f);
    case List::BottomBar:
        return readBottomBar(in, f);
    case List::BarSteel:
        return readBarSteel(in, f);
    case List::PlateSteel:
        return; // read only by validateAll
    }
}
