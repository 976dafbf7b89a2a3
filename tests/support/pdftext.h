// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way tests read a PDF back: poppler's pdftotext, when it is installed.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

inline bool canReadPdfText() { return !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(); }

// The text of the pages from `firstPage` to `lastPage` (0: to the end), in UTF-8, laid out as on
// the page when `layout` is set; nothing when pdftotext is not installed.
inline std::optional<QString> pdfText(const QString& pdf, int firstPage = 1, int lastPage = 0, bool layout = false) {
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty())
        return std::nullopt;
    QStringList arguments{u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(firstPage)};
    if (lastPage > 0)
        arguments << u"-l"_s << QString::number(lastPage);
    if (layout)
        arguments << u"-layout"_s;
    QProcess process;
    process.start(tool, arguments << pdf << u"-"_s);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a text as text extraction can be trusted to give them back: a PDF keeps glyphs,
// not the order in which a line's right-to-left and left-to-right runs are read, and its Persian
// comes back in presentation forms. A word is a run of digits, of Persian letters or of other
// letters, in their plain forms; where one kind meets another ("60طراحي") the word ends.
inline QStringList wordsOf(const QString& text) {
    auto kindOf = [](QChar c) {
        return c.isDigit() ? 1 : c.script() == QChar::Script_Arabic ? 2 : c.isLetter() ? 3 : 0;
    };
    QStringList words;
    QString word;
    int kind = 0;
    for (QChar c : text.normalized(QString::NormalizationForm_KC)) {
        const int next = kindOf(c);
        if (next != kind && !word.isEmpty()) {
            words << word;
            word.clear();
        }
        kind = next;
        if (next != 0)
            word += c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// The lines that hold any word, each as the sorted list of its words: what a line's text in a PDF
// must give back, in the order of the lines.
inline QStringList comparableLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines) {
        QStringList words = wordsOf(line);
        if (words.isEmpty())
            continue;
        words.sort();
        kept << words.join(u' ');
    }
    return kept;
}

// True when every word of `phrase` stands among the words of `text`.
inline bool holdsWordsOf(const QString& text, const QString& phrase) {
    const QStringList words = wordsOf(text);
    for (const QString& word : wordsOf(phrase))
        if (!words.contains(word))
            return false;
    return true;
}

// A page footer's line: the page's number after "صفحه", beside the date of the export.
inline bool isPageFooter(const QString& line) {
    return wordsOf(line).contains(u"صفحه"_s) && QRegularExpression(u"\\d{4}-\\d{2}-\\d{2}"_s).match(line).hasMatch();
}

// Where a page's words lie, in points from its top left corner, and the page's size.
struct PdfPageBoxes {
    QSizeF size;
    QList<QRectF> words;
};

// One word of a page as pdftotext -bbox gives it: its box in points from the page's top left
// corner, and its text (Persian in presentation forms; wordsOf gives the plain letters).
struct PdfWord {
    QRectF box;
    QString text;
};

struct PdfPageWords {
    QSizeF size;
    QList<PdfWord> words;
};

// Every page's words, with their boxes; none without pdftotext.
inline QList<PdfPageWords> pdfWords(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    QList<PdfPageWords> pages;
    if (tool.isEmpty())
        return pages;
    QProcess process;
    process.start(tool, {u"-bbox"_s, pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return pages;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression tag(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                                 u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                 u"yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
            continue;
        }
        if (pages.isEmpty())
            continue;
        QString text = m.captured(7);
        text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
        text.replace(u"&apos;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
        pages.last().words.append({QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                          QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())),
                                   text});
    }
    return pages;
}

// Every page's word boxes as pdftotext -bbox gives them; none without pdftotext.
inline QList<PdfPageBoxes> pdfWordBoxes(const QString& pdf) {
    QList<PdfPageBoxes> pages;
    for (const PdfPageWords& page : pdfWords(pdf)) {
        PdfPageBoxes boxes{page.size, {}};
        boxes.words.reserve(page.words.size());
        for (const PdfWord& word : page.words)
            boxes.words.append(word.box);
        pages.append(boxes);
    }
    return pages;
}

// The first word, as "page n: x, y", that comes within `millimetres` of its page's edge; empty
// when every word keeps clear.
inline QString wordWithinEdge(const QList<PdfPageBoxes>& pages, double millimetres) {
    const double margin = millimetres / 25.4 * 72 - 0.5; // in points, with half a point for rounding
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QRectF clear(QPointF(margin, margin), pages[page].size - QSizeF(margin, margin));
        for (const QRectF& word : pages[page].words)
            if (!clear.contains(word))
                return u"page %1: %2, %3"_s.arg(page + 1).arg(word.x()).arg(word.y());
    }
    return QString();
}
