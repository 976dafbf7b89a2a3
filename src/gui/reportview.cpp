#include "reportview.h"

#include "directionmarks.h"

#include "text/codepage.h"

#include <QTextEdit>
#include <QTextOption>

void showReportText(QTextEdit& view, const QString& text) {
    QStringList lines = codepage::splitLines(text);
    for (QString& line : lines)
        line = withDirectionMarks(line);
    QTextOption option = view.document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    view.document()->setDefaultTextOption(option);
    view.setPlainText(lines.join(u'\n'));
}
