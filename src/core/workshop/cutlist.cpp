// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/cutlist.h"

#include "model/catalogues.h"
#include "sizing/sectionchoice.h"
#include "tables/sectionnames.h"
#include "workshop/workshoplength.h"

using namespace Qt::StringLiterals;

QString memberName(Member member) {
    switch (member) {
    case Member::Angle:
        return u"angle"_s;
    case Member::Plate:
        return u"plate"_s;
    case Member::TopBar:
        return u"topBar"_s;
    case Member::BottomBar:
        return u"bottomBar"_s;
    case Member::Web:
        return u"web"_s;
    }
    // A value outside the enumerators is undefined behaviour here, so a new member needs its own
    // case both above and in stockKindOf.
    Q_UNREACHABLE();
}

StockKind stockKindOf(Member member) {
    switch (member) {
    case Member::Angle:
        return StockKind::Angle;
    case Member::Plate:
        return StockKind::Plate;
    case Member::TopBar:
    case Member::BottomBar:
    case Member::Web:
        return StockKind::Bar;
    }
    Q_UNREACHABLE();
}

// The stored length is in tenths of a millimetre and must become centimetres before it meets the
// area. A 4 cm² plate of length 60000 is 600 cm long, so it weighs 4 × 600 × 0.00785 = 18.84 kg.
double CutPiece::weight() const {
    // 7850 kg/m³ is 0.00785 kg for each cm² over each cm.
    return area * workshoplength::centimetres(length) * 0.00785;
}

// Covers one joist only; weightTotal multiplies the result by the mark's count.
double MarkCutList::weightPerJoist() const {
    double weight = 0;
    for (const CutPiece& piece : pieces)
        weight += piece.weight() * piece.count;
    return weight;
}

namespace {

// The grade as its list names it: the first entry for index 0, the second for any other, as the
// grades are read.
QString gradeText(const QStringList& entries, int index) { return entries[index == 0 ? 0 : 1]; }

} // namespace

// Areas come from the designed input, while section names and grades come from the mark's form, so
// `design` must be the design of this same form.
MarkCutList cutListOf(const WorkshopMark& mark, const MarkDesign& design) {
    MarkCutList list;
    list.mark = mark.name;
    list.count = mark.count;
    list.verdict = verdictOf(design.outcome);
    const JoistInput& in = design.input;
    list.joist = joistAsMade(in, mark.form.fabrication.bearing);

    const SectionNames names = SectionNames::of(SectionChoice::of(mark.form));
    // The angle and the plate share this grade; the top bar, bottom bar and web share the next
    // one.
    const QString steel = gradeText(catalogues::plateGradeTexts(), mark.form.selection(List::PlateSteel));
    const QString bars = gradeText(catalogues::barGradeTexts(), mark.form.selection(List::BarSteel));
    const qint64 length = workshoplength::fromCentimetres(list.joist.length);
    list.pieces << CutPiece{Member::Angle, names.angle, steel, length, 1, in.angle.area}
                << CutPiece{Member::Plate, names.plate, steel, length, 1, in.plateWidth * in.plateThickness};
    // A bar without area gets no piece, so a list holds three to five pieces and a member can't be
    // found by a fixed position.
    if (in.topBarArea > 0)
        list.pieces << CutPiece{Member::TopBar, names.topBar, bars, length, 1, in.topBarArea};
    if (in.bottomBarArea > 0)
        list.pieces << CutPiece{Member::BottomBar, names.bottomBar, bars, length, 1, in.bottomBarArea};
    // The web is one piece with a length of its own, unlike the chords, which share the joist's.
    list.pieces << CutPiece{Member::Web, names.diagonalBar,
                            bars,        workshoplength::fromCentimetres(list.joist.web.length),
                            1,           in.diagonalBarArea};
    return list;
}

// A floor without marks passes, since nothing in it was refused or fails.
bool FloorCutList::allPass() const {
    if (!refused.isEmpty())
        return false;
    for (const MarkCutList& mark : marks)
        if (mark.verdict != MarkVerdict::Passes)
            return false;
    return true;
}

FloorCutList cutListOf(const WorkshopFloor& floor) {
    FloorCutList list;
    for (const WorkshopMark& mark : floor.marks) {
        // Designed as the schedule designs it, so that the verdicts agree.
        const MarkDesign design = designMark(mark.form);
        // Marks that fail without being refused are still listed, with their verdict; both lists
        // keep the floor's order.
        if (verdictOf(design.outcome) == MarkVerdict::Refused)
            list.refused << RefusedMark{mark.name, design.messages};
        else
            list.marks << cutListOf(mark, design);
    }
    return list;
}
