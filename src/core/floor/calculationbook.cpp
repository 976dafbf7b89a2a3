// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/calculationbook.h"

#include "design/design.h"
#include "design/validateall.h"
#include "files/filemessage.h"
#include "files/outputfile.h"
#include "model/application.h"
#include "model/prompter.h"
#include "model/silentprompter.h"
#include "workshop/cutlist.h"
#include "workshop/orderlist.h"
#include "workshop/ordertext.h"
#include "workshop/workshopfloor.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The code whose rules every design step follows.
const QString kDesignCode = u"نشريه شماره 151، آيين نامه سقفهاي تيرچه فولادي با جان باز"_s;

QString verdictText(MarkVerdict verdict) {
    switch (verdict) {
    case MarkVerdict::Passes:
        return u"قابل قبول"_s;
    case MarkVerdict::Fails:
        return u"غير قابل قبول"_s;
    case MarkVerdict::Refused:
        return u"داده ها پذيرفته نشد"_s;
    case MarkVerdict::OutOfScope:
        return u"خارج از محدوده طراحي"_s;
    }
    // Reached only by a value that is none of the four verdicts.
    return {};
}

// The decimals of each figure are those of the floor's schedule as planox-cli prints it.
QString fixed(std::optional<double> value, int decimals) {
    // A missing figure becomes "-", so the cell is never blank; 2.5 with two decimals gives
    // "2.50".
    return value ? QString::number(*value, 'f', decimals) : u"-"_s;
}

QString sectionText(const ScheduleRow& row) {
    if (!row.names)
        return u"-"_s;
    return QStringList{row.names->plate, row.names->angle, row.names->topBar, row.names->diagonalBar,
                       row.names->bottomBar}
        .join(u' ');
}

// Adds one entry to rows and one to marked for each schedule row, so the two lists stay in step by
// index. The reasons for refusals gather in the notes during the loop, and the totals are put
// before them at the end.
BookTable scheduleTable(const FloorSchedule& schedule) {
    BookTable table;
    table.title = u"جدول تيرچه ها"_s;
    table.headings = {u"تيرچه"_s, u"تعداد"_s, u"دهانه m"_s,     u"ارتفاع cm"_s, u"مقطع"_s,      u"نتيجه"_s,
                      u"نسبت"_s,  u"kg/m"_s,  u"kg هر تيرچه"_s, u"kg کل"_s,     u"کنترل حاکم"_s};
    // Names, figures and members' names read left to right; the verdict and the check in Persian.
    table.rightToLeft = {false, false, false, false, false, true, false, false, false, false, true};
    for (const ScheduleRow& row : schedule.rows) {
        const QString verdict = verdictText(row.verdict);
        if (row.verdict == MarkVerdict::Refused) {
            // A refused mark has no figures to show, but its row still needs all 11 cells so that
            // the verdict stays under its heading, the sixth.
            table.rows << QStringList{
                row.mark, QString::number(row.count), u"-"_s, u"-"_s, u"-"_s, verdict, u"-"_s, u"-"_s, u"-"_s, u"-"_s,
                u"-"_s};
            // Each line of the message becomes a note of its own that opens with the mark's name,
            // since the notes stand below the table, away from the row they explain.
            for (const QString& line : row.message.split(u'\n', Qt::SkipEmptyParts))
                table.notes << u"تيرچه "_s + row.mark + u": " + line;
        } else {
            table.rows << QStringList{row.mark,
                                      QString::number(row.count),
                                      fixed(row.span, 2),
                                      fixed(row.height, 1),
                                      sectionText(row),
                                      verdict,
                                      fixed(row.ratio, 3),
                                      fixed(row.weight, 3),
                                      fixed(row.weightPerJoist, 2),
                                      fixed(row.weightTotal, 1),
                                      row.governing.isEmpty() ? u"-"_s : row.governing};
        }
        // Everything but a pass is marked, a mark out of scope included.
        table.marked << (row.verdict != MarkVerdict::Passes);
    }
    const ScheduleTotals& t = schedule.totals;
    QStringList totals{
        u"تعداد تيرچه ها: "_s + QString::number(t.joists),
        u"وزن کل فولاد: "_s + QString::number(t.weightTotal, 'f', 1) + u" kg",
        u"مساحت کف: "_s + QString::number(t.area, 'f', 2) + u" m²",
        u"فولاد در هر متر مربع کف: "_s + fixed(t.weightPerArea, 2) + u" kg/m²",
    };
    // Both cost lines depend on the total cost being present; without it the notes hold the four
    // lines above and no cost.
    if (t.cost) {
        totals << u"هزينه فولاد: "_s + QString::number(*t.cost, 'f', 0);
        totals << u"هزينه در هر متر مربع کف: "_s + fixed(t.costPerArea, 0);
    }
    table.notes = totals + table.notes;
    return table;
}

using ordertext::centimetres;

// The steel to buy for the floor, profile by profile, with the columns of the window's ORDER LIST.
BookTable orderTable(const OrderList& order) {
    BookTable table;
    table.title = u"فهرست سفارش شاخه ها"_s;
    table.headings = ordertext::orderHeadings();
    // One flag for each of the 12 columns; the order must follow the headings and the cells that
    // ordertext supplies.
    table.rightToLeft = {true, false, false, false, false, false, false, false, false, true, false, false};
    double weight = 0;
    int stockLengths = 0;
    for (const ProfileOrder& p : order.profiles) {
        table.rows << ordertext::orderRow(p);
        weight += p.weight;
        // Each entry of a plan is one stock length, so profiles with plans of 8 and 5 entries add
        // up to 13 lengths.
        stockLengths += int(p.plan.size());
    }
    table.notes << u"وزن کل قطعه ها: "_s + ordertext::fixed(weight, 2) + u" کيلوگرم";
    table.notes << u"تعداد کل شاخه ها: "_s + QString::number(stockLengths);
    return table;
}

// How each stock length is cut, and where each piece longer than its stock is spliced.
BookTable cuttingPlanTable(const OrderList& order) {
    BookTable table;
    table.title = u"نقشه برش"_s;
    table.headings = {u"مقطع"_s, u"شاخه"_s, u"قطعه ها (سانتيمتر)"_s, u"باقيمانده (سانتيمتر)"_s};
    table.rightToLeft = {false, true, false, true};
    for (const ProfileOrder& p : order.profiles) {
        const QString profile = p.profile + u' ' + p.grade;
        // Stock lengths cut alike one after another share a row: "1 تا 8".
        for (qsizetype i = 0; i < p.plan.size();) {
            qsizetype last = i;
            // Each candidate is compared with the first length of the run, and both its pieces and
            // its offcut must match. Only neighbours join: lengths cut A, A, B, A give three rows,
            // for 1 to 2, 3 and 4.
            while (last + 1 < p.plan.size() && p.plan[last + 1].pieces == p.plan[i].pieces &&
                   p.plan[last + 1].offcut == p.plan[i].offcut)
                ++last;
            QStringList pieces;
            for (qint64 piece : p.plan[i].pieces)
                pieces << centimetres(piece);
            QString lengths = QString::number(i + 1);
            if (last > i)
                lengths += u" تا "_s + QString::number(last + 1);
            table.rows << QStringList{profile, lengths, pieces.join(u" + "_s), centimetres(p.plan[i].offcut)};
            // The loop header has no step of its own. A run from index 0 to 7 is printed as 1 to
            // 8, and the next row starts at index 8.
            i = last + 1;
        }
        // The splices come after all the cutting rows of their own profile and before the next
        // profile.
        for (const OrderSplice& s : p.splices)
            table.rows << ordertext::spliceRow(profile, s);
    }
    return table;
}

// The book's closing tables: what the workshop buys for the floor and how it cuts it.
QList<BookTable> orderTables(const FloorDocument& floor) {
    QString message;
    const std::optional<WorkshopFloor> workshop = workshopFloorOf(floor, &message);
    // Without a workshop floor the book still closes with a table: it has the order list's title
    // and the reasons as notes, but no headings or rows, and there is no cutting plan.
    if (!workshop) {
        BookTable table;
        table.title = u"فهرست سفارش شاخه ها"_s;
        table.notes = message.split(u'\n', Qt::SkipEmptyParts);
        return {table};
    }
    const OrderList order = orderListOf(cutListOf(*workshop), workshop->stock);
    return {orderTable(order), cuttingPlanTable(order)};
}

// A mark's pages as one project's PDF report shows them, every section of its printout chosen.
void printMark(BookMark& mark, const FormState& given, const QDate& date) {
    // Each mark gets its own prompter, so the messages collected belong to this mark alone, and
    // none of them is shown to the user while the book is prepared.
    SilentPrompter prompter;
    Design design(prompter);
    // The design steps work on a copy, so the floor's own form stays as it was given.
    FormState form = given;
    if (!validateInputs(design, form)) {
        mark.messages = prompter.messages();
        return;
    }
    PrintOutcome outcome = PrintOutcome::NothingChosen;
    mark.report =
        preparePdfReport(design, form, PrintSections{true, true, true}, RefusedPrintout::WriteNothing, &outcome);
    // Inputs that pass validation can still end without a report; the mark then carries the
    // messages gathered so far in place of pages.
    if (!mark.report) {
        mark.messages = prompter.messages();
        return;
    }
    mark.report->heading = mark.name;
    mark.report->date = date;
}

} // namespace

bool CalculationBook::allPass() const {
    // A book without marks counts as passing, since all_of is true for an empty range.
    return std::all_of(marks.begin(), marks.end(), [](const BookMark& mark) { return mark.passes(); });
}

// Computes the schedule first, because the cover, the schedule table and each mark's verdict draw
// on it. The marks' pages are then made one by one, and the order tables are worked out from the
// floor itself.
CalculationBook prepareCalculationBook(const FloorDocument& floor, const QString& heading, std::optional<double> price,
                                       const QDate& date) {
    CalculationBook book;
    book.heading = heading;
    book.date = date;
    book.title = u"دفترچه محاسبات تيرچه هاي فولادي با جان باز"_s;
    const FloorSchedule schedule = computeSchedule(floor, price);
    // The cover takes the name from the floor's settings and falls back on the heading; place and
    // engineer get a line only when they are set.
    book.cover << BookCoverEntry{u"طبقه"_s, floor.settings.value(u"name").value_or(heading)};
    if (const std::optional<QString> site = floor.settings.value(u"site"))
        book.cover << BookCoverEntry{u"محل"_s, *site};
    if (const std::optional<QString> engineer = floor.settings.value(u"engineer"))
        book.cover << BookCoverEntry{u"مهندس طراح"_s, *engineer};
    book.cover << BookCoverEntry{u"تاريخ"_s, date.toString(Qt::ISODate), true};
    book.cover << BookCoverEntry{u"آيين نامه"_s, kDesignCode};
    book.cover << BookCoverEntry{u"تيپ هاي تيرچه"_s, QString::number(floor.marks.size())};
    book.cover << BookCoverEntry{u"تعداد تيرچه ها"_s, QString::number(schedule.totals.joists)};
    book.schedule = scheduleTable(schedule);

    for (qsizetype i = 0; i < floor.marks.size(); ++i) {
        const FloorMark& floorMark = floor.marks[i];
        // Mark and row are paired by position alone, so the schedule must hold one row per mark in
        // the floor's order.
        const ScheduleRow& row = schedule.rows[i];
        BookMark mark;
        mark.name = floorMark.name;
        mark.count = floorMark.count;
        mark.verdict = row.verdict;
        mark.verdictText = verdictText(row.verdict);
        printMark(mark, floorMark.form, date);
        // The messages from printMark take precedence. The schedule's own reason fills in when the
        // mark was refused there but printMark left no message, so the mark does not stand in the
        // book unexplained.
        if (row.verdict == MarkVerdict::Refused && mark.messages.isEmpty())
            mark.messages = row.message.split(u'\n', Qt::SkipEmptyParts);
        book.marks << mark;
    }
    book.closing = orderTables(floor);
    return book;
}

BookOutcome writeCalculationBook(const FloorDocument& floor, const QString& heading, std::optional<double> price,
                                 const QString& path, BookPainter painter, Prompter& prompter) {
    // No date is passed, so the book bears the current day.
    const CalculationBook book = prepareCalculationBook(floor, heading, price);
    BookOutcome outcome;
    for (const BookMark& mark : book.marks) {
        if (mark.passes())
            continue;
        outcome.notPassing << mark;
        // The pages are dropped from the copy alone; the book keeps its own for the painter.
        outcome.notPassing.last().report.reset();
    }
    OutputFile file(path);
    QString message;
    // Each step runs only if the one before it succeeded, so commit is never reached after a
    // failed open or a painter that returned false. A failed painter gives no error text, and the
    // message then names just the path.
    if (!file.open())
        message = filemessage::notWritten(path, file.errorText());
    else if (!painter(book, file.device()))
        message = filemessage::notWritten(path, QString());
    else if (!file.commit())
        message = filemessage::notWritten(path, file.errorText());
    if (!message.isEmpty()) {
        file.discard();
        prompter.showMessage(message, kAppTitle);
        // The marks that do not pass are returned even when the file was not written, so a caller
        // has to look at written and notPassing separately.
        return outcome;
    }
    outcome.written = true;
    return outcome;
}
