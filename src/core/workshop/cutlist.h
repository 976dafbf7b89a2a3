// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "floor/floorschedule.h"
#include "workshop/joistasmade.h"
#include "workshop/workshopfloor.h"

#include <QList>
#include <QString>

// The members a joist is cut from, in the order a cut list names them.
enum class Member { Angle, Plate, TopBar, BottomBar, Web };
// The member's name in exports: angle, plate, topBar, bottomBar, web.
QString memberName(Member member);
// What the member is bought as: an angle, a plate strip or a round bar.
enum class StockKind { Angle, Plate, Bar };
StockKind stockKindOf(Member member);

// One piece of a joist: its member, its section as the span table names it ("L30×30×3",
// "PL100×4", "Φ8") with the steel grade (ST37/ST52, AI/AII), its length in tenths of a millimetre,
// how many one joist takes, and the steel area in cm² that gives its weight.
struct CutPiece {
    Member member = Member::Angle;
    QString profile;
    QString grade;
    qint64 length = 0;
    int count = 1;
    double area = 0;

    // One piece's weight in kg, for steel of 7850 kg/m³.
    double weight() const;
};

// A mark's cut list: its joist as made, its pieces, and their weight per joist and for the count
// (kg), the bearings and the real web included.
struct MarkCutList {
    QString mark;
    int count = 1;
    MarkVerdict verdict = MarkVerdict::Passes;
    JoistAsMade joist;
    QList<CutPiece> pieces;

    double weightPerJoist() const;
    double weightTotal() const { return weightPerJoist() * count; }
};

// The cut list of a mark whose joist `design` designed; not for a refused mark.
MarkCutList cutListOf(const WorkshopMark& mark, const MarkDesign& design);

// A floor's cut lists, and the marks refused and left out (each with its reason).
struct RefusedMark {
    QString mark;
    QStringList messages;
};
struct FloorCutList {
    QList<MarkCutList> marks;
    QList<RefusedMark> refused;

    // True when every mark was listed and passes its design.
    bool allPass() const;
};
FloorCutList cutListOf(const WorkshopFloor& floor);
