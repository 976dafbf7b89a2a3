// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportview.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

// Rebuilds the view's document as one text block per report line, each with its own direction.
void showReportText(QTextEdit& view, const ReportLines& lines) {
    QTextDocument* document = view.document();
    document->clear();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document->setDefaultTextOption(option);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QTextBlockFormat format;
        // Without AlignAbsolute, Qt mirrors AlignRight in a right-to-left block and the line would
        // sit on the left.
        format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        format.setLayoutDirection(lines[i].direction == LineDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // A cleared document still holds one empty block; inserting another for the first line
        // would leave a blank line on top.
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(lines[i].text);
    }
    cursor.endEditBlock();
    view.moveCursor(QTextCursor::Start);
}
