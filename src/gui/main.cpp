// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "mainwindow.h"
#include "qtprompter.h"
#include "quitafterfirstpaint.h"

#include "model/application.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setFont(persianFont(9.5));

    QtPrompter prompter;
    Form1 window(prompter);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.removeAll(u"--benchmark-startup"_s) > 0)
        window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.show();
    // planox PROJECT.plx opens the project, once the window is there to show its messages over.
    if (!arguments.isEmpty())
        QTimer::singleShot(0, &window, [&window, path = arguments.first()] { window.openProjectFile(path); });
    return app.exec();
}
