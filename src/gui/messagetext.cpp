// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagetext.h"

#include <QStringList>

#include <algorithm>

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

constexpr QStringView kOpeningBrackets = u"([{";
constexpr QStringView kClosingBrackets = u")]}";

bool isBracket(QChar c) { return kOpeningBrackets.contains(c) || kClosingBrackets.contains(c); }

// Whether the bracket at `at` has its partner within [first, last), nested pairs counted.
bool pairedWithin(const QString& line, qsizetype at, qsizetype first, qsizetype last) {
    const QChar c = line[at];
    const bool opening = kOpeningBrackets.contains(c);
    const QChar partner =
        opening ? kClosingBrackets[kOpeningBrackets.indexOf(c)] : kOpeningBrackets[kClosingBrackets.indexOf(c)];
    const qsizetype step = opening ? 1 : -1;
    int depth = 0;
    for (qsizetype k = at; k >= first && k < last; k += step) {
        depth += line[k] == c ? 1 : line[k] == partner ? -1 : 0;
        if (depth == 0)
            return true;
    }
    return false;
}

QString isolatedLine(const QString& line) {
    // A line with no Persian in it, the system's own reason for a failure for one, is one
    // stretch to be read as written, its punctuation included.
    if (std::none_of(line.begin(), line.end(), isRightToLeftLetter)) {
        qsizetype first = 0, last = line.size();
        while (first < last && line[first].isSpace())
            ++first;
        while (last > first && line[last - 1].isSpace())
            --last;
        if (first == last)
            return line;
        return line.first(first) + QChar(kLeftToRightIsolate) + line.mid(first, last - first) +
               QChar(kPopDirectionalIsolate) + line.mid(last);
    }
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
        // A bracket whose partner lies in the sentence pairs with it there: inside the isolate it
        // would be read left to right, away from the words it encloses («(مثلا 6.5)»).
        for (bool trimmed = true; trimmed && first < last;) {
            trimmed = false;
            if (isBracket(line[first]) && !pairedWithin(line, first, first, last)) {
                ++first;
                trimmed = true;
            } else if (isBracket(line[last - 1]) && !pairedWithin(line, last - 1, first, last)) {
                --last;
                trimmed = true;
            }
            while (first < last && belongsToSentence(line[first]))
                ++first;
            while (last > first && belongsToSentence(line[last - 1]))
                --last;
        }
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

QString rightToLeftCaption(const QString& caption) {
    return QChar(kRightToLeftIsolate) + caption + QChar(kPopDirectionalIsolate);
}
