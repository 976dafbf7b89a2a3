// SPDX-License-Identifier: GPL-3.0-or-later
// PRINT TABLES where the print module is missing: this test's program stands in a folder without
// it. The engineer is told, nothing is painted, and the dialog comes back.
#include "dialogsession.h"
#include "windowcontrols.h"

#include "support/qtwarnings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrintWithoutModule : public QObject {
    Q_OBJECT
private slots:
    void missingModuleIsSaid();
};

void TestPrintWithoutModule::missingModuleIsSaid() {
    DialogSession session;
    QVERIFY(session.ready());
    Form3& dialog = session.print();
    int printerCalls = 0;
    dialog.choosePrinter = [&printerCalls](QPrinter&, QWidget*) {
        ++printerCalls;
        return true;
    };
    QSignalSpy printed(&dialog, &Form3::printed);
    QVERIFY(session.window->printTablesCommand());
    button(dialog, "Command1")->click();
    button(dialog, "OK")->click();

    QCOMPARE(printerCalls, 0);
    QCOMPARE(printed.count(), 1);
    QCOMPARE(printed.first().first().toBool(), false);
    QCOMPARE(session.prompter.messages.size(), 1);
    const QString message = session.prompter.messages.first().text;
    QVERIFY2(message.startsWith(u"بخش چاپ برنامه بار نشد\n"_s), qPrintable(message));
    QVERIFY2(message.contains(u"planox_print.so"_s), qPrintable(message));
    QVERIFY(dialog.isVisible());
}

PLANOX_GUI_TEST_MAIN(TestPrintWithoutModule)
#include "tst_printwithoutmodule.moc"
