// SPDX-License-Identifier: GPL-3.0-or-later
// SIZE JOIST in the desktop program: the search runs beside a responsive window, cancelling it
// leaves the member lists as they were, and the section chosen from the results goes into them.
// On a laptop's screen every column of the results is seen without scrolling, with the steel per
// m² of floor and, once a price is known, its cost.
#include "desktopsettings.h"
#include "mainwindow.h"
#include "sizingdialog.h"
#include "toolsmenu.h"
#include "windowcontrols.h"

#include "model/readoperations.h"
#include "sizing/sectionchoice.h"
#include "support/qtwarnings.h"
#include "support/recordingprompter.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSizingDialog : public QObject {
    Q_OBJECT
private slots:
    void toolsMenuSitsBesideFile();
    void cancelStopsSearchAndKeepsLists();
    void chosenSectionGoesIntoLists();
    void refusedInputsAreShown();
    void everyColumnIsSeenOnALaptop();
    void steelPerAreaAndItsCost();
    void buttonsReadPersian();
};

namespace {

QList<int> selectionsOf(const Form1& window) {
    QList<int> selections;
    for (int i = 0; i < kListCount; ++i)
        selections << listOf(window, static_cast<List>(i))->currentIndex();
    return selections;
}

// A few entries of each list: enough for several passing sections, searched in a moment.
SizingOptions smallSearch() {
    SizingOptions options;
    options.count = 5;
    options.catalogue.plateWidths = {1, 2, 3};
    options.catalogue.plateThicknesses = {0, 1, 2};
    options.catalogue.angles = {0, 1, 2};
    options.catalogue.topBars = {9};
    options.catalogue.diagonalBars = {2, 3, 4};
    options.catalogue.bottomBars = {3, 9};
    return options;
}

} // namespace

void TestSizingDialog::toolsMenuSitsBesideFile() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{u"&FILE"_s, u"&TOOLS"_s}));
    QVERIFY(window.findChild<QAction*>(u"SIZEJOIST"_s));
    QCOMPARE(window.findChild<QAction*>(u"SIZEJOIST"_s)->text(), u"&SIZE JOIST..."_s);
    QCOMPARE(window.findChild<QAction*>(u"EXPORTPDF"_s)->text(), u"&EXPORT PDF REPORT..."_s);
}

void TestSizingDialog::cancelStopsSearchAndKeepsLists() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    const QList<int> before = selectionsOf(window);

    // The whole catalogue: far more than the moment before CANCEL is clicked.
    SizingDialog* dialog = openSizingDialog(window);
    QSignalSpy ended(dialog, &SizingDialog::searchEnded);
    QVERIFY(dialog->searching());
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().value<SizingStatus>(), SizingStatus::Cancelled);
    QVERIFY(!dialog->searching());
    QCOMPARE(selectionsOf(window), before);
    QCOMPARE(prompter.messages.size(), 0);
}

void TestSizingDialog::chosenSectionGoesIntoLists() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    const QList<int> grades = selectionsOf(window).mid(6);
    SizingDialog* dialog = openSizingDialog(window, smallSearch());
    QSignalSpy ended(dialog, &SizingDialog::searchEnded);
    // The window keeps its events flowing while the worker searches.
    QVERIFY(ended.wait(60000));
    QCOMPARE(ended.first().first().value<SizingStatus>(), SizingStatus::Completed);
    QCOMPARE(control<QProgressBar>(*dialog, u"Progress"_s)->value(),
             control<QProgressBar>(*dialog, u"Progress"_s)->maximum());
    QVERIFY(control<QTableWidget>(*dialog, u"Results"_s)->rowCount() > 1);
    QVERIFY(control<QPushButton>(*dialog, u"UseSection"_s)->isEnabled());

    // The second row, to see that the choice follows the selection.
    const SizingResult expected = sizeJoist(window.document().form(), smallSearch());
    const SectionChoice second = expected.sections.at(1).choice;
    QCOMPARE(control<QTableWidget>(*dialog, u"Results"_s)->item(1, 1)->text(),
             QString::number(expected.sections.at(1).weight, 'f', 3));
    control<QTableWidget>(*dialog, u"Results"_s)->setCurrentCell(1, 0);
    QTest::mouseClick(control<QPushButton>(*dialog, u"UseSection"_s), Qt::LeftButton);

    QCOMPARE(SectionChoice::of(window.document().form()), second);
    QCOMPARE(selectionsOf(window).mid(6), grades);
    // The angle list loaded its section as a user's choice would.
    RecordingPrompter quiet;
    Design scratch(quiet);
    FormState form = window.document().form();
    loadAngleSection(scratch.input, form);
    QCOMPARE(window.document().design().input.angle.area, scratch.input.angle.area);
    QCOMPARE(window.document().design().input.angle.inertia, scratch.input.angle.inertia);
}

void TestSizingDialog::refusedInputsAreShown() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    FormState form = window.document().form();
    form.text(Field::Span) = u"-4"_s;
    SizingDialog dialog(form, [](const SectionChoice&) { QFAIL("nothing may be applied"); });
    QSignalSpy ended(&dialog, &SizingDialog::searchEnded);
    dialog.start(smallSearch());
    QVERIFY(ended.wait(60000));
    QCOMPARE(ended.first().first().value<SizingStatus>(), SizingStatus::InputInvalid);
    QCOMPARE(control<QTableWidget>(dialog, u"Results"_s)->rowCount(), 0);
    QVERIFY(control<QLabel>(dialog, u"Status"_s)->text().contains(u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s));
    QVERIFY(!control<QPushButton>(dialog, u"UseSection"_s)->isEnabled());
}

void TestSizingDialog::everyColumnIsSeenOnALaptop() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    QCOMPARE(window.screen()->size(), QSize(1366, 768));
    SizingDialog* dialog = openSizingDialog(window, smallSearch());
    QSignalSpy ended(dialog, &SizingDialog::searchEnded);
    QVERIFY(ended.wait(60000));
    QTest::qWait(0);
    const QTableWidget* table = control<QTableWidget>(*dialog, u"Results"_s);
    QVERIFY(table->rowCount() > 0);
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    // The governing check, the last column, holds its longest text whole.
    int longest = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        longest = std::max(longest, table->fontMetrics().horizontalAdvance(table->item(row, 11)->text()));
    QVERIFY(table->horizontalHeader()->sectionSize(11) >= longest);
    QVERIFY(dialog->frameGeometry().width() <= 1366);
}

void TestSizingDialog::steelPerAreaAndItsCost() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    FormState form = window.document().form();
    form.text(Field::Spacing) = u"50"_s;
    const SizingResult expected = sizeJoist(form, smallSearch());
    QVERIFY(!expected.sections.isEmpty());
    const double weight = expected.sections.first().weight;

    for (const bool priced : {false, true}) {
        if (priced)
            desktopsettings::setSteelPrice(1.5);
        SizingDialog dialog(form, [](const SectionChoice&) {});
        dialog.show();
        QSignalSpy ended(&dialog, &SizingDialog::searchEnded);
        dialog.start(smallSearch());
        QVERIFY(ended.wait(60000));
        const QTableWidget* table = control<QTableWidget>(dialog, u"Results"_s);
        // Half a metre between joists: two metres of joist in every m² of floor.
        QCOMPARE(table->item(0, 2)->text(), QString::number(2 * weight, 'f', 2));
        QCOMPARE(table->isColumnHidden(3), !priced);
        if (priced)
            QCOMPARE(table->item(0, 3)->text(), QString::number(3 * weight, 'f', 2));
    }
}

void TestSizingDialog::buttonsReadPersian() {
    // As the dialog's other words; the title keeps its menu entry's name.
    RecordingPrompter prompter;
    Form1 window(prompter);
    SizingDialog* dialog = openSizingDialog(window);
    QCOMPARE(dialog->windowTitle(), u"SIZE JOIST"_s);
    for (const char16_t* name : {u"UseSection", u"CANCEL"}) {
        const QString caption = control<QPushButton>(*dialog, QString::fromUtf16(name))->text();
        QVERIFY2(readsPersian(caption), qPrintable(caption));
    }
    dialog->close();
}

PLANOX_GUI_TEST_MAIN(TestSizingDialog)
#include "tst_sizingdialog.moc"
