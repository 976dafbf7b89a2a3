// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: it holds the main window disabled while it is open, OK (also Enter and Escape)
// gives it back, and every ABOUT builds a fresh box.
#include "aboutbox.h"
#include "mainwindowdriver.h"

#include "support/controls.h"
#include "support/qtwarnings.h"

#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The box the ABOUT button opened, or null.
frmAbout* openBox(MainWindowDriver& d) {
    QTest::mouseClick(d.button("Command2"), Qt::LeftButton);
    return d.window.findChild<frmAbout*>();
}

// Lets the box that closed be released, as the event loop would.
void releaseClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void showsTheProgramAndItsProject();
    void holdsTheMainWindowUntilOk_data();
    void holdsTheMainWindowUntilOk();
    void eachOpeningBuildsAFreshBox();
};

void TestAboutBox::showsTheProgramAndItsProject() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    frmAbout* box = openBox(d);
    QVERIFY(box);

    QCOMPARE(box->windowTitle(), u"About PLANOX"_s);
    QCOMPARE(control<QLabel>(*box, u"lblTitle"_s)->text(), u"PLANOX"_s);
    QCOMPARE(
        control<QLabel>(*box, u"Label2"_s)->text(),
        u"اين برنامه براي طراحي تيرچه هاي فولا دي با جان باز مطابق ضوابط نشريه شماره 151 معاونت امور فني دفتر امور فني و تدوين معيارها ميباشد. تيرچه هايي که فاصله بين گره ها در آنها بيش  از 60سانتيمتر باشد ، شامل اين برنامه نميباشد  "_s);
    QCOMPARE(control<QPushButton>(*box, u"cmdOK"_s)->text(), u"OK"_s);
    QVERIFY(control<QPushButton>(*box, u"cmdOK"_s)->isDefault());

    // A fixed frame without minimize, maximize or close box.
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));

    // The author, contact and rights labels credit the project.
    for (const char* name : {"Label3", "Label4", "Label5"}) {
        const QLabel* label = box->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(label, name);
        QVERIFY2(label->text().contains(u"PLANOX project"_s), qPrintable(label->text()));
    }
}

void TestAboutBox::holdsTheMainWindowUntilOk_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << u"Escape"_s;
    QTest::newRow("Enter") << u"Enter"_s;
    QTest::newRow("click on OK") << u"click"_s;
}

void TestAboutBox::holdsTheMainWindowUntilOk() {
    QFETCH(QString, how);
    MainWindowDriver d;
    QVERIFY(d.ready());
    QPointer<frmAbout> box = openBox(d);
    QVERIFY(box);
    const QString span = d.field(Field::Span)->text();
    QVERIFY(box->isVisible());
    QVERIFY(box->isEnabled());
    QVERIFY(!d.window.isEnabled());

    // The main window takes no input meanwhile, neither typing nor its menu's shortcuts.
    QTest::keyClicks(d.field(Field::Span), u"9"_s);
    QCOMPARE(d.field(Field::Span)->text(), span);
    QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(d.prompter.questions.size(), 0);

    if (how == u"Escape")
        QTest::keyClick(box, Qt::Key_Escape);
    else if (how == u"Enter")
        QTest::keyClick(box, Qt::Key_Return);
    else
        QTest::mouseClick(control<QPushButton>(*box, u"cmdOK"_s), Qt::LeftButton);

    QVERIFY(!box || !box->isVisible());
    QVERIFY(d.window.isEnabled());
    releaseClosed();
    QVERIFY(!box);
    QCOMPARE(d.prompter.texts(), QStringList());
    QVERIFY(d.button("Command3")->isEnabled());
}

void TestAboutBox::eachOpeningBuildsAFreshBox() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    QPointer<frmAbout> first = openBox(d);
    QVERIFY(first);
    QTest::keyClick(first, Qt::Key_Escape);
    releaseClosed();
    QVERIFY(!first);

    QPointer<frmAbout> second = openBox(d);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(d.window.findChildren<frmAbout*>().size(), 1);
    QVERIFY(!d.window.isEnabled());
    QTest::keyClick(second, Qt::Key_Escape);
    QVERIFY(d.window.isEnabled());
}

PLANOX_GUI_TEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
