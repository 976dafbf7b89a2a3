// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizing/sizingcatalogue.h"

#include "model/formstate.h"

#include <algorithm>

namespace {

// Builds and cleans the sets of list positions that a sizing chooses from. Both full and
// normalized take their bounds from listEntries, so the sets follow the lists when entries are
// added or removed.
QList<int> allPositions(List list) {
    QList<int> positions;
    for (int i = 0; i < listEntries(list).size(); ++i)
        positions << i;
    return positions;
}

QList<int> normalizedPositions(QList<int> positions, List list) {
    const int size = int(listEntries(list).size());
    // For a list of 10 entries, {9, 3, 10, 3, -1} becomes {9, 3, 3} here and {3, 9} at the end.
    positions.removeIf([size](int i) { return i < 0 || i >= size; });
    std::sort(positions.begin(), positions.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

} // namespace

SizingCatalogue SizingCatalogue::full() {
    return {allPositions(List::PlateWidth), allPositions(List::PlateThickness), allPositions(List::Angle),
            allPositions(List::TopBar),     allPositions(List::DiagonalBar),    allPositions(List::BottomBar)};
}

SizingCatalogue SizingCatalogue::normalized() const {
    return {normalizedPositions(plateWidths, List::PlateWidth),
            normalizedPositions(plateThicknesses, List::PlateThickness),
            normalizedPositions(angles, List::Angle),
            normalizedPositions(topBars, List::TopBar),
            normalizedPositions(diagonalBars, List::DiagonalBar),
            normalizedPositions(bottomBars, List::BottomBar)};
}

qint64 SizingCatalogue::sectionCount() const {
    // The first factor is widened so that the whole product is 64-bit. The full catalogue gives
    // 1,053,000; one empty list gives 0.
    return qint64(plateWidths.size()) * plateThicknesses.size() * angles.size() * topBars.size() * diagonalBars.size() *
           bottomBars.size();
}
