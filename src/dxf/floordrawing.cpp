// SPDX-License-Identifier: GPL-3.0-or-later
#include "floordrawing.h"

#include <algorithm>

// Designs each mark and draws it from its cut list; a refused mark yields only its name and
// messages. stacked then places finished drawings downwards by their top and bottom.
FloorDrawings floorDrawingsOf(const WorkshopFloor& floor, const QString& title) {
    FloorDrawings result;
    for (const WorkshopMark& mark : floor.marks) {
        const MarkDesign design = designMark(mark.form);
        if (verdictOf(design.outcome) == MarkVerdict::Refused) {
            result.cutList.refused << RefusedMark{mark.name, design.messages};
            continue;
        }
        const MarkCutList list = cutListOf(mark, design);
        result.cutList.marks << list;
        result.drawings << shopDrawingOf(list, design.input, title);
    }
    return result;
}

QList<ShopDrawing> stacked(const QList<ShopDrawing>& drawings) {
    QList<ShopDrawing> placed;
    placed.reserve(drawings.size());
    double floorOfLast = 0;
    for (const ShopDrawing& drawing : drawings) {
        if (placed.isEmpty()) {
            placed << drawing;
        } else {
            // With top 900 and bottom -100 the gap is 250; below a drawing ending at -100 the
            // shift is -1250, putting the new top at -350.
            const double gap = std::max(200.0, (drawing.top - drawing.bottom) / 4);
            placed << shifted(drawing, floorOfLast - gap - drawing.top);
        }
        floorOfLast = placed.last().bottom;
    }
    return placed;
}
