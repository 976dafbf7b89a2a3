#pragma once

#include <QMainWindow>

// The main window of the desktop program.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
};
