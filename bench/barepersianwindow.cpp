// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window that shows one Persian label in the faces the desktop program uses,
// closed once it has been painted: what any Persian Qt program pays before its first window, with
// nothing of PLANOX but the choice of faces.
#include "fonts.h"
#include "quitafterfirstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setFont(persianFont(9.5));
    QMainWindow window;
    window.setLayoutDirection(Qt::RightToLeft);
    window.setCentralWidget(new QLabel(u"طول دهانه تيرچه"_s, &window));
    window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.show();
    return QApplication::exec();
}
