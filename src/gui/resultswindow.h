// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/summary.h"
#include "text/reportline.h"
#include "vibration/floorvibration.h"

#include <QWidget>

class QLabel;
class QTabWidget;
class QTextEdit;
class UtilisationPanel;

// The results window: a read-only view of the whole report of the last design run, right-aligned
// and right to left, and on a second page the utilisation of every check of that run. It holds
// no state of its own beyond what it shows.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // Replaces the view's text by the whole report, the lines the run wrote to its file, and
    // brings the window to the front without blocking the main window, restoring it when it was
    // minimised. The lines are not read back from the file, which may be a device or a FIFO that
    // gives back nothing or never ends.
    void showResults(const ReportLines& report);

    // The checks of the run just shown, and the estimates beside them; the page's tab names the
    // ratio of the check that governs and turns red while a check fails (an estimate does
    // neither). An empty list (a run that ended before its checks) leaves the page empty. A run
    // whose floor-vibration estimate could not be made says so under the checks, naming the first
    // of its values that is not finite.
    void showUtilisation(const QList<UtilisationItem>& items,
                         std::optional<VibrationValue> estimateNotMade = std::nullopt);

private:
    QTabWidget* pages_;
    QTextEdit* RichTextBox1;
    UtilisationPanel* utilisation_;
    QLabel* estimateNotMade_;
};
