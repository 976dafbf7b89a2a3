// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/catalogues.h"

using namespace Qt::StringLiterals;

namespace catalogues {

// Supplies the texts of the drop-down lists and the angle sections behind them. Each table is a
// function-local static, built on its first call and returned by reference, so later calls share
// one copy. A list's position is its meaning: the read operations use the selected index to look
// up a section, a thickness or a yield strength, so texts and values must keep the same order.
const std::array<AngleEntry, kAngleCount>& angles() {
    // area, centroid, thickness, inertia, radius, minRadius, legWidth, minInertia
    static const std::array<AngleEntry, kAngleCount> table{{
        {"L3*3*0.3", {1.74, 0.835, 0.3, 1.4, 0.899, 0.581, 3, 0.585}},
        {"L4*4*0.4", {3.08, 1.12, 0.4, 4.47, 1.21, 0.777, 4, 1.86}},
        {"L5*5*0.5", {4.8, 1.4, 0.5, 11, 1.51, 0.973, 5, 4.55}},
        {"L6*6*0.6", {6.91, 1.69, 0.6, 22.8, 1.82, 1.17, 6, 9.44}},
        {"L7*7*0.7", {9.4, 1.97, 0.7, 42.3, 2.12, 1.36, 7, 17.5}},
        {"L8*8*0.8", {12.3, 2.26, 0.8, 72.2, 2.43, 1.56, 8, 29.9}},
        {"L9*9*0.9", {15.5, 2.54, 0.9, 116, 2.73, 1.76, 9, 47.9}},
        {"L10*10*1", {19.2, 2.82, 1, 177, 3.04, 1.95, 10, 73}},
        {"L12*12*1.2", {27.5, 3.4, 1.2, 368, 3.65, 2.35, 12, 152}},
    }};
    return table;
}

namespace {

// Passes each view's length along with its pointer, because a string_view need not end in a zero
// character.
template <std::size_t N> QStringList textsOf(const std::array<std::u16string_view, N>& entries) {
    QStringList texts;
    for (std::u16string_view entry : entries)
        texts << QString::fromUtf16(entry.data(), qsizetype(entry.size()));
    return texts;
}

} // namespace

QString noBarText() { return topBarTexts()[kNoBarIndex]; }

const QStringList& plateWidthTexts() {
    static const QStringList texts = [] {
        QStringList list;
        // Runs from index 0, "8", to index 12, "20"; readPlateWidth adds the same offset, so index
        // 2 shows "10" and reads as 10 cm.
        for (int i = 0; i < kPlateWidthCount; ++i)
            list << QString::number(i + kPlateWidthOffset);
        return list;
    }();
    return texts;
}

const QStringList& plateThicknessTexts() {
    static const QStringList texts = textsOf(kPlateThicknessEntries);
    return texts;
}

const QStringList& angleTexts() {
    static const QStringList texts = [] {
        QStringList list;
        // Built from the table itself, so an entry's index is also its section's row.
        for (const AngleEntry& entry : angles())
            list << QString::fromLatin1(entry.text);
        return list;
    }();
    return texts;
}

const QStringList& topBarTexts() {
    static const QStringList texts = textsOf(kTopBarEntries);
    return texts;
}

const QStringList& diagonalBarTexts() {
    static const QStringList texts = textsOf(kDiagonalBarEntries);
    return texts;
}

const QStringList& barGradeTexts() {
    // The order matches kBarGradeYield: AI at index 0 is 2400, AII at index 1 is 3000.
    static const QStringList texts{u"AI"_s, u"AII"_s};
    return texts;
}

const QStringList& plateGradeTexts() {
    static const QStringList texts{u"ST37"_s, u"ST52"_s};
    return texts;
}

} // namespace catalogues
