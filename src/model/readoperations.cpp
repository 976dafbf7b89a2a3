/*
 * Turns what the form holds into the numbers of design.input. A typed field goes through
 * readField, which rewrites the text, reads it back, checks it and only then stores it; a refusal
 * leaves the stored value alone and ends in a message and the focus on the field. A list goes
 * through its own function, from the selected index or the entry's text, and shows no message.
 * readList picks that function for a list.
 */
#include "readoperations.h"

#include "catalogues.h"
#include "fields.h"
#include "numberreader.h"

#include "../design/design.h"

#include <cmath>

namespace {

// Gives the member itself by reference, so that readField can store any typed field through one
// assignment. A field without a case would be undefined behaviour.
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
    Q_UNREACHABLE();
}

// Both ends are excluded for the angle: 0 and 90 are refused. Every other field needs only to be
// above zero.
bool accepted(Field field, double v) {
    if (field == Field::DiagonalAngle)
        return v > 0 && v < 90;
    return v > 0;
}

void refuse(Design& design, Field field, const QString& message) {
    design.prompter.showMessage(message, kAppTitle);
    design.prompter.focusField(field);
}

} // namespace

QString numberTooLargeMessage() {
    return u"عدد وارد شده بيش از حد بزرگ است و قابل خواندن نيست. لطفا مقدار را اصلاح نماييد"_qs;
}

bool readField(Design& design, FormState& form, Field field) {
    const FieldInfo& info = fieldInfo(field);
    QString& text = form.text(field);
    const double x = readNumber(text);
    if (!std::isfinite(x)) {
        // No pattern can show it; the text stays as typed so that the user sees what to mend.
        refuse(design, field, numberTooLargeMessage());
        return false;
    }
    text = formatWithPattern(x, info.decimals);
    // Read back from the rewritten text so that the stored number is the one on show: with two
    // decimals, 4.561 is shown and stored as 4.56. A value that the pattern reduces to 0, such as
    // 0.001, is refused.
    const double v = readNumber(text);
    if (!accepted(field, v)) {
        refuse(design, field, info.refusal);
        return false;
    }
    // The span is held at a hundred times the typed number, 4.5 becoming 450; the others are
    // stored as shown.
    valueOf(design.input, field) = field == Field::Span ? v * 100 : v;
    return true;
}

bool readSpan(Design& d, FormState& f) { return readField(d, f, Field::Span); }
bool readSpacing(Design& d, FormState& f) { return readField(d, f, Field::Spacing); }
bool readDeadLoad(Design& d, FormState& f) { return readField(d, f, Field::DeadLoad); }
bool readLiveLoad(Design& d, FormState& f) { return readField(d, f, Field::LiveLoad); }
bool readConstructionLoad(Design& d, FormState& f) { return readField(d, f, Field::ConstructionLoad); }
bool readJoistHeight(Design& d, FormState& f) { return readField(d, f, Field::JoistHeight); }
bool readFloorThickness(Design& d, FormState& f) { return readField(d, f, Field::FloorThickness); }
bool readSlabThickness(Design& d, FormState& f) { return readField(d, f, Field::SlabThickness); }
bool readDiagonalAngle(Design& d, FormState& f) { return readField(d, f, Field::DiagonalAngle); }
bool readConcreteStrength(Design& d, FormState& f) { return readField(d, f, Field::ConcreteStrength); }

// The entry's number is the diameter in mm. With pi taken as 3.14, 12 gives 144 × 3.14 / 400 =
// 1.1304 cm² and 1.2 cm; a finer pi would shift every result that uses the area.
Bar barOf(const QString& entryText) {
    const double n = readNumber(entryText);
    return {n * n * 3.14 / 400, n / 10};
}

void loadAngleSection(Design& d, const FormState& f) {
    const int index = f.selection(List::Angle);
    // An index outside the table, such as -1 for no selection, keeps the angle already stored.
    if (index >= 0 && index < catalogues::kAngleCount)
        d.input.angle = catalogues::angles()[index].section;
}

// The index is used without a range check, so the start-up form must select an entry that the
// angle table has.
JoistInput startupInput() {
    JoistInput input;
    const int index = FormState::startup().selection(List::Angle);
    input.angle = catalogues::angles()[index].section;
    return input;
}

void readAngle(Design& d, const FormState& f) { loadAngleSection(d, f); }

// The width is worked out from the index and not looked up, so the list's entries must rise in
// steps of 1.
void readPlateWidth(Design& d, const FormState& f) {
    d.input.plateWidth = f.selection(List::PlateWidth) + catalogues::kPlateWidthOffset;
}

void readPlateThickness(Design& d, const FormState& f) {
    const int index = f.selection(List::PlateThickness);
    if (index >= 0 && index < int(catalogues::kPlateThicknesses.size()))
        d.input.plateThickness = catalogues::kPlateThicknesses[index];
}

// Area and diameter come from one reading of the entry's text and are stored together, so they
// describe the same bar.
void readTopBar(Design& d, const FormState& f) {
    const Bar bar = barOf(f.selectedText(List::TopBar));
    d.input.topBarArea = bar.area;
    d.input.topBarDiameter = bar.diameter;
}

void readDiagonalBar(Design& d, const FormState& f) {
    const Bar bar = barOf(f.selectedText(List::DiagonalBar));
    d.input.diagonalBarArea = bar.area;
    d.input.diagonalBarDiameter = bar.diameter;
}

void readBottomBar(Design& d, const FormState& f) {
    const Bar bar = barOf(f.selectedText(List::BottomBar));
    d.input.bottomBarArea = bar.area;
    d.input.bottomBarDiameter = bar.diameter;
}

void readBarSteel(Design& d, const FormState& f) {
    // Any index but 0, -1 included, takes the second grade, so the lookup stays within the table.
    d.input.barYield = catalogues::kBarGradeYield[f.selection(List::BarSteel) == 0 ? 0 : 1];
}

void readPlateSteel(Design& d, const FormState& f) {
    d.input.plateYield = catalogues::kPlateGradeYield[f.selection(List::PlateSteel) == 0 ? 0 : 1];
}

// Losing focus on the plate grade stores nothing, so until readPlateSteel runs the input keeps its
// earlier plate yield.
void readList(Design& d, const FormState& f, List list) {
    switch (list) {
    case List::PlateWidth:
        return readPlateWidth(d, f);
    case List::PlateThickness:
        return readPlateThickness(d, f);
    case List::Angle:
        return loadAngleSection(d, f);
    case List::TopBar:
        return readTopBar(d, f);
    case List::DiagonalBar:
        return readDiagonalBar(d, f);
    case List::BottomBar:
        return readBottomBar(d, f);
    case List::BarSteel:
        return readBarSteel(d, f);
    case List::PlateSteel:
        return; // read only by validateAll
    }
}
