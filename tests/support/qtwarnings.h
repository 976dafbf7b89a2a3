// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A test of the windows fails on any warning that Qt itself writes, unless the warning is one
// of the few listed below, each with the reason it says nothing about the program. Qt writes
// such warnings when the program uses it wrongly (a title without its placeholder, a painter
// that cannot begin, a layout set twice); a user would see them on standard error.
//
// PLANOX_GUI_TEST_MAIN(TestClass) stands for QTEST_MAIN in every test of the windows. The check
// sits in front of Qt Test's own handler, which still prints every message; Qt Test's
// ignoreMessage() does not reach it, so a warning a test makes on purpose belongs in the list,
// named with its test function.

#include <QApplication>
#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace qtwarnings {

// A warning that is let through: its text, and the test function it belongs to (any when null).
struct Permitted {
    const char* message;
    const char* testFunction;
};

inline constexpr Permitted kPermitted[] = {
    // The offscreen platform the tests run on has no window manager: windows cannot be raised,
    // size hints have nowhere to go and a popup cannot grab the keyboard. On a desktop these
    // calls do their work and print nothing.
    {"This plugin does not support raise()", nullptr},
    {"This plugin does not support propagateSizeHints()", nullptr},
    {"This plugin does not support grabbing the keyboard", nullptr},
    // The test makes the print job fail on purpose; Qt's painter says so as it refuses to begin,
    // and the program's own message follows.
    {"QPainter::begin(): Returned false", "failedPrintJobIsReported"},
    // Qt Test's own: the test presses the main window's shortcuts in the About box to show that
    // they do nothing there, and no widget takes them.
    {"Keyboard event not accepted by receiving widget", "holdsTheMainWindowUntilOk"},
};

// Messages of Qt's own categories: its uncategorised warnings and the "qt." family.
inline bool fromQt(const char* category) {
    return category == nullptr || std::strcmp(category, "default") == 0 || std::strncmp(category, "qt.", 3) == 0;
}

inline bool permitted(const QString& message) {
    const char* function = QTest::currentTestFunction();
    for (const Permitted& entry : kPermitted)
        if (message == QLatin1String(entry.message) &&
            (entry.testFunction == nullptr || (function && std::strcmp(function, entry.testFunction) == 0)))
            return true;
    return false;
}

inline QtMessageHandler& testlibHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Warnings that could not be failed where they arose: outside a test function or on another
// thread. The run fails for them at its end.
inline std::atomic<int>& unplacedWarnings() {
    static std::atomic<int> count{0};
    return count;
}

inline void check(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    testlibHandler()(type, context, message);
    if ((type != QtWarningMsg && type != QtCriticalMsg) || !fromQt(context.category) || permitted(message))
        return;
    const bool inTest = QTest::currentTestFunction() != nullptr && QThread::currentThread() == qApp->thread();
    if (!inTest) {
        ++unplacedWarnings();
        return;
    }
    const QByteArray failure = "Qt warned: " + message.toUtf8();
    QTest::qFail(failure.constData(), context.file ? context.file : __FILE__, context.line);
}

// QTest::qExec, with the check installed once Qt Test has installed its own handler.
inline int exec(QObject* testObject, int argc, char* argv[]) {
    QTest::qInit(testObject, argc, argv);
    testlibHandler() = qInstallMessageHandler(check);
    int failed = QTest::qRun();
    qInstallMessageHandler(testlibHandler());
    QTest::qCleanup();
    if (const int unplaced = unplacedWarnings().load(); unplaced > 0) {
        std::fprintf(stderr, "FAIL!  : %d warning(s) of Qt's outside a test function or on another thread\n", unplaced);
        failed = failed > 0 ? failed : 1;
    }
    return failed;
}

} // namespace qtwarnings

#define PLANOX_GUI_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char* argv[]) {                                                                                 \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return qtwarnings::exec(&tc, argc, argv);                                                                      \
    }
