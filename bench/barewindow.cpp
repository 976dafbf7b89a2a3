// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does before its first window is on screen: one empty main
// window, closed once it has been painted, as the desktop program does with --benchmark-startup.
#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.show();
    return QApplication::exec();
}
