#include "ui/mainwindow.h"
#include "ui/qtprompter.h"
#include "ui/uifont.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Ends the program once the watched window has been painted for the first time, so that the time
// from start to a window on screen can be measured from outside.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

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
