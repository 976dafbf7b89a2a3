// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The list positions the sizing may choose from, for each of the six member lists; by default
// every entry of every list. Positions are kept ascending and without repeats.
struct SizingCatalogue {
    QList<int> plateWidths;
    QList<int> plateThicknesses;
    QList<int> angles;
    QList<int> topBars;
    QList<int> diagonalBars;
    QList<int> bottomBars;

    // Every entry of the six lists: 13 × 10 × 9 × 10 × 9 × 10 sections.
    static SizingCatalogue full();

    // Positions outside their list are dropped, the rest sorted and made unique.
    SizingCatalogue normalized() const;

    qint64 sectionCount() const;
};
