// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawniconstyle.h"
#include "fonts.h"
#include "mainwindow.h"
#include "paintthreads.h"
#include "qtprompter.h"
#include "qttranslation.h"
#include "quitafterfirstpaint.h"
#include "startoptions.h"

#include "files/standardstreams.h"
#include "model/application.h"
#include "model/version.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // Read before the application object exists, which would need a display: help, the version
    // and a usage error are answered without one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = readStartOptions(arguments);
    if (options.answer != StartOptions::Answer::OpenWindow)
        return answerWithoutWindow(options);
    if (const QString ignored = ignoredProjectsMessage(options); !ignored.isEmpty())
        standardstreams::writeErr(ignored.toUtf8());

    QApplication app(argc, argv);
    limitPaintingThreads();
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(programVersion());
    QApplication::setStyle(new DrawnIconStyle);
    QApplication::setFont(persianFont(9.5));
    // Without Qt's Persian the standard buttons read English; the program still works.
    qttranslation::installPersian(app);

    QtPrompter prompter;
    Form1 window(prompter);
    // Timed start-up ends with the joist drawing painted, the last of the window's first frame, so
    // that no work of that frame is left out of the count.
    if (options.quitAfterFirstPaint)
        window.findChild<QWidget*>(u"Picture1"_s)->installEventFilter(new QuitAfterFirstPaint(&window));
    window.show();
    // planox PROJECT.plx opens the project, once the window is there to show its messages over.
    // A floor (.plxf) opens in its FLOOR window beside it.
    if (!options.projects.isEmpty())
        QTimer::singleShot(0, &window, [&window, path = options.projects.first()] {
            if (QFileInfo(path).suffix() == u"plxf"_s)
                window.openFloorFile(path);
            else
                window.openProjectFile(path);
        });
    return QApplication::exec();
}
