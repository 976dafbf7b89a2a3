// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: what the program is for and under which rules it designs. It is built afresh
// each time, holds nothing, and while it is open the main window is disabled.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Disables `mainWindow` and shows the box over it; the box releases itself when it closes.
    static frmAbout* open(QWidget* mainWindow);

    // Escape does what OK does.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmAbout(QWidget* mainWindow);
    // OK: brings the main window to the front, closes and releases the box, enables the window.
    void finish();

    QWidget* mainWindow_;
    QLabel* lblTitle;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* cmdOK;
    bool finishing_ = false;
};
