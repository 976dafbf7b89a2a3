// SPDX-License-Identifier: GPL-3.0-or-later
// The check that fails a test of the windows on Qt's own warnings: this program runs itself as a
// child, one warning-making test function at a time, and reads how the child ended.
#include "support/clirun.h"
#include "support/qtwarnings.h"

#include <QLoggingCategory>
#include <QWidget>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(programCategory, "planox.selftest")

const char kChild[] = "PLANOX_QTWARNINGS_CHILD";

// Only the variable's presence counts, not its value.
bool asChild() { return qEnvironmentVariableIsSet(kChild); }

// The function name as sole argument makes Qt Test run just that function, and the variable set
// here makes asChild() true in the new process.
CliResult runChild(const QString& function) {
    CliRun run;
    run.program = QCoreApplication::applicationFilePath();
    run.arguments = {function};
    run.environment = {{QString::fromLatin1(kChild), u"1"_s}};
    run.timeoutMs = 60000;
    return runCli(run);
}

} // namespace

class TestQtWarnings : public QObject {
    Q_OBJECT
private slots:
    void endings_data();
    void endings();

    // Run only as the child.
    void titleWithoutPlaceholder();
    void windowRaisedOffscreen();
    void warningOnAnotherThread();
    void warningOfTheProgramsOwnCategory();
};

// Qt Test exits with the number of failed functions, so 1 means a single failure and 0 means none.
// An empty "said" leaves the output unchecked.
void TestQtWarnings::endings_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("a warning of Qt's fails the test function")
        << u"titleWithoutPlaceholder"_s << 1 << u"Qt warned: QWidget::setWindowModified"_s;
    QTest::newRow("a permitted warning passes") << u"windowRaisedOffscreen"_s << 0 << QString();
    QTest::newRow("a warning on another thread fails the run")
        << u"warningOnAnotherThread"_s << 1 << u"warning(s) of Qt's outside a test function or on another thread"_s;
    QTest::newRow("the program's own category is not Qt's") << u"warningOfTheProgramsOwnCategory"_s << 0 << QString();
}

void TestQtWarnings::endings() {
    // Without this skip, a child that reached this function would start children of its own.
    if (asChild())
        QSKIP("the child runs the functions that make warnings");
    QFETCH(QString, function);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const CliResult result = runChild(function);
    // Checked first, since the exit code of a crashed process says nothing about the tests.
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, exitCode);
    const QString output = QString::fromUtf8(result.out) + result.err;
    if (!said.isEmpty())
        QVERIFY2(output.contains(said), qPrintable(output));
}

void TestQtWarnings::titleWithoutPlaceholder() {
    // A skip is no failure, so an ordinary run of the whole program passes over the functions
    // meant for the child.
    if (!asChild())
        QSKIP("run as the child only");
    QWidget window;
    window.setWindowTitle(u"no placeholder"_s);
    window.show();
    // Qt warns here because the title lacks the "[*]" mark. The window must be shown first:
    // without a platform window the call returns silently.
    window.setWindowModified(true);
}

void TestQtWarnings::windowRaisedOffscreen() {
    if (!asChild())
        QSKIP("run as the child only");
    QWidget window;
    window.show();
    window.raise();
}

void TestQtWarnings::warningOnAnotherThread() {
    if (!asChild())
        QSKIP("run as the child only");
    std::thread worker([] { qWarning("a warning from beside the test"); });
    // Joining keeps the warning within this function's run, though off its thread; destroying a
    // thread still joinable would terminate the program.
    worker.join();
}

void TestQtWarnings::warningOfTheProgramsOwnCategory() {
    if (!asChild())
        QSKIP("run as the child only");
    // Unlike the plain qWarning() above, which goes to the default category, this one carries a
    // category of its own.
    qCWarning(programCategory, "the program's own warning");
}

PLANOX_GUI_TEST_MAIN(TestQtWarnings)
#include "tst_qtwarnings.moc"
