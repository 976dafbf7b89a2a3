// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Persian: the standard buttons of the message boxes read Persian once Qt's
// translation is installed, while the program's own English captions stay as they are written.
#include "mainwindowdriver.h"
#include "qttranslation.h"

#include "support/qtwarnings.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace Qt::StringLiterals;

class TestQtTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void standardButtons_data();
    void standardButtons();
    void ownCaptionsStayAsWritten();
    void applicationStaysLeftToRight();
};

void TestQtTranslation::initTestCase() {
    QVERIFY2(qttranslation::installPersian(*QCoreApplication::instance()), qPrintable(qttranslation::persianFile()));
}

void TestQtTranslation::standardButtons_data() {
    QTest::addColumn<QMessageBox::StandardButton>("which");
    QTest::newRow("Save") << QMessageBox::Save;
    QTest::newRow("Discard") << QMessageBox::Discard;
    QTest::newRow("Cancel") << QMessageBox::Cancel;
    QTest::newRow("Yes") << QMessageBox::Yes;
    QTest::newRow("No") << QMessageBox::No;
    QTest::newRow("OK") << QMessageBox::Ok;
}

void TestQtTranslation::standardButtons() {
    QFETCH(QMessageBox::StandardButton, which);
    QMessageBox box(QMessageBox::Question, u"PLANOX"_s, u"؟"_s, which);
    const QString text = box.button(which)->text();
    QVERIFY2(readsPersian(text), qPrintable(text));
}

void TestQtTranslation::ownCaptionsStayAsWritten() {
    MainWindowDriver d;
    QStringList menu;
    for (const QAction* entry : d.window.menuBar()->actions().first()->menu()->actions())
        if (!entry->isSeparator())
            menu << entry->text();
    QCOMPARE(menu,
             (QStringList{u"&NEW"_s, u"&SAVE"_s, u"S&AVE AS..."_s, u"&OPEN"_s, u"NEW &FLOOR"_s, u"OPEN F&LOOR..."_s,
                          u"&PRINT TABLES"_s, u"EXPORT &DXF..."_s, u"&RECENT PROJECTS"_s, u"&EXIT"_s}));
    Form3* print = printDialogOf(d.window);
    QCOMPARE(button(*print, "OK")->text(), u"OK"_s);
    QCOMPARE(button(*print, "CANCEL")->text(), u"CANCEL"_s);
}

void TestQtTranslation::applicationStaysLeftToRight() {
    // Qt's Persian would turn the application right to left, and every caption drawn in its
    // direction with it ("PRINT TO TEXT FILE:" as ":PRINT TO TEXT FILE", "4 m" as "m 4"); each
    // window names its own direction instead.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    MainWindowDriver d;
    QCOMPARE(d.window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(printDialogOf(d.window)->layoutDirection(), Qt::RightToLeft);
}

PLANOX_GUI_TEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
