// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the characters of a laid-out line stand on the screen, for tests of reading order: the
// glyphs the text layout gave a fragment, not its characters' order in the string.

#include <QGlyphRun>
#include <QRectF>
#include <QString>
#include <QTextLayout>

using namespace Qt::StringLiterals;

// The horizontal middle of the glyphs of the `length` characters from `start` of the line's text;
// -1 when they have none.
inline qreal centreOfRange(const QTextLine& line, qsizetype start, qsizetype length) {
    QRectF glyphs;
    for (const QGlyphRun& run : line.glyphRuns(int(start), int(length)))
        glyphs = glyphs.united(run.boundingRect());
    return glyphs.isNull() ? -1 : glyphs.center().x();
}

// The horizontal middle of the glyphs of the first occurrence of `fragment` in the line's text;
// -1 when the text does not hold it.
inline qreal centreOfFragment(const QTextLine& line, const QString& text, const QString& fragment) {
    const qsizetype start = text.indexOf(fragment);
    return start < 0 ? -1 : centreOfRange(line, start, fragment.size());
}

// True when the fragments stand on the line from left to right in the order given; `failure`
// names the first one that does not.
inline bool standLeftToRight(const QTextLine& line, const QString& text, const QStringList& fragments,
                             QString* failure) {
    qreal previous = -1e9;
    for (const QString& fragment : fragments) {
        const qreal x = centreOfFragment(line, text, fragment);
        if (x < 0) {
            *failure = fragment + u" is not on the line"_s;
            return false;
        }
        if (x <= previous) {
            *failure = fragment + u" stands left of what comes before it"_s;
            return false;
        }
        previous = x;
    }
    return true;
}
