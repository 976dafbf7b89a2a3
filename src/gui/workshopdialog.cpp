// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshopdialog.h"

#include "fonts.h"
#include "messagetext.h"
#include "printing.h"

#include "files/filemessage.h"
#include "model/application.h"
#include "model/numberreader.h"
#include "model/prompter.h"
#include "model/vibrationsettings.h"
#include "tables/spantableexport.h"
#include "workshop/ordertext.h"
#include "workshop/workshopexport.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using ordertext::centimetres;
using ordertext::fixed;
using ordertext::memberTitle;

// Nine columns, in the order in which cutListRows gives its cells; a column added or moved here
// has to be added or moved there as well. The list is built on the first call and shared
// afterwards by the table on screen and the printed page.
const QStringList& cutListHeader() {
    static const QStringList header{u"علامت"_s,
                                    u"تعداد تيرچه"_s,
                                    u"طول تيرچه (سانتيمتر)"_s,
                                    u"عضو"_s,
                                    u"مقطع"_s,
                                    u"جنس"_s,
                                    u"طول قطعه (سانتيمتر)"_s,
                                    u"تعداد در هر تيرچه"_s,
                                    u"وزن يک قطعه (کيلوگرم)"_s};
    return header;
}

const QStringList& planHeader() {
    static const QStringList header{u"مقطع"_s, u"شاخه"_s, u"قطعه ها (سانتيمتر)"_s, u"باقيمانده (سانتيمتر)"_s};
    return header;
}

// One row for each piece, then a closing row for each mark with its weights, so a mark of three
// pieces takes four rows. The mark's name, count and joist length repeat on each piece's row,
// which leaves every such row readable by itself.
QList<QStringList> cutListRows(const FloorCutList& list) {
    QList<QStringList> rows;
    for (const MarkCutList& mark : list.marks) {
        for (const CutPiece& piece : mark.pieces)
            rows << QStringList{mark.mark,
                                QString::number(mark.count),
                                fixed(mark.joist.length, 1),
                                memberTitle(piece.member),
                                piece.profile,
                                piece.grade,
                                centimetres(piece.length),
                                QString::number(piece.count),
                                fixed(piece.weight(), 3)};
        // The empty cells hold the places of the nine columns: the weight of one joist falls under
        // the member column, and the weight of all the mark's joists under the last one, the
        // weight column.
        rows << QStringList{mark.mark,
                            QString(),
                            QString(),
                            u"وزن هر تيرچه: "_s + fixed(mark.weightPerJoist(), 2) + u" کيلوگرم",
                            QString(),
                            QString(),
                            QString(),
                            QString(),
                            u"وزن کل: "_s + fixed(mark.weightTotal(), 2) + u" کيلوگرم"};
    }
    return rows;
}

QList<QStringList> orderRows(const OrderList& order) {
    QList<QStringList> rows;
    for (const ProfileOrder& p : order.profiles)
        rows << ordertext::orderRow(p);
    return rows;
}

// Each stock bar of a profile's plan is a row, numbered from 1 again for every profile, with its
// pieces joined by " + " and its offcut last. The profile's splices follow its bars under the same
// four headings.
QList<QStringList> planRows(const OrderList& order) {
    QList<QStringList> rows;
    for (const ProfileOrder& p : order.profiles) {
        const QString profile = p.profile + u' ' + p.grade;
        for (qsizetype i = 0; i < p.plan.size(); ++i) {
            QStringList pieces;
            for (qint64 piece : p.plan[i].pieces)
                pieces << centimetres(piece);
            rows << QStringList{profile, QString::number(i + 1), pieces.join(u" + "_s), centimetres(p.plan[i].offcut)};
        }
        for (const OrderSplice& s : p.splices)
            rows << ordertext::spliceRow(profile, s);
    }
    return rows;
}

// Shows rows under a header, replacing what the table held. clear() deletes the old items and
// heading labels but keeps the table's size, so both counts are set again, and before the labels,
// which are given only to columns that exist.
void fill(QTableWidget* table, const QStringList& header, const QList<QStringList>& rows) {
    table->clear();
    table->setColumnCount(int(header.size()));
    table->setRowCount(int(rows.size()));
    table->setHorizontalHeaderLabels(header);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes it at the next clear(), so no
            // pointer to it may be kept across a refill.
            table->setItem(r, c, item);
        }
    // Measured after the cells are in, since the widths come from their texts.
    table->resizeColumnsToContents();
}

QTableWidget* newTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setLayoutDirection(Qt::RightToLeft);
    // The cells only show the computed lists; nothing would carry an edit back into them.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFont(persianFont(9));
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

// Rich text lays a table's columns out left to right whatever its direction, so the columns are
// given last first: the first column then stands on the right, where a Persian table begins.
QString htmlTable(const QStringList& header, const QList<QStringList>& rows) {
    auto row = [](const QStringList& cells, const QString& tag) -> QString {
        // The texts are escaped because a "<" or "&" in a mark's name or a profile would otherwise
        // be read as markup.
        QString html = u"<tr>"_s;
        for (qsizetype c = cells.size() - 1; c >= 0; --c)
            html += u'<' + tag + u" align=\"center\">" + cells[c].toHtmlEscaped() + u"</" + tag + u'>';
        return html + u"</tr>";
    };
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"_s;
    html += row(header, u"th"_s);
    for (const QStringList& cells : rows)
        html += row(cells, u"td"_s);
    return html + u"</table>";
}

// The order of the fields in the dialog. The index ties a setting to its edit in stock_, both when
// the constructor fills the edits and when recompute() reads them, so the two loops must go
// through this same array.
constexpr StockSetting kStockSettings[kStockSettingCount] = {
    StockSetting::Angle, StockSetting::Plate, StockSetting::Bar, StockSetting::Kerf, StockSetting::Reuse};

QString stockLabel(StockSetting setting) {
    switch (setting) {
    case StockSetting::Angle:
        return u"طول شاخه نبشي (متر)"_s;
    case StockSetting::Plate:
        return u"طول شاخه تسمه (متر، 0: از کلاف يا ورق)"_s;
    case StockSetting::Bar:
        return u"طول شاخه ميلگرد (متر)"_s;
    case StockSetting::Kerf:
        return u"پهناي برش اره (ميليمتر)"_s;
    case StockSetting::Reuse:
        return u"کوتاهترين باقيمانده قابل استفاده (متر)"_s;
    }
    // Every setting needs a case above: reaching this point is undefined behaviour, not an empty
    // label.
    Q_UNREACHABLE();
}

} // namespace

// The floor is copied, so stock settings changed here stay within the dialog, while the prompter
// is held by reference and must outlive it. The cut list is computed once, before any control
// exists, and both the note on refused marks and every later order are made from it.
WorkshopDialog::WorkshopDialog(List list, const WorkshopFloor& floor, Prompter& prompter, QWidget* parent)
    : QDialog(parent), list_(list), floor_(floor), prompter_(prompter), cutList_(cutListOf(floor)) {
    setObjectName(list == List::CutList ? u"CutListDialog"_s : u"OrderListDialog"_s);
    setWindowTitle(list == List::CutList ? u"CUT LIST"_s : u"ORDER LIST"_s);
    setLayoutDirection(Qt::RightToLeft);
    setFont(persianFont(9));

    auto* layout = new QVBoxLayout(this);
    auto* title =
        new QLabel(list == List::CutList ? u"فهرست برش قطعات هر تيرچه"_s : u"فهرست سفارش شاخه ها و نقشه برش"_s, this);
    title->setFont(persianFont(11, true));
    layout->addWidget(title);
    // Names each refused mark with its reasons above the tables, so that a list without it is not
    // taken for the whole floor.
    if (!cutList_.refused.isEmpty()) {
        QStringList refused;
        for (const RefusedMark& mark : cutList_.refused)
            refused << mark.mark + u": " + mark.messages.join(u"؛ "_s);
        auto* note = new QLabel(u"کنار گذاشته شده: "_s + refused.join(u" | "_s), this);
        note->setObjectName(u"Refused"_s);
        note->setWordWrap(true);
        layout->addWidget(note);
    }

    if (list == List::Order) {
        // The settings side by side, three to a row, so that the tables keep the height.
        auto* fields = new QGridLayout;
        for (int i = 0; i < kStockSettingCount; ++i) {
            const StockSetting setting = kStockSettings[i];
            stock_[i] = new QLineEdit(settingNumberText(valueOf(floor.stock, setting)), this);
            stock_[i]->setObjectName(stockKey(setting));
            stock_[i]->setLayoutDirection(Qt::LeftToRight);
            stock_[i]->setMaximumWidth(90);
            auto* label = new QLabel(stockLabel(setting), this);
            label->setBuddy(stock_[i]);
            // Each setting takes two grid columns, its label and then its edit. The fifth, i = 4,
            // goes to row 1 with the label in column 2 and the edit in column 3.
            fields->addWidget(label, i / 3, (i % 3) * 2);
            fields->addWidget(stock_[i], i / 3, (i % 3) * 2 + 1);
        }
        // Column 6 lies past the six in use and takes the spare width, which keeps each edit
        // beside its label.
        fields->setColumnStretch(6, 1);
        layout->addLayout(fields);
    }
    table_ = newTable(this, u"Table"_s);
    layout->addWidget(table_, 1);
    if (list == List::Order) {
        plan_ = newTable(this, u"Plan"_s);
        layout->addWidget(plan_, 1);
    }

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // A dialog's push buttons are auto-default unless told otherwise, and Enter in a stock
        // field would then press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    if (list == List::Order) {
        QPushButton* compute = button(u"محاسبه"_s, u"COMPUTE"_s);
        // The result can be dropped, as recompute() has already shown the message when it returns
        // false.
        connect(compute, &QPushButton::clicked, this, [this] { recompute(); });
    }
    buttons->addStretch(1);
    connect(button(rightToLeftCaption(u"ذخيره CSV..."_s), u"ExportCsv"_s), &QPushButton::clicked, this,
            [this] { askAndExport(); });
    connect(button(u"چاپ..."_s, u"Print"_s), &QPushButton::clicked, this, [this] { askAndPrint(); });
    connect(button(u"بستن"_s, u"CLOSE"_s), &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);

    // A cut list leaves order_ empty and plan_ null. The first order is made from the floor's own
    // stock settings, not read back from the texts of the fields.
    if (list == List::CutList) {
        showCutList();
    } else {
        order_ = orderListOf(cutList_, floor_.stock);
        showOrder();
    }
    // Wide enough for the order's twelve columns on a 1280 × 720 screen.
    resize(1220, 620);
}

void WorkshopDialog::showCutList() { fill(table_, cutListHeader(), cutListRows(cutList_)); }

// Only for the order list, since plan_ is created for no other. Both tables are refilled together
// from order_, so the plan on screen belongs to the order above it.
void WorkshopDialog::showOrder() {
    fill(table_, ordertext::orderHeadings(), orderRows(order_));
    fill(plan_, planHeader(), planRows(order_));
}

// Needs the order list's dialog, as the edits in stock_ exist only there. The values gather in a
// local copy, so a refusal at any field leaves the stock settings, the order and the tables as
// they were.
bool WorkshopDialog::recompute() {
    StockSettings settings;
    for (int i = 0; i < kStockSettingCount; ++i) {
        const StockSetting setting = kStockSettings[i];
        const std::optional<double> value = readWholeNumber(stock_[i]->text());
        // The first field without an accepted value, in the order of kStockSettings, ends the
        // reading: one message is shown, and the focus goes to the field to be mended.
        if (!value || !isStockValueAccepted(setting, *value)) {
            prompter_.showMessage(stockRefusalMessage(setting), kAppTitle);
            stock_[i]->setFocus();
            return false;
        }
        valueOf(settings, setting) = *value;
    }
    // Values accepted one by one are checked once more as a set. A refusal here shows the
    // setting's message but leaves the focus where it is.
    if (const std::optional<StockSetting> refused = refusedSetting(settings)) {
        prompter_.showMessage(stockRefusalMessage(*refused), kAppTitle);
        return false;
    }
    // Stored only after both checks. The pieces to be cut stay the same, so only the order is
    // computed again from them.
    floor_.stock = settings;
    order_ = orderListOf(cutList_, settings);
    showOrder();
    return true;
}

// Writes the lists as last computed: a number typed into a stock field since then has no effect on
// the file until COMPUTE is pressed. A failed write shows its message here, so askAndExport() can
// ignore the result.
bool WorkshopDialog::exportCsv(const QString& path) {
    const QByteArray bytes =
        list_ == List::CutList ? workshopexport::cutListCsv(cutList_) : workshopexport::orderCsv(order_);
    QString message;
    if (spantableexport::write(path, bytes, &message))
        return true;
    prompter_.showMessage(message, kAppTitle);
    return false;
}

// Built from the same headers and row functions as the tables on screen, so a change to a column
// reaches both. The order list prints its cutting plan below the order.
QString WorkshopDialog::html() const {
    QString html = u"<html><body>"_s;
    if (list_ == List::CutList) {
        html +=
            u"<h3 align=\"right\">فهرست برش قطعات هر تيرچه</h3>"_s + htmlTable(cutListHeader(), cutListRows(cutList_));
    } else {
        html += u"<h3 align=\"right\">فهرست سفارش شاخه ها</h3>"_s +
                htmlTable(ordertext::orderHeadings(), orderRows(order_)) + u"<h3 align=\"right\">نقشه برش</h3>" +
                htmlTable(planHeader(), planRows(order_));
    }
    return html + u"</body></html>";
}

void WorkshopDialog::printTo(QPagedPaintDevice& printer) const {
    QTextDocument document;
    document.setDefaultFont(persianFont(8));
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    document.setDefaultTextOption(option);
    // No page size is set on the document, so print() divides it into pages to suit the device.
    document.setHtml(html());
    document.print(&printer);
}

void WorkshopDialog::askAndExport() {
    const bool cutList = list_ == List::CutList;
    const QString path =
        QFileDialog::getSaveFileName(this, cutList ? u"ذخيره فهرست برش در CSV"_s : u"ذخيره فهرست سفارش در CSV"_s,
                                     cutList ? u"cutlist.csv"_s : u"order.csv"_s, u"فايل CSV (*.csv)"_s);
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        exportCsv(path);
}

void WorkshopDialog::askAndPrint() {
    PrintJob job;
    job.parent = this;
    job.landscape = true;
    job.paint = [this](QPagedPaintDevice& printer) {
        printTo(printer);
        // printTo() reports no failure, so the job always counts as painted.
        return true;
    };
    const PrintResult result = printing::print(job);
    // Only a missing print module is reported here; every other outcome closes without a message
    // from this dialog.
    if (result.outcome == PrintResult::Outcome::NoModule)
        prompter_.showMessage(printing::noModuleMessage(result.detail), kAppTitle);
}
