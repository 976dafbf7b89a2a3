#include "fonts.h"
#include "mainwindow.h"
#include "qtprompter.h"
#include "quitafterfirstpaint.h"

#include "model/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    QApplication::setFont(persianFont(9.5));

    QtPrompter prompter;
    Form1 window(prompter);
    if (QCoreApplication::arguments().contains(u"--benchmark-startup"_qs))
        window.installEventFilter(new QuitAfterFirstPaint(&window));
    window.show();
    return app.exec();
}
