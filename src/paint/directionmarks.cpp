#include "directionmarks.h"

namespace {

bool isRightToLeftLetter(QChar c) {
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL || (d == QChar::DirNSM && c.unicode() >= 0x0590);
}

// Letters and digits that start or end a left-to-right stretch; Persian letters never do.
bool isCore(QChar c) { return c.isLetterOrNumber() && !isRightToLeftLetter(c); }

// A sign, a decimal point or an opening bracket belongs to the number or formula it precedes.
bool leadsCore(QChar c) { return c == u'-' || c == u'+' || c == u'.' || c == u'('; }
// A closing bracket or a full stop belongs to the formula it ends.
bool trailsCore(QChar c) { return c == u')' || c == u'.'; }

} // namespace

QString withDirectionMarks(const QString& line) {
    QString out;
    out.reserve(line.size() + 8);
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        if (isRightToLeftLetter(line[i])) {
            out += line[i++];
            continue;
        }
        // A stretch of everything that is not Persian: only its core goes into the isolate, so that
        // the colon after a label and the spaces around a number stay with the Persian text.
        int end = i;
        while (end < n && !isRightToLeftLetter(line[end]))
            ++end;
        int first = i;
        while (first < end && !isCore(line[first]))
            ++first;
        if (first == end) {
            out += QStringView(line).mid(i, end - i);
            i = end;
            continue;
        }
        int last = end - 1;
        while (!isCore(line[last]))
            --last;
        while (first > i && leadsCore(line[first - 1]))
            --first;
        while (last + 1 < end && trailsCore(line[last + 1]))
            ++last;
        out += QStringView(line).mid(i, first - i);
        out += QChar(kLeftToRightIsolate);
        out += QStringView(line).mid(first, last + 1 - first);
        out += QChar(kPopDirectionalIsolate);
        out += QStringView(line).mid(last + 1, end - last - 1);
        i = end;
    }
    return out;
}

QString withoutDirectionMarks(const QString& line) {
    QString out = line;
    out.remove(QChar(kLeftToRightIsolate));
    out.remove(QChar(kPopDirectionalIsolate));
    return out;
}
