#pragma once

#include <QString>

class QTextEdit;

// Shows a report's text (lines ending in CR LF) in a read-only view as the windows show reports:
// every line right-aligned and right to left, never wrapped, with the display marks that keep
// numbers and formulas in their written order.
void showReportText(QTextEdit& view, const QString& text);
