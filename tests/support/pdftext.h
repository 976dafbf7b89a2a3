#pragma once

// The one way tests read a PDF back: poppler's pdftotext, when it is installed.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

inline bool canReadPdfText() { return !QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty(); }

// The text of the pages from `firstPage` to `lastPage` (0: to the end), in UTF-8, laid out as on
// the page when `layout` is set; nothing when pdftotext is not installed.
inline std::optional<QString> pdfText(const QString& pdf, int firstPage = 1, int lastPage = 0, bool layout = false) {
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_qs);
    if (tool.isEmpty())
        return std::nullopt;
    QStringList arguments{u"-enc"_qs, u"UTF-8"_qs, u"-f"_qs, QString::number(firstPage)};
    if (lastPage > 0)
        arguments << u"-l"_qs << QString::number(lastPage);
    if (layout)
        arguments << u"-layout"_qs;
    QProcess process;
    process.start(tool, arguments << pdf << u"-"_qs);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A line as text extraction can be trusted to give it back: a PDF keeps glyphs, not the order of
// the neutral characters between right-to-left and left-to-right runs, and its Persian comes back
// in presentation forms. What is left is the line's letters and digits in reading order.
inline QString lettersAndDigits(const QString& line) {
    QString kept;
    for (QChar c : line.normalized(QString::NormalizationForm_KC))
        if (c.isLetterOrNumber())
            kept += c;
    return kept;
}

// The lines that keep any letters or digits, each as lettersAndDigits gives it.
inline QStringList comparableLines(const QStringList& lines) {
    QStringList kept;
    for (const QString& line : lines)
        if (const QString letters = lettersAndDigits(line); !letters.isEmpty())
            kept << letters;
    return kept;
}
