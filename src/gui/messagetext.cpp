// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagetext.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

bool isRightToLeftLetter(QChar c) {
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || (d == QChar::DirNSM && c.unicode() >= 0x0590);
}

// What belongs to the sentence around a stretch rather than to the stretch: the spaces, the
// quotation marks a path stands in, and the sentence's punctuation.
bool belongsToSentence(QChar c) {
    static const QString marks = u"«»:;,.!?\u060C\u061B"_s;
    return c.isSpace() || marks.contains(c);
}

QString isolatedLine(const QString& line) {
    QString out;
    out.reserve(line.size() + 8);
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (isRightToLeftLetter(line[i])) {
            out += line[i++];
            continue;
        }
        // A stretch of everything that is not Persian; only its core goes into the isolate.
        qsizetype end = i;
        while (end < n && !isRightToLeftLetter(line[end]))
            ++end;
        qsizetype first = i, last = end;
        while (first < last && belongsToSentence(line[first]))
            ++first;
        while (last > first && belongsToSentence(line[last - 1]))
            --last;
        // A number's leading point stays with it (".5").
        if (first > i && line[first - 1] == u'.' && first < last && line[first].isDigit())
            --first;
        bool meaningful = false;
        for (qsizetype k = first; k < last && !meaningful; ++k)
            meaningful = line[k].isLetterOrNumber();
        if (!meaningful) {
            out += QStringView(line).mid(i, end - i);
        } else {
            out += QStringView(line).mid(i, first - i);
            out += QChar(kLeftToRightIsolate);
            out += QStringView(line).mid(first, last - first);
            out += QChar(kPopDirectionalIsolate);
            out += QStringView(line).mid(last, end - last);
        }
        i = end;
    }
    return out;
}

} // namespace

QString isolatedForDisplay(const QString& message) {
    QStringList lines = message.split(u'\n');
    for (QString& line : lines)
        line = isolatedLine(line);
    return lines.join(u'\n');
}
