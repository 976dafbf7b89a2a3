// SPDX-License-Identifier: GPL-3.0-or-later
// SPAN TABLE in the desktop program: the dialog is prefilled from the main window, fills its grid
// with the core's table, cancels, remembers the price, exports, and puts a double-clicked cell
// into the main window.
#include "desktopsettings.h"
#include "mainwindow.h"
#include "spantabledialog.h"
#include "toolsmenu.h"
#include "windowcontrols.h"

#include "model/application.h"
#include "support/pdftext.h"
#include "support/qtwarnings.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"
#include "tables/spantable.h"
#include "tables/spantableexport.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A few entries of each list: the table of a few cells is ready in a moment.
SpanTableOptions smallCatalogue() {
    SpanTableOptions options;
    options.catalogue = {{2, 3, 5}, {0, 1, 3}, {0, 1, 2}, {0, 9}, {2, 3, 4}, {0, 9}};
    return options;
}

QTableWidget* gridOf(const SpanTableDialog& dialog) { return control<QTableWidget>(dialog, u"Table"_s); }
QLineEdit* fieldNamed(const SpanTableDialog& dialog, const char16_t* name) {
    return control<QLineEdit>(dialog, QString::fromUtf16(name));
}

// Opens the dialog over `window` for a small table of the given axes and waits for it.
SpanTableDialog* smallTable(Form1& window, const QString& spans, const QString& live, const QString& heights) {
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    // The prefilled table is stopped and the small one asked for instead.
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    fieldNamed(*dialog, u"Spans")->setText(spans);
    fieldNamed(*dialog, u"LiveLoads")->setText(live);
    fieldNamed(*dialog, u"Heights")->setText(heights);
    ended.clear();
    dialog->start(smallCatalogue());
    if (!ended.wait(60000))
        return nullptr;
    return dialog;
}

} // namespace

class TestSpanTableDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuEntryAndPrefill();
    void fillsTheGrid();
    void vibrationDemandedFromTheDialog();
    void cancelStops();
    void doubleClickedCellGoesIntoMainWindow();
    void priceIsRemembered();
    void badFieldIsShown();
    void exports();

private:
    QTemporaryDir dir_;
};

void TestSpanTableDialog::initTestCase() {
    // The settings of the user running the tests are never touched.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    // Each run starts with no price remembered, from the test's own settings file.
    QSettings settings(kAppTitle, kAppTitle);
    QVERIFY2(settings.fileName().contains(u"/.qttest/"_s), qPrintable(settings.fileName()));
    settings.clear();
}

void TestSpanTableDialog::menuEntryAndPrefill() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    QAction* entry = window.findChild<QAction*>(u"SPANTABLE"_s);
    QVERIFY(entry);
    QCOMPARE(entry->text(), u"SPAN &TABLE..."_s);

    FormState shown = window.document().form();
    shown.text(Field::Span) = u"5.5"_s;
    shown.text(Field::LiveLoad) = u"300"_s;
    shown.text(Field::JoistHeight) = u"25"_s;
    window.document().setInputs(shown);
    SpanTableDialog dialog(
        window.document().form(), QString(), [](const FormState&) {}, prompter);
    QCOMPARE(fieldNamed(dialog, u"Spans")->text(), u"4.5:9.5:0.25"_s);
    QCOMPARE(fieldNamed(dialog, u"LiveLoads")->text(), u"250,300,350,400,500,600"_s);
    QCOMPARE(fieldNamed(dialog, u"Heights")->text(), u"22.5,25,27.5,30"_s);
}

void TestSpanTableDialog::fillsTheGrid() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    SpanTableDialog* dialog = smallTable(window, u"3:5:1"_s, u"200,450"_s, u"20,25"_s);
    QVERIFY(dialog);
    QVERIFY(dialog->table());
    QCOMPARE(dialog->table()->status, SizingStatus::Completed);
    QCOMPARE(control<QProgressBar>(*dialog, u"Progress"_s)->value(), 6);

    SpanTableRequest request{window.document().form(), {3, 4, 5}, {200, 450}, {20, 25}, std::nullopt};
    const SpanTable expected = computeSpanTable(request, smallCatalogue());
    QTableWidget* grid = gridOf(*dialog);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->verticalHeaderItem(1)->text(), u"4 m"_s);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"450 kg/m²"_s);
    QColor lightest, heaviest;
    double least = 1e9, most = 0;
    for (int s = 0; s < 3; ++s) {
        for (int l = 0; l < 2; ++l) {
            const SpanTableCell& cell = expected.cell(s, l);
            QVERIFY(cell.section);
            QCOMPARE(dialog->table()->cell(s, l).section->choice, cell.section->choice);
            const QStringList lines = grid->item(s, l)->text().split(u'\n');
            QCOMPARE(lines[0], QString::number(cell.weightPerArea, 'f', 2));
            QCOMPARE(lines[1], QString::number(cell.height) + u" cm");
            if (cell.weightPerArea < least) {
                least = cell.weightPerArea;
                lightest = grid->item(s, l)->background().color();
            }
            if (cell.weightPerArea > most) {
                most = cell.weightPerArea;
                heaviest = grid->item(s, l)->background().color();
            }
        }
    }
    // The heavier the floor's steel, the darker its cell.
    QVERIFY(heaviest.lightness() < lightest.lightness());
    QVERIFY(control<QPushButton>(*dialog, u"ExportCsv"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(*dialog, u"CANCEL"_s)->isEnabled());
    QCOMPARE(prompter.messages.size(), 0);
}

void TestSpanTableDialog::vibrationDemandedFromTheDialog() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    fieldNamed(*dialog, u"Spans")->setText(u"3.5:5.5:2"_s);
    fieldNamed(*dialog, u"LiveLoads")->setText(u"200,450"_s);
    fieldNamed(*dialog, u"Heights")->setText(u"20,25"_s);
    control<QCheckBox>(*dialog, u"Vibration"_s)->setChecked(true);
    ended.clear();
    dialog->start(smallCatalogue());
    QVERIFY(ended.wait(60000));
    SpanTableRequest request{window.document().form(), {3.5, 5.5}, {200, 450}, {20, 25}, std::nullopt};
    request.vibration = true;
    const SpanTable expected = computeSpanTable(request, smallCatalogue());
    QVERIFY(dialog->table()->vibration);
    for (qsizetype i = 0; i < expected.cells.size(); ++i) {
        QCOMPARE(dialog->table()->cells[i].section.has_value(), expected.cells[i].section.has_value());
        if (expected.cells[i].section)
            QCOMPARE(dialog->table()->cells[i].section->choice, expected.cells[i].section->choice);
    }
}

void TestSpanTableDialog::cancelStops() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    const FormState before = window.document().form();
    // The prefilled table over the whole catalogue: far more than the moment before CANCEL.
    SpanTableDialog* dialog = openSpanTableDialog(window);
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    QVERIFY(dialog->computing());
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().value<SizingStatus>(), SizingStatus::Cancelled);
    QVERIFY(!dialog->computing());
    QVERIFY(!dialog->table());
    QVERIFY(!control<QPushButton>(*dialog, u"ExportCsv"_s)->isEnabled());
    QVERIFY(control<QPushButton>(*dialog, u"COMPUTE"_s)->isEnabled());
    QVERIFY(dialog->isVisible());
    QCOMPARE(window.document().form(), before);
}

void TestSpanTableDialog::doubleClickedCellGoesIntoMainWindow() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    SpanTableDialog* dialog = smallTable(window, u"3.5:4.5:0.5"_s, u"250,400"_s, u"20,25"_s);
    QVERIFY(dialog);
    const SpanTableCell cell = dialog->table()->cell(2, 1);
    QVERIFY(cell.section);
    QTableWidget* grid = gridOf(*dialog);
    QWidget* viewport = grid->viewport();
    const QRect rect = grid->visualItemRect(grid->item(2, 1));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rect.center());

    QCOMPARE(fieldOf(window, Field::Span)->text(), u"4.5"_s);
    QCOMPARE(fieldOf(window, Field::LiveLoad)->text(), u"400."_s);
    QCOMPARE(fieldOf(window, Field::JoistHeight)->text(), cell.height == 25 ? u"25."_s : u"20."_s);
    // The floor moves with the height: 2.5 cm above the joist, as in the start-up project.
    QCOMPARE(fieldOf(window, Field::FloorThickness)->text(), cell.height == 25 ? u"27.5"_s : u"22.5"_s);
    QCOMPARE(SectionChoice::of(window.document().form()), cell.section->choice);
    // The other inputs stay as they were.
    QCOMPARE(fieldOf(window, Field::SlabThickness)->text(), u"5.0"_s);
    QCOMPARE(fieldOf(window, Field::Spacing)->text(), u"70"_s);
    QVERIFY(!dialog->isVisible());

    // The window designs the cell's joist, and it passes as the table says.
    window.runCommand();
    QCOMPARE(prompter.messages.size(), 0);
}

void TestSpanTableDialog::priceIsRemembered() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    fieldNamed(*dialog, u"Spans")->setText(u"4:4:1"_s);
    fieldNamed(*dialog, u"Heights")->setText(u"22.5"_s);
    fieldNamed(*dialog, u"Price")->setText(u"0.92"_s);
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    QVERIFY(dialog->start(smallCatalogue()));
    QVERIFY(ended.wait(60000));
    QCOMPARE(desktopsettings::steelPrice(), std::optional<double>(0.92));
    const SpanTableCell& cell = dialog->table()->cells.first();
    QVERIFY(qAbs(*cell.costPerArea - cell.weightPerArea * 0.92) < 1e-9);
    QVERIFY(gridOf(*dialog)->item(0, 0)->text().contains(QString::number(*cell.costPerArea, 'f', 2)));
    dialog->close();

    SpanTableDialog next(
        window.document().form(), QString(), [](const FormState&) {}, prompter);
    QCOMPARE(fieldNamed(next, u"Price")->text(), u"0.92"_s);
}

void TestSpanTableDialog::badFieldIsShown() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog dialog(
        window.document().form(), QString(), [](const FormState&) { QFAIL("nothing to apply"); }, prompter);
    fieldNamed(dialog, u"Spans")->setText(u"5:3:0.5"_s);
    QVERIFY(!dialog.start(smallCatalogue()));
    QVERIFY(!dialog.computing());
    QVERIFY(control<QLabel>(dialog, u"Status"_s)->text().startsWith(u"Spans:"_s));
    fieldNamed(dialog, u"Spans")->setText(u"3:5:0.5"_s);
    fieldNamed(dialog, u"LiveLoads")->setText(u"200,-1"_s);
    QVERIFY(!dialog.start(smallCatalogue()));
    QVERIFY(control<QLabel>(dialog, u"Status"_s)->text().startsWith(u"Live loads:"_s));
}

void TestSpanTableDialog::exports() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = smallTable(window, u"3:4:0.5"_s, u"200,300"_s, u"20,25"_s);
    QVERIFY(dialog);
    const QString csv = dir_.filePath(u"table.csv"_s);
    QVERIFY(dialog->exportCsv(csv));
    QCOMPARE(contentsOf(csv), spantableexport::csv(*dialog->table()));

    const QString pdf = dir_.filePath(u"table.pdf"_s);
    QVERIFY(dialog->exportPdf(pdf));
    QVERIFY(contentsOf(pdf).startsWith("%PDF-"));
    QCOMPARE(prompter.messages.size(), 0);
    // A folder cannot be written over: a message, and nothing else changes.
    QVERIFY(!dialog->exportPdf(dir_.path()));
    QCOMPARE(prompter.messages.size(), 1);
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString text = *pdfText(pdf);
    QVERIFY(text.contains(u"SPAN TABLE"_s));
    const SpanTableCell& cell = dialog->table()->cell(1, 1);
    QVERIFY(text.contains(QString::number(cell.weightPerArea, 'f', 2) + u" kg/m²"));
    QVERIFY(text.contains(u"3.5"_s));
    // One page within margins of 15 mm, with its footer: the date and "صفحه 1 از 1".
    const QList<PdfPageBoxes> pages = pdfWordBoxes(pdf);
    QCOMPARE(pages.size(), 1);
    const QString tooNear = wordWithinEdge(pages, 15);
    QVERIFY2(tooNear.isEmpty(), qPrintable(tooNear));
    QStringList lines = pdfText(pdf, 1, 1, true)->split(u'\n');
    lines.removeIf([](const QString& line) { return !isPageFooter(line); });
    QCOMPARE(lines.size(), 1);
    QVERIFY(holdsWordsOf(lines.first(), u"PLANOX صفحه 1 از 1 "_s + QDate::currentDate().toString(Qt::ISODate)));
}

PLANOX_GUI_TEST_MAIN(TestSpanTableDialog)
#include "tst_spantabledialog.moc"
