// SPDX-License-Identifier: GPL-3.0-or-later
// CUT LIST and ORDER LIST in the desktop program: the project's lists in Persian tables, the order
// recomputed for other stock lengths, CSV export as the command line writes it, and printing.
#include "dialogsession.h"
#include "messagetext.h"
#include "toolsmenu.h"
#include "workshopdialog.h"

#include "support/pdftext.h"
#include "support/qtwarnings.h"
#include "workshop/workshopexport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Triggers a menu entry by object name and returns the dialog it opened, also by object name. A
// missing entry gives nullptr. Both lists use the same dialog class, so the name is what tells
// them apart.
WorkshopDialog* openFromMenu(Form1& window, const QString& action, const QString& dialog) {
    QAction* item = window.findChild<QAction*>(action);
    if (!item)
        return nullptr;
    item->trigger();
    return windowNamed<WorkshopDialog>(dialog);
}

// Text of one table cell, counted from 0. A missing table and a cell without an item both read
// "(none)", so a wrong row or column shows up as a failed comparison and not as a crash.
QString cell(const WorkshopDialog& dialog, const char* table, int row, int column) {
    const QTableWidget* grid = control<QTableWidget>(dialog, QString::fromLatin1(table));
    const QTableWidgetItem* item = grid ? grid->item(row, column) : nullptr;
    return item ? item->text() : u"(none)"_s;
}

// Types over the old text with key events, so the field reacts as it does to a user; setText would
// not emit textEdited.
void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// Every test opens its own window and works on the start-up joist, so the expected lengths and
// weights below change if that joist's default inputs change.
class TestWorkshopDialog : public QObject {
    Q_OBJECT
private slots:
    void cutListOfTheWindowsJoist();
    void orderListAndOtherStock();
    void refusedStockSetting();
    void refusedInputsOpenNoDialog();
    void exportAndPrint();
    void captionsReadPersian_data();
    void captionsReadPersian();
};

void TestWorkshopDialog::cutListOfTheWindowsJoist() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    WorkshopDialog* dialog = openFromMenu(window, u"CUTLIST"_s, u"CutListDialog"_s);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->layoutDirection(), Qt::RightToLeft);
    // The list behind the dialog is checked as well as the table, since the table could be filled
    // wrongly from a correct list.
    QCOMPARE(dialog->cutList().marks.size(), 1);
    QCOMPARE(cell(*dialog, "Table", 0, 0), u"UNTITLED"_s);
    QCOMPARE(cell(*dialog, "Table", 0, 2), u"420.0"_s);
    QCOMPARE(cell(*dialog, "Table", 0, 3), u"نبشي بالا"_s);
    QCOMPARE(cell(*dialog, "Table", 0, 4), u"L30×30×3"_s);
    QCOMPARE(cell(*dialog, "Table", 0, 8), u"5.737"_s);
    QCOMPARE(cell(*dialog, "Table", 2, 3), u"ميلگرد قطري"_s);
    QCOMPARE(cell(*dialog, "Table", 2, 6), u"804.1"_s);
    // The row after the three parts sums up the joist. Its weight follows the caption in the same
    // cell, so only the beginning is compared.
    QVERIFY(cell(*dialog, "Table", 3, 3).startsWith(u"وزن هر تيرچه: "_s));
    QCOMPARE(prompter.messages.size(), 0);
}

void TestWorkshopDialog::orderListAndOtherStock() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    WorkshopDialog* dialog = openFromMenu(window, u"ORDERLIST"_s, u"OrderListDialog"_s);
    QVERIFY(dialog);
    QCOMPARE(dialog->order().profiles.size(), 3);
    QCOMPARE(cell(*dialog, "Table", 0, 0), u"نبشي"_s);
    QCOMPARE(cell(*dialog, "Table", 0, 6), u"6.00"_s);
    QCOMPARE(cell(*dialog, "Plan", 0, 2), u"420.0"_s);
    // The rest of a 6 m bar after one 420.0 cm piece: 600.0 − 420.0 leaves 180.0, and the saw cut
    // takes 0.3 more, giving 179.7.
    QCOMPARE(cell(*dialog, "Plan", 0, 3), u"179.7"_s);

    // Plate from the coil and 4 m angles with no kerf.
    retype(control<QLineEdit>(*dialog, u"stock.plate"_s), u"0"_s);
    // This length is in metres, as in the table's 6.00, while the order keeps stock in tenths of a
    // millimetre: 4.5 m becomes 45000. With the kerf at 0 the rest of the bar is exactly 450.0 −
    // 420.0 = 30.0.
    retype(control<QLineEdit>(*dialog, u"stock.angle"_s), u"4.5"_s);
    retype(control<QLineEdit>(*dialog, u"fabrication.kerf"_s), u"0"_s);
    control<QPushButton>(*dialog, u"COMPUTE"_s)->click();
    QCOMPARE(prompter.messages.size(), 0);
    QCOMPARE(dialog->order().profiles[0].stock, qint64(45000));
    QCOMPARE(cell(*dialog, "Plan", 0, 3), u"30.0"_s);
    QCOMPARE(cell(*dialog, "Table", 1, 6), u"از کلاف يا ورق"_s);
    // A stock length of 0 is a valid setting for plate, not an error. There are then no bars to
    // divide, so the plan is empty and the table names the coil or sheet in place of a length.
    QVERIFY(dialog->order().profiles[1].plan.isEmpty());
}

void TestWorkshopDialog::refusedStockSetting() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    WorkshopDialog* dialog = openWorkshopDialog(window, WorkshopDialog::List::Order);
    QVERIFY(dialog);
    // Kept to show that a refused setting leaves the last good order in place; the dialog must not
    // end up with a half-changed one.
    const qint64 before = dialog->order().profiles[0].stock;
    retype(control<QLineEdit>(*dialog, u"stock.reuse"_s), u"8"_s);
    // Called directly, not through the COMPUTE button, because the test needs the returned bool.
    // The message names the setting by its key, which is also the field's object name.
    QVERIFY(!dialog->recompute());
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY2(prompter.messages[0].text.startsWith(u"مقدار stock.reuse بايد "_s), qPrintable(prompter.messages[0].text));
    QCOMPARE(dialog->order().profiles[0].stock, before);
}

void TestWorkshopDialog::refusedInputsOpenNoDialog() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    // The span is checked before the dialog is made, so there is one message, a null result and no
    // window under the dialog's name.
    fieldOf(window, Field::Span)->setText(u"abc"_s);
    QVERIFY(!openWorkshopDialog(window, WorkshopDialog::List::CutList));
    QVERIFY(!windowNamed<WorkshopDialog>(u"CutListDialog"_s));
    QCOMPARE(prompter.texts(), QStringList{u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s});
}

void TestWorkshopDialog::exportAndPrint() {
    DialogSession session;
    QVERIFY(session.ready());
    // Both passes write to the same two file names, so the second also shows that an existing file
    // is replaced.
    for (WorkshopDialog::List list : {WorkshopDialog::List::CutList, WorkshopDialog::List::Order}) {
        WorkshopDialog* dialog = openWorkshopDialog(*session.window, list);
        QVERIFY(dialog);
        const QString csv = session.path(u"list.csv"_s);
        QVERIFY(dialog->exportCsv(csv));
        // The file must match byte for byte what the export functions return, so the dialog may
        // not add an encoding or line endings of its own.
        QCOMPARE(fileBytes(csv), list == WorkshopDialog::List::CutList ? workshopexport::cutListCsv(dialog->cutList())
                                                                       : workshopexport::orderCsv(dialog->order()));
        // A folder that does not exist makes the export fail with false and one message. The
        // messages are cleared afterwards, or the second pass would count two.
        QVERIFY(!dialog->exportCsv(session.path(u"no/such/folder/list.csv"_s)));
        QCOMPARE(session.prompter.messages.size(), 1);
        session.prompter.messages.clear();

        const QString pdf = session.path(u"list.pdf"_s);
        QPrinter printer;
        // PDF output needs no installed printer. The file is read straight after printTo, so the
        // painting has to be finished when that call returns.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        dialog->printTo(printer);
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
        // Reading text out of a PDF is not possible on every machine. Where it is not, the file
        // header remains the only check of the printout.
        if (canReadPdfText()) {
            const std::optional<QString> text = pdfText(pdf);
            QVERIFY(text);
            QVERIFY2(holdsWordsOf(*text, u"L30×30×3 ST37"_s), qPrintable(*text));
            QVERIFY(holdsWordsOf(*text, list == WorkshopDialog::List::CutList ? u"فهرست برش قطعات"_s : u"نقشه برش"_s));
        }
        dialog->close();
    }
}

// Each row lists every push button of its dialog, not a selection. COMPUTE belongs to the order
// list alone, since only that one has stock settings to recompute from.
void TestWorkshopDialog::captionsReadPersian_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("cut list") << u"CUTLIST"_s << u"CutListDialog"_s << u"CUT LIST"_s
                              << QStringList{u"ExportCsv"_s, u"Print"_s, u"CLOSE"_s};
    QTest::newRow("order list") << u"ORDERLIST"_s << u"OrderListDialog"_s << u"ORDER LIST"_s
                                << QStringList{u"COMPUTE"_s, u"ExportCsv"_s, u"Print"_s, u"CLOSE"_s};
}

void TestWorkshopDialog::captionsReadPersian() {
    // The dialog's own words are Persian; the window title keeps its menu entry's name, and a
    // format's Latin name stays inside its Persian caption, isolated so that the caption reads
    // from the right.
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    WorkshopDialog* opened = openFromMenu(window, action, dialog);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), title);
    QCOMPARE(opened->layoutDirection(), Qt::RightToLeft);
    for (const QString& name : buttons)
        QVERIFY2(control<QPushButton>(*opened, name), qPrintable(name));
    // Equal counts, after each listed name has been found, mean that the dialog has no further
    // button. A new button must therefore be added to its row as well.
    QCOMPARE(opened->findChildren<QPushButton*>().size(), buttons.size());

    // Captions that fail are collected first, so that one failure names them all. Labels without
    // text are passed over, as they have no words to judge.
    QStringList latin;
    for (const QPushButton* b : opened->findChildren<QPushButton*>())
        if (!readsPersian(b->text()))
            latin << b->objectName() + u": " + b->text();
    for (const QLabel* label : opened->findChildren<QLabel*>())
        if (!label->text().isEmpty() && !readsPersian(label->text()))
            latin << label->text();
    QVERIFY2(latin.isEmpty(), qPrintable(latin.join(u" | ")));
    const QString csv = control<QPushButton>(*opened, u"ExportCsv"_s)->text();
    // The isolate marks must be the very first and last characters; a mark only around the Latin
    // word would not fix the direction of the whole caption.
    QVERIFY2(csv.startsWith(QChar(kRightToLeftIsolate)) && csv.endsWith(QChar(kPopDirectionalIsolate)),
             qPrintable(csv));

    control<QPushButton>(*opened, u"CLOSE"_s)->click();
    // The dialog is still read after CLOSE, so closing may hide it but not delete it at once.
    QVERIFY(!opened->isVisible());
    QCOMPARE(prompter.messages.size(), 0);
}

// The moc output is included below because the test class is defined in this source file and not
// in a header.
PLANOX_GUI_TEST_MAIN(TestWorkshopDialog)
#include "tst_workshopdialog.moc"
