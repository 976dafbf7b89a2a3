// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The direction in which a report line reads in order, as its writer knows it. The lines of the
// design steps are written to be laid out left to right ("label: value", ":heading", formulas),
// except those that end with their colon; the input-data lines are written label first and read
// right to left. Every view lays a line out in its direction, aligned right.
enum class LineDirection { LeftToRight, RightToLeft };

// One line of a report or printout: its text and its direction. The file holds the text alone.
struct ReportLine {
    QString text;
    LineDirection direction = LineDirection::LeftToRight;

    bool operator==(const ReportLine&) const = default;
};

using ReportLines = QList<ReportLine>;

// The texts of the lines, in order.
inline QStringList textsOf(const ReportLines& lines) {
    QStringList texts;
    texts.reserve(lines.size());
    for (const ReportLine& line : lines)
        texts << line.text;
    return texts;
}
