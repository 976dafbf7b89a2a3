// SPDX-License-Identifier: GPL-3.0-or-later
// SPAN TABLE in the desktop program: the dialog is prefilled from the main window, fills its grid
// with the core's table, cancels, remembers the price, exports, and puts a double-clicked cell
// into the main window.
#include "desktopsettings.h"
#include "mainwindow.h"
#include "messagetext.h"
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
#include "vibration/floorvibration.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A few entries of each list: the table of a few cells is ready in a moment.
SpanTableOptions smallCatalogue() {
    SpanTableOptions options;
    // Three, three, three, two, three and two entries: 3 × 3 × 3 × 2 × 3 × 2 = 324 combinations at
    // most. The same options go to the dialog and to the direct call of computeSpanTable() in the
    // tests below, so the two results can be compared cell by cell.
    options.catalogue = {{2, 3, 5}, {0, 1, 3}, {0, 1, 2}, {0, 9}, {2, 3, 4}, {0, 9}};
    return options;
}

QTableWidget* gridOf(const SpanTableDialog& dialog) { return control<QTableWidget>(dialog, u"Table"_s); }
QLineEdit* fieldNamed(const SpanTableDialog& dialog, const char16_t* name) {
    return control<QLineEdit>(dialog, QString::fromUtf16(name));
}

// The status line as it reads, without the marks that isolate its numbers and Latin words.
QString statusOf(const SpanTableDialog& dialog) {
    // QLabel::text() returns a copy, so the marks are taken out of that copy and the label keeps
    // its own text.
    return control<QLabel>(dialog, u"Status"_s)
        ->text()
        .remove(QChar(kLeftToRightIsolate))
        .remove(QChar(kPopDirectionalIsolate));
}

// Opens the dialog over `window` for a small table of the given axes, the walking check asked for
// when `vibration` is set, and waits for it.
SpanTableDialog* smallTable(Form1& window, const QString& spans, const QString& live, const QString& heights,
                            bool vibration = false) {
    // The dialog comes up already computing its prefilled table, so the steps below first stop
    // that run, then write the axes, and only then start again. Returns nullptr when the small
    // table has not ended within 60 seconds; callers check for that before they use the dialog.
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    // The prefilled table is stopped and the small one asked for instead.
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    fieldNamed(*dialog, u"Spans")->setText(spans);
    fieldNamed(*dialog, u"LiveLoads")->setText(live);
    fieldNamed(*dialog, u"Heights")->setText(heights);
    if (vibration)
        control<QCheckBox>(*dialog, u"Vibration"_s)->setChecked(true);
    // CANCEL has already put its own tableEnded into the spy; clearing it leaves the spy with
    // nothing but the end of the small table.
    ended.clear();
    dialog->start(smallCatalogue());
    // QSignalSpy::wait() succeeds only for a signal that arrives while it waits. The table
    // therefore has to end from the event loop, after start() has returned.
    if (!ended.wait(60000))
        return nullptr;
    return dialog;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and runs a
// slot once per row when a slot of the same name with _data exists. The slots share the folder
// dir_ and the run's settings. These are cleared only at the start, so the price stored by
// priceIsRemembered() is still there for the slots after it.
class TestSpanTableDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuEntryAndPrefill();
    void fillsTheGrid();
    void vibrationDemandedFromTheDialog();
    void vibrationNotMadeSaidAsSuch();
    void cancelStops();
    void doubleClickedCellGoesIntoMainWindow();
    void priceIsRemembered();
    void badFieldIsShown_data();
    void badFieldIsShown();
    void exports();
    void opensWithinTheScreen_data();
    void opensWithinTheScreen();
    void fitsOnALaptop();
    void refusedInputClearsTheTable();
    void editedInputMarksTheTableStale_data();
    void editedInputMarksTheTableStale();
    void captionsReadPersian();

private:
    // Removed with its contents when the test object is destroyed. The slots that write here use
    // different file names, so that one slot's output cannot satisfy or upset another's check that
    // a file does not exist.
    QTemporaryDir dir_;
};

void TestSpanTableDialog::initTestCase() {
    QVERIFY(dir_.isValid());
    // The settings are the run's own, in its private folder: never the user's, and never those of
    // another run going on beside it (Qt's test mode would share one folder between all runs).
    // Each run starts with no price remembered.
    QSettings settings(kAppTitle, kAppTitle);
    const QString privateFolder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // This has to come before clear(): a failed check returns from the slot, so settings outside
    // the private folder are never wiped. An empty variable is refused first, because the prefix
    // would then be just "/", which begins every absolute path. The added slash keeps a folder
    // ending in "run1" from matching one ending in "run10".
    QVERIFY2(!privateFolder.isEmpty() && settings.fileName().startsWith(privateFolder + u'/'),
             qPrintable(settings.fileName()));
    settings.clear();
}

void TestSpanTableDialog::menuEntryAndPrefill() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    QAction* entry = window.findChild<QAction*>(u"SPANTABLE"_s);
    QVERIFY(entry);
    QCOMPARE(entry->text(), u"SPAN &TABLE..."_s);

    // The three values are changed before the dialog is built, since it is handed the form as it
    // stands at that moment. The dialog is built directly here, with a callback that does nothing,
    // because only its fields are read.
    FormState shown = window.document().form();
    shown.text(Field::Span) = u"5.5"_s;
    shown.text(Field::LiveLoad) = u"300"_s;
    shown.text(Field::JoistHeight) = u"25"_s;
    window.document().setInputs(shown);
    SpanTableDialog dialog(
        window.document().form(), QString(), [](const FormState&) {}, prompter);
    // Each axis is built around the window's value and contains it. A span of 5.5 gives 4.5 to
    // 9.5, one metre below to four above, in steps of 0.25, which makes (9.5 - 4.5) / 0.25 + 1 =
    // 21 spans. The live load 300 and the height 25 both stand second in their lists.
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
    // Progress counts cells, not heights: the spans 3, 4 and 5 times the live loads 200 and 450
    // give 6, while counting the two heights as well would give 12.
    QCOMPARE(control<QProgressBar>(*dialog, u"Progress"_s)->value(), 6);

    // The reference table is computed directly from the window's form and the axes already spelled
    // out as numbers, so the parsing of "3:5:1" and of the lists is checked along with the
    // results.
    SpanTableRequest request{window.document().form(), {3, 4, 5}, {200, 450}, {20, 25}, std::nullopt};
    const SpanTable expected = computeSpanTable(request, smallCatalogue());
    QTableWidget* grid = gridOf(*dialog);
    QCOMPARE(grid->rowCount(), 3);
    // Rows are spans and columns are live loads. The heights have no axis of their own: the height
    // found for a cell is the second line of its text.
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->verticalHeaderItem(1)->text(), u"4 m"_s);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), u"450 kg/m²"_s);
    QColor lightest, heaviest;
    // Starting values beyond either end make the first cell set both extremes. For the same reason
    // the two tests in the loop are separate ifs and not an if with an else.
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
    // A completed table turns the buttons round: export becomes possible and there is nothing left
    // to cancel. cancelStops() checks the opposite end, where no table exists to export.
    QVERIFY(control<QPushButton>(*dialog, u"ExportCsv"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(*dialog, u"CANCEL"_s)->isEnabled());
    QCOMPARE(prompter.messages.size(), 0);
}

void TestSpanTableDialog::vibrationDemandedFromTheDialog() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    SpanTableDialog* dialog = smallTable(window, u"3.5:5.5:2"_s, u"200,450"_s, u"20,25"_s, true);
    QVERIFY(dialog);
    SpanTableRequest request{window.document().form(), {3.5, 5.5}, {200, 450}, {20, 25}, std::nullopt};
    // Set on the finished request, to match the tick that smallTable() puts in the dialog. With it
    // missing, the reference would be a table without the walking check and could hold other
    // sections.
    request.vibration = true;
    const SpanTable expected = computeSpanTable(request, smallCatalogue());
    QVERIFY(dialog->table()->vibration);
    for (qsizetype i = 0; i < expected.cells.size(); ++i) {
        // A cell may have no section, and reading through an empty optional is undefined. Both
        // sides must first agree on whether there is one; the choice is compared only where there
        // is.
        QCOMPARE(dialog->table()->cells[i].section.has_value(), expected.cells[i].section.has_value());
        if (expected.cells[i].section)
            QCOMPARE(dialog->table()->cells[i].section->choice, expected.cells[i].section->choice);
    }
}

void TestSpanTableDialog::vibrationNotMadeSaidAsSuch() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    // Accepted (above 0) and small enough to make the acceleration overflow for every section.
    FormState form = window.document().form();
    // Below the smallest normal double, about 2.2e-308, but still above 0. Dividing even 1e-10 by
    // it gives 1e310, past the largest double of about 1.8e308, so the result is infinite.
    form.vibration.damping = 1e-320;
    window.document().setInputs(form);
    window.show();
    SpanTableDialog* dialog = smallTable(window, u"3:4:0.5"_s, u"200,300"_s, u"20,22.5"_s, true);
    QVERIFY(dialog);
    QVERIFY(dialog->table());
    // The run itself still ends with a table; it is the cells that are all empty. vibrationNotMade
    // then tells which estimate could not be made, and the status line takes its second sentence
    // from that value.
    QVERIFY(!dialog->table()->anySection());
    QCOMPARE(dialog->table()->vibrationNotMade, std::optional(VibrationValue::Acceleration));
    // The estimate is named as the reason, not the member lists.
    const QString status = statusOf(*dialog);
    QCOMPARE(status.split(u'\n'),
             QStringList({u"در هيچ خانه اي مقطعي نيست: براي مقاطعي که همه کنترلهاي آيين نامه را مي گذرانند، برآورد "
                          u"ارتعاش کف ممکن نشد."_s,
                          estimateNotMadeMessage(VibrationValue::Acceleration)}));
    QVERIFY(!status.contains(u"فهرست اعضا"_s));
    dialog->close();
}

void TestSpanTableDialog::cancelStops() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    const FormState before = window.document().form();
    // The prefilled table over the whole catalogue: far more than the moment before CANCEL.
    SpanTableDialog* dialog = openSpanTableDialog(window);
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    // Confirms that the run is still going when the button is pressed; without this, a table that
    // had already ended would leave CANCEL with nothing to stop.
    QVERIFY(dialog->computing());
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    // Checked with no wait after the click: CANCEL has to emit tableEnded before the click
    // returns, and just once. The signal's first argument carries the status.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().value<SizingStatus>(), SizingStatus::Cancelled);
    QVERIFY(!dialog->computing());
    // The cells worked out before the stop are not kept as a partial table, which is why export
    // stays off while COMPUTE is available again.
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
    // Copied rather than held by reference, because the double-click below closes the dialog and
    // the checks after it still need the cell. Row 2 and column 1 are the third span, 4.5, and the
    // second live load, 400.
    const SpanTableCell cell = dialog->table()->cell(2, 1);
    QVERIFY(cell.section);
    QTableWidget* grid = gridOf(*dialog);
    QWidget* viewport = grid->viewport();
    // visualItemRect() answers in the viewport's coordinates, so the mouse events have to be sent
    // to the viewport and not to the grid.
    const QRect rect = grid->visualItemRect(grid->item(2, 1));
    // An ordinary click goes first, as a real double-click begins with one press and release.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rect.center());

    QCOMPARE(fieldOf(window, Field::Span)->text(), u"4.5"_s);
    QCOMPARE(fieldOf(window, Field::LiveLoad)->text(), u"400."_s);
    // Either height may win the search for this cell, so the expected text follows the table's
    // answer. A whole number is written into the field with a bare point, "25.", while the
    // untouched fields below keep their old spelling, such as "70".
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
    // RUN reports a section that does not answer by a message, so an empty list means that the
    // design passed.
    QCOMPARE(prompter.messages.size(), 0);
}

void TestSpanTableDialog::priceIsRemembered() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QTest::mouseClick(control<QPushButton>(*dialog, u"CANCEL"_s), Qt::LeftButton);
    // From 4 to 4 gives a single span, and with one height the table stays small. The live loads
    // keep their prefilled list, so there are still several columns; the checks below read the
    // first cell.
    fieldNamed(*dialog, u"Spans")->setText(u"4:4:1"_s);
    fieldNamed(*dialog, u"Heights")->setText(u"22.5"_s);
    fieldNamed(*dialog, u"Price")->setText(u"0.92"_s);
    QSignalSpy ended(dialog, &SpanTableDialog::tableEnded);
    QVERIFY(dialog->start(smallCatalogue()));
    QVERIFY(ended.wait(60000));
    QCOMPARE(desktopsettings::steelPrice(), std::optional<double>(0.92));
    const SpanTableCell& cell = dialog->table()->cells.first();
    // The cost is the weight times the price: 22.10 kg/m² at 0.92 would cost 20.33 per m². The
    // tolerance allows for rounding in the last digits of the double.
    QVERIFY(qAbs(*cell.costPerArea - cell.weightPerArea * 0.92) < 1e-9);
    QVERIFY(gridOf(*dialog)->item(0, 0)->text().contains(QString::number(*cell.costPerArea, 'f', 2)));
    dialog->close();

    SpanTableDialog next(
        window.document().form(), QString(), [](const FormState&) {}, prompter);
    QCOMPARE(fieldNamed(next, u"Price")->text(), u"0.92"_s);
}

void TestSpanTableDialog::badFieldIsShown_data() {
    // The field is named by its caption and the reason is worded in Persian, with the command
    // line's FROM:TO:STEP, numbers and units in their Latin letters.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    const QString spans = u"دهانه ها بر حسب متر (FROM:TO:STEP): "_s;
    const QString live = u"بارهاي زنده بر حسب kg/m²: "_s;
    QTest::newRow("TO below FROM") << u"Spans"_s << u"5:3:0.5"_s
                                   << spans + u"مقدار TO برابر 3 از مقدار FROM برابر 5 کوچکتر است";
    QTest::newRow("STEP not positive") << u"Spans"_s << u"3:5:0"_s
                                       << spans + u"مقدار STEP بايد يک عدد مثبت بر حسب متر باشد";
    // (11 - 1) / 0.01 + 1 = 1001 spans, one more than the limit, as both ends count.
    QTest::newRow("too many spans") << u"Spans"_s << u"1:11:0.01"_s
                                    << spans + u"اين بازه 1001 دهانه ميدهد؛ حداکثر 1000";
    QTest::newRow("live load not positive")
        << u"LiveLoads"_s << u"200,-1"_s << live + u"-1 پس از گرد شدن تا 0.1 يک عدد مثبت بر حسب kg/m² نيست";
    QTest::newRow("live load not a number")
        << u"LiveLoads"_s << u"200,x"_s
        << live + u"\"x\" يک عدد نيست: عددهايي بر حسب kg/m² لازم است که با ويرگول از هم جدا شوند (مثلا 200,300,400)";
    QTest::newRow("price not positive") << u"Price"_s << u"-3"_s
                                        << u"قيمت هر کيلوگرم فولاد: بايد عددي مثبت و حداکثر 1e+12 باشد، نه \"-3\""_s;
    // Here each field is valid alone and only the product is too large: the 501 spans that the
    // test sets beforehand, times 10 live loads, times 1 height, make 5010 searches.
    QTest::newRow("too many searches") << u"LiveLoads"_s << u"100,200,300,400,500,600,700,800,900,1000"_s
                                       << u"اندازه جدول: اين جدول 5010 جستجوي مقطع ميخواهد؛ حداکثر 5000"_s;
}

void TestSpanTableDialog::badFieldIsShown() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, status);
    RecordingPrompter prompter;
    Form1 window(prompter);
    // QFAIL returns only from the lambda, but it still marks the test as failed, so any call of
    // the callback is caught.
    SpanTableDialog dialog(
        window.document().form(), QString(), [](const FormState&) { QFAIL("nothing to apply"); }, prompter);
    // Valid values go in first and the row's text then replaces one of them, so a refusal can come
    // only from that field. 3:8:0.01 is 501 spans, which with two live loads and one height makes
    // 1002 searches, within both limits, while ten live loads exceed the second.
    fieldNamed(dialog, u"Spans")->setText(u"3:8:0.01"_s);
    fieldNamed(dialog, u"LiveLoads")->setText(u"200,300"_s);
    fieldNamed(dialog, u"Heights")->setText(u"20"_s);
    control<QLineEdit>(dialog, field)->setText(text);
    QVERIFY(!dialog.start(smallCatalogue()));
    QVERIFY(!dialog.computing());
    QCOMPARE(statusOf(dialog), status);
}

void TestSpanTableDialog::exports() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = smallTable(window, u"3:4:0.5"_s, u"200,300"_s, u"20,25"_s);
    QVERIFY(dialog);
    const QString csv = dir_.filePath(u"table.csv"_s);
    QVERIFY(dialog->exportCsv(csv));
    // The file must hold exactly the bytes that the exporter makes from the table the dialog
    // shows.
    QCOMPARE(contentsOf(csv), spantableexport::csv(*dialog->table()));

    const QString pdf = dir_.filePath(u"table.pdf"_s);
    QVERIFY(dialog->exportPdf(pdf));
    QVERIFY(contentsOf(pdf).startsWith("%PDF-"));
    QCOMPARE(prompter.messages.size(), 0);
    // A folder cannot be written over: a message, and nothing else changes.
    QVERIFY(!dialog->exportPdf(dir_.path()));
    QCOMPARE(prompter.messages.size(), 1);
    // Placed after the checks that need no outside tool, so those have run even where the PDF's
    // text cannot be read.
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    const QString text = *pdfText(pdf);
    QVERIFY(text.contains(u"SPAN TABLE"_s));
    // The second span and second live load: 3.5 m, looked for below, and 300 kg/m².
    const SpanTableCell& cell = dialog->table()->cell(1, 1);
    QVERIFY(text.contains(QString::number(cell.weightPerArea, 'f', 2) + u" kg/m²"));
    QVERIFY(text.contains(u"3.5"_s));
    // One page within margins of 15 mm, with its footer: the date and "صفحه 1 از 1".
    const QList<PdfPageBoxes> pages = pdfWordBoxes(pdf);
    QCOMPARE(pages.size(), 1);
    // A4, as every PDF the program writes.
    QVERIFY(qAbs(pages.first().size.width() - 595.28) < 0.5 && qAbs(pages.first().size.height() - 841.89) < 0.5);
    const QString tooNear = wordWithinEdge(pages, 15);
    QVERIFY2(tooNear.isEmpty(), qPrintable(tooNear));
    QStringList lines = pdfText(pdf, 1, 1, true)->split(u'\n');
    // Leaves nothing but the footer lines, so the count after it proves that the page has exactly
    // one.
    lines.removeIf([](const QString& line) { return !isPageFooter(line); });
    QCOMPARE(lines.size(), 1);
    QVERIFY(holdsWordsOf(lines.first(), u"PLANOX صفحه 1 از 1 "_s + QDate::currentDate().toString(Qt::ISODate)));
}

void TestSpanTableDialog::opensWithinTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("expected");
    // The preferred size is 960 × 680, with 16 × 64 of frame and panel room around it.
    QTest::newRow("1366×768") << QRect(0, 0, 1366, 768) << QSize(960, 680);
    // The height gives way and the width does not: 720 - 64 = 656, while 1280 - 16 = 1264 is more
    // than the 960 wanted.
    QTest::newRow("1280×720") << QRect(0, 0, 1280, 720) << QSize(960, 656);
    // The room comes from the available rectangle, not the whole screen: the panel takes 28 of the
    // 720, and 692 - 64 = 628.
    QTest::newRow("1280×720 under a panel") << QRect(0, 28, 1280, 692) << QSize(960, 628);
    QTest::newRow("1024×600") << QRect(0, 0, 1024, 600) << QSize(960, 536);
    QTest::newRow("1920×1080") << QRect(0, 0, 1920, 1080) << QSize(960, 680);
}

void TestSpanTableDialog::opensWithinTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QSize, expected);
    const QSize minimum(400, 300);
    // sizeFor() is static and works from its arguments alone, so screens of any size can be tried
    // without having one. The minimum of 400 × 300 is below each expected size and does not come
    // into play in these rows.
    const QSize size =
        SpanTableDialog::sizeFor(SpanTableDialog::kPreferredSize, minimum, available, SpanTableDialog::kFrameRoom);
    QCOMPARE(size, expected);
    QVERIFY((size + SpanTableDialog::kFrameRoom).height() <= available.height());
}

void TestSpanTableDialog::fitsOnALaptop() {
    // At 1366 × 768 the whole dialog is on the screen, its buttons inside it; the grid scrolls.
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    // The test means something only on a screen of this size, so it fails here if the platform was
    // started with another.
    QCOMPARE(window.screen()->size(), QSize(1366, 768));
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QRect screen = window.screen()->availableGeometry();
    // With room for the title bar a window manager puts above it.
    const QSize framed = dialog->frameGeometry().size() + SpanTableDialog::kFrameRoom;
    QVERIFY2(framed.height() <= screen.height(), qPrintable(QString::number(dialog->height())));
    QVERIFY2(framed.width() <= screen.width(), qPrintable(QString::number(dialog->width())));
    for (const char16_t* name : {u"COMPUTE", u"CANCEL", u"ExportCsv", u"ExportPdf", u"CLOSE"}) {
        const QPushButton* b = control<QPushButton>(*dialog, QString::fromUtf16(name));
        // A button's own position is relative to its parent widget, which need not be the dialog;
        // mapTo() turns its top left corner into the dialog's coordinates before the rectangles
        // are compared.
        const QRect inDialog(b->mapTo(dialog, QPoint()), b->size());
        QVERIFY2(dialog->rect().contains(inDialog), qPrintable(QString::fromUtf16(name)));
    }
    dialog->close();
}

void TestSpanTableDialog::refusedInputClearsTheTable() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = smallTable(window, u"3:4:0.5"_s, u"200,300"_s, u"20,25"_s);
    QVERIFY(dialog);
    QVERIFY(dialog->table());
    // The STEP is missing, so start() refuses the text. The refusal comes after a good table was
    // shown, which is the case that could leave old results under new input.
    fieldNamed(*dialog, u"Spans")->setText(u"3:8"_s);
    QVERIFY(!dialog->start(smallCatalogue()));
    // The old table does not answer "3:8": it is gone, and nothing is exported.
    QVERIFY(!dialog->table());
    QCOMPARE(gridOf(*dialog)->rowCount(), 0);
    QVERIFY(!control<QPushButton>(*dialog, u"ExportCsv"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(*dialog, u"ExportPdf"_s)->isEnabled());
    const QString csv = dir_.filePath(u"refused.csv"_s);
    // Called directly and not through the disabled button, so the method's own refusal is tested:
    // it returns false and creates no file.
    QVERIFY(!dialog->exportCsv(csv));
    QVERIFY(!QFileInfo::exists(csv));
    QVERIFY(statusOf(*dialog).startsWith(u"دهانه ها بر حسب متر (FROM:TO:STEP): "_s));
    dialog->close();
}

void TestSpanTableDialog::editedInputMarksTheTableStale_data() {
    QTest::addColumn<QString>("field"); // empty: the vibration tick
    QTest::newRow("spans") << u"Spans"_s;
    QTest::newRow("live loads") << u"LiveLoads"_s;
    QTest::newRow("heights") << u"Heights"_s;
    QTest::newRow("price") << u"Price"_s;
    QTest::newRow("vibration") << QString();
}

void TestSpanTableDialog::editedInputMarksTheTableStale() {
    QFETCH(QString, field);
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = smallTable(window, u"3:4:0.5"_s, u"200,300"_s, u"20,25"_s);
    QVERIFY(dialog);
    // Export has to be possible first, or the disabled buttons below would prove nothing about the
    // edit.
    QVERIFY(control<QPushButton>(*dialog, u"ExportCsv"_s)->isEnabled());
    if (field.isEmpty())
        control<QCheckBox>(*dialog, u"Vibration"_s)->click();
    else
        QTest::keyClick(control<QLineEdit>(*dialog, field), Qt::Key_0);
    // The key goes in as typing does, at the end of the text. "3:4:0.5" becomes "3:4:0.50", the
    // same spans as before, and the table still counts as stale: it is the edit that matters, not
    // whether the value changed.
    QVERIFY(!control<QPushButton>(*dialog, u"ExportCsv"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(*dialog, u"ExportPdf"_s)->isEnabled());
    const QString csv = dir_.filePath(u"stale.csv"_s);
    QVERIFY(!dialog->exportCsv(csv));
    QVERIFY(!QFileInfo::exists(csv));
    // A double-click on the stale grid puts nothing into the window.
    const FormState before = window.document().form();
    QTableWidget* grid = gridOf(*dialog);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    // The whole form is compared, so a change to any of its inputs would show, not just to the
    // span, load and height.
    QCOMPARE(window.document().form(), before);
    dialog->close();
}

void TestSpanTableDialog::captionsReadPersian() {
    // The dialog's own words are Persian; the window title keeps its menu entry's name, and units
    // and the command line's FROM:TO:STEP keep their Latin letters inside the Persian captions.
    RecordingPrompter prompter;
    Form1 window(prompter);
    SpanTableDialog* dialog = openSpanTableDialog(window, smallCatalogue());
    QCOMPARE(dialog->windowTitle(), u"SPAN TABLE"_s);
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    // Texts that fail are gathered instead of stopping at the first, so one failure names them
    // all. Buttons and labels with no text are passed over, as a table's corner button has none.
    QStringList english;
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty() && !readsPersian(b->text()))
            english << b->text();
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty() && !readsPersian(label->text()))
            english << label->text();
    // Checked again by name and without the test for an empty text, so the status line is not
    // passed over as other empty labels are.
    if (!readsPersian(control<QLabel>(*dialog, u"Status"_s)->text()))
        english << control<QLabel>(*dialog, u"Status"_s)->text();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u" | ")));
    dialog->close();
}

// The class with Q_OBJECT is defined in a .cpp, so the code that moc generates for it is included
// after the class, at the end.
PLANOX_GUI_TEST_MAIN(TestSpanTableDialog)
#include "tst_spantabledialog.moc"
