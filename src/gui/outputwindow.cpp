// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputwindow.h"

#include "fonts.h"
#include "reportview.h"

#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A window of its own that shows a report read-only: the constructor fills it with one text view,
// setReport has showReportText write the lines into that view, and plainText reads the text back
// from it without formatting.
Form5::Form5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      RichTextBox1(new QTextEdit(this)) {
    setObjectName(u"Form5"_s);
    setWindowTitle(u"خروجي برنامه"_s);
    // The text view is a child with no direction of its own, so it takes this one too.
    setLayoutDirection(Qt::RightToLeft);
    resize(1040, 680);
    RichTextBox1->setObjectName(u"RichTextBox1"_s);
    RichTextBox1->setReadOnly(true);
    // A line wider than the window stays on one row and is reached by scrolling sideways.
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    RichTextBox1->setFont(persianFont(8.25, true, true));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichTextBox1);
}

void Form5::setReport(const ReportLines& lines) { showReportText(*RichTextBox1, lines); }

QString Form5::plainText() const { return RichTextBox1->toPlainText(); }
