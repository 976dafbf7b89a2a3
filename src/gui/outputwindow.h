// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/reportline.h"

#include <QWidget>

class QTextEdit;

// The program-output window: shows the print file that was written to a text file, right-aligned
// and right to left, as the results window shows the report.
class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    // Replaces the view's text by the print file's lines.
    void setReport(const ReportLines& lines);
    QString plainText() const;

private:
    QTextEdit* RichTextBox1;
};
