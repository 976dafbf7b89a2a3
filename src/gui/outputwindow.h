#pragma once

#include <QWidget>

class QTextEdit;

// The program-output window: shows the print file that was written to a text file, right-aligned
// and right to left, as the results window shows the report.
class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    // Replaces the view's text by the given print-file text.
    void setReport(const QString& text);
    QString plainText() const;

private:
    QTextEdit* RichTextBox1;
};
