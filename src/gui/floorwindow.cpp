// SPDX-License-Identifier: GPL-3.0-or-later
#include "floorwindow.h"

#include "backgroundwork.h"
#include "calculationbookpdf.h"
#include "dxfwriter.h"
#include "floorchooser.h"
#include "floordrawing.h"
#include "fonts.h"
#include "mainwindow.h"

#include "floor/calculationbook.h"
#include "floor/floorfile.h"
#include "floor/markname.h"
#include "floor/scheduleexport.h"
#include "model/application.h"
#include "model/prompter.h"
#include "project/projectfile.h"
#include "tables/spantableexport.h"
#include "workshop/workshopfloor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Work shorter than this shows no progress: a small floor is designed in a blink.
constexpr qint64 kQuietMilliseconds = 500;

const QString kFloorSuffix = u"plxf"_s;

// The column's number is the index into the array, so the texts must stand in the order of the
// Column values. A column added or moved there needs the same change here.
QString headerText(FloorWindow::Column column) {
    // Units on a line of their own keep the columns as narrow as their figures.
    static const QString texts[FloorWindow::ColumnCount] = {
        u"تير"_s,          u"تعداد"_s,         u"دهانه\n(m)"_s,  u"فاصله\n(cm)"_s,
        u"ارتفاع\n(cm)"_s, u"ورق\nپايين"_s,    u"نبشي\nبالا"_s,  u"ميلگرد\nبالا"_s,
        u"ميلگرد\nقطري"_s, u"ميلگرد\nپايين"_s, u"وزن\n(kg/m)"_s, u"وزن هر تير\n(kg)"_s,
        u"وزن کل\n(kg)"_s, u"نسبت"_s,          u"نتيجه"_s,       u"کنترل حاکم"_s,
    };
    return texts[column];
}

// The switch has no default, which lets a compiler warn when a verdict is added without its text.
QString verdictText(MarkVerdict verdict) {
    switch (verdict) {
    case MarkVerdict::Passes:
        return u"قابل قبول"_s;
    case MarkVerdict::Fails:
        return u"قابل قبول نيست"_s;
    case MarkVerdict::Refused:
        return u"ورودي نادرست"_s;
    case MarkVerdict::OutOfScope:
        return u"خارج از محدوده برنامه"_s;
    }
    return QString();
}

// A value that is not there becomes an empty text and not a zero, so a figure that could not be
// found is not mistaken for one that is 0. With one decimal, 12.34 becomes "12.3".
QString fixed(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QString();
}

// The item has no owner until setItem hands it to the table, which then deletes it when it is
// replaced. Only the counts ask for an editable cell.
QTableWidgetItem* cell(const QString& text, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

// Adds the suffix only to a name that has none: with "plxf", "plan" becomes "plan.plxf", while
// "plan.txt" stays as the user wrote it.
QString withSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + u'.' + suffix : path;
}

} // namespace

FloorWindow::FloorWindow(Prompter& prompter, FloorChooser& chooser, Form1& main, QWidget* parent)
    : QMainWindow(parent), prompter_(prompter), chooser_(chooser), main_(main) {
    setObjectName(u"FloorWindow"_s);
    // Closing deletes the window, so a pointer to it does not outlive an accepted closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setFont(persianFont(9.5));
    // The table and the status line must be there before showFloor() fills them.
    buildTable();
    buildActions();
    // The first callback shows how far a run has come, the second takes its result.
    run_ = new BackgroundWork([this] { lookAtRun(); }, [this] { runFinished(); }, this);
    showFloor();
    showTitle();
    // Room for the table's columns and a dozen marks on a laptop's 1280 × 720, in the middle of
    // the screen so that the whole window, its frame too, stays on it.
    QSize size(1240, 520);
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // On a screen with 1280 × 720 free, 1264 × 656 remain and the window keeps its 1240 × 520.
        // With 1024 × 600 free the width shrinks to 1008.
        size = size.boundedTo(room.size() - QSize(16, 64));
        move(room.center() - QPoint(size.width() / 2, size.height() / 2 + 16));
    }
    resize(size);
}

// The work writes to designed_, result_ and sizing_ of this window, so it is stopped before those
// members are destroyed.
FloorWindow::~FloorWindow() { run_->stop(); }

QString FloorWindow::untitledTitle() { return kAppTitle + u"......طبقه جديد"_s; }
QString FloorWindow::fileTitle(const QString& filePath) { return kAppTitle + u"   طبقه   "_s + filePath; }

void FloorWindow::buildTable() {
    auto* central = new QWidget(this);
    table_ = new QTableWidget(0, ColumnCount, central);
    table_->setObjectName(u"MARKS"_s);
    QStringList headers;
    for (int c = 0; c < ColumnCount; ++c)
        headers << headerText(Column(c));
    table_->setHorizontalHeaderLabels(headers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->verticalHeader()->hide();
    // The figures are short: the columns as narrow as they are, so that the whole schedule fits a
    // laptop's screen.
    table_->horizontalHeader()->setMinimumSectionSize(36);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The signal comes for cells the program fills too, not only for those the user edits;
    // countEdited() tells them apart by filling_.
    connect(table_, &QTableWidget::itemChanged, this, &FloorWindow::countEdited);
    // A double click on a mark opens it in the main window; on its count it edits the count.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // The row below the marks holds the totals and opens nothing.
        if (column != Count && row < floor_.marks.size())
            editMark();
    });
    status_ = new QLabel(central);
    status_->setObjectName(u"STATUS"_s);
    status_->setWordWrap(true);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    setCentralWidget(central);
}

void FloorWindow::buildActions() {
    QMenu* menu = menuBar()->addMenu(u"&FLOOR"_s);
    QToolBar* buttons = addToolBar(u"FLOOR"_s);
    buttons->setObjectName(u"FLOORBUTTONS"_s);
    buttons->setMovable(false);
    buttons->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each entry is written as the menus of the program are, its button in Persian.
    auto add = [&](const QString& name, const QString& caption, const QString& persian, const QKeySequence& shortcut,
                   auto command, bool onBar) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        // A text-only button shows the icon text while the menu shows the caption, so one action
        // reads in Persian on the bar and in English in the menu.
        action->setIconText(persian);
        action->setToolTip(persian);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, command);
        if (onBar)
            buttons->addAction(action);
        // startWork() disables what is in this list and endWork() enables it again, so an action
        // made without this helper would stay usable during a run.
        floorActions_ << action;
        return action;
    };
    add(u"ADDMARK"_s, u"&ADD JOIST..."_s, u"افزودن تير پنجره اصلي"_s, QKeySequence(Qt::CTRL | Qt::Key_N),
        &FloorWindow::addFromMainWindow, true);
    add(u"IMPORT"_s, u"&IMPORT PROJECTS..."_s, u"افزودن پروژه ها"_s, QKeySequence(Qt::CTRL | Qt::Key_I),
        &FloorWindow::importProjects, true);
    add(u"DUPLICATE"_s, u"&DUPLICATE"_s, u"تکثير"_s, QKeySequence(Qt::CTRL | Qt::Key_D), &FloorWindow::duplicateMark,
        true);
    add(u"RENAME"_s, u"RE&NAME..."_s, u"تغيير نام"_s, QKeySequence(Qt::Key_F2), &FloorWindow::renameMark, true);
    add(u"REMOVE"_s, u"RE&MOVE"_s, u"حذف"_s, QKeySequence(Qt::Key_Delete), &FloorWindow::removeMark, true);
    menu->addSeparator();
    buttons->addSeparator();
    add(u"EDIT"_s, u"&EDIT IN MAIN WINDOW"_s, u"ويرايش در پنجره اصلي"_s, QKeySequence(Qt::CTRL | Qt::Key_E),
        &FloorWindow::editMark, true);
    add(u"RUNALL"_s, u"&RUN ALL"_s, u"محاسبه همه"_s, QKeySequence(Qt::Key_F5), &FloorWindow::runAll, true);
    add(u"SIZEALL"_s, u"SI&ZE ALL..."_s, u"طراحي همه"_s, QKeySequence(), &FloorWindow::sizeAll, true);
    add(u"EXPORTSCHEDULE"_s, u"&EXPORT SCHEDULE..."_s, u"خروجي جدول (CSV)"_s, QKeySequence(),
        &FloorWindow::exportSchedule, true);
    add(u"EXPORTBOOK"_s, u"EXPORT CALCULATION &BOOK..."_s, u"دفترچه محاسبات (PDF)"_s, QKeySequence(),
        &FloorWindow::exportBook, true);
    add(u"EXPORTDXF"_s, u"EXPORT &DXF..."_s, u"نقشه کارگاهي (DXF)"_s, QKeySequence(), &FloorWindow::exportDxf, false);
    // openWorkshopList() needs to be told which list to show, so this entry and the next are
    // lambdas and not plain member functions.
    add(
        u"CUTLIST"_s, u"CU&T LIST..."_s, u"فهرست برش"_s, QKeySequence(),
        [this] { openWorkshopList(WorkshopDialog::List::CutList); }, false);
    add(
        u"ORDERLIST"_s, u"&ORDER LIST..."_s, u"فهرست سفارش"_s, QKeySequence(),
        [this] { openWorkshopList(WorkshopDialog::List::Order); }, false);
    menu->addSeparator();
    add(u"SAVE"_s, u"&SAVE"_s, u"ذخيره"_s, QKeySequence(Qt::CTRL | Qt::Key_S), &FloorWindow::save, false);
    add(u"SAVEAS"_s, u"S&AVE AS..."_s, u"ذخيره با نام ديگر"_s, QKeySequence(), &FloorWindow::saveAs, false);
    // Closing from the menu goes through closeEvent(), and so asks about unsaved changes as the
    // close box does.
    add(u"CLOSE"_s, u"&CLOSE"_s, u"بستن"_s, QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close, false);
}

bool FloorWindow::openFile(const QString& path) {
    // The window reads regular files only: a FIFO would hold it waiting for a writer.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
        prompter_.showMessage(u"«"_s + path + u"» فايل عادي نيست", kAppTitle);
        return false;
    }
    QString message;
    // The file is read into a value of its own, so a refused file leaves the floor, its path and
    // its figures as they were.
    std::optional<FloorDocument> read = readFloorFile(path, &message);
    if (!read) {
        prompter_.showMessage(message, kAppTitle);
        return false;
    }
    floor_ = std::move(*read);
    filePath_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    // The figures belong to the floor that was shown before. They have to go before showFloor(),
    // which pairs them with the marks by index.
    schedule_.reset();
    showFloor();
    showTitle();
    emit fileNamed(filePath_);
    return true;
}

// Table row and mark index are the same number. With 3 marks, rows 0 to 2 are marks and row 3 is
// the totals, which gives -1 just as having no current row does.
int FloorWindow::currentMark() const {
    const int row = table_->currentRow();
    return row >= 0 && row < floor_.marks.size() ? row : -1;
}

void FloorWindow::selectMark(int index) { table_->setCurrentCell(index, Mark); }

// Commands that alter floor_ finish here. The figures are dropped because they were computed for
// the floor before the change, and a mark added or removed would also shift the rows against them.
void FloorWindow::floorChanged() {
    modified_ = true;
    schedule_.reset();
    showFloor();
    showTitle();
}

void FloorWindow::showTitle() {
    QString title = filePath_.isEmpty() ? untitledTitle() : fileTitle(filePath_);
    // Qt reads "[*]" in a title as the place of its unsaved mark and a doubled one as the plain
    // characters. Doubling those in the path keeps them readable, and the single one added below
    // is the real place.
    title.replace(u"[*]"_s, u"[*][*]"_s);
    setWindowTitle(title + u"[*]");
    setWindowModified(modified_);
}

void FloorWindow::showFloor() {
    // Read before the rows are rebuilt, since shrinking the table can move the current row.
    const int selected = table_->currentRow();
    // Filling the cells raises itemChanged for each of them. While this flag is set countEdited()
    // ignores the signal, which would otherwise take the program's own texts for edits.
    filling_ = true;
    const int marks = int(floor_.marks.size());
    table_->setRowCount(marks + 1);
    // Row i of the schedule is taken for mark i, so schedule_ may only be set when it was computed
    // from the marks as they stand in floor_.
    for (int i = 0; i < marks; ++i)
        fillRow(i, floor_.marks[i], schedule_ ? &schedule_->rows[i] : nullptr);
    fillTotals();
    filling_ = false;
    table_->resizeColumnsToContents();
    // The selection stays on its row. When that row is no longer a mark the last mark is taken:
    // with the third of 3 marks removed, row 2 is now the totals and row 1 is selected.
    if (selected >= 0 && selected < marks)
        selectMark(selected);
    else if (marks > 0)
        selectMark(marks - 1);
    // With a schedule, fillTotals() has already written the summary to the status line, so the
    // hint is only for a floor without figures.
    if (!schedule_)
        status_->setText(marks == 0 ? u"طبقه هنوز تيري ندارد."_s
                                    : u"براي ديدن مقاطع، وزن ها و نتيجه ها «محاسبه همه» را بزنيد."_s);
}

void FloorWindow::fillRow(int row, const FloorMark& mark, const ScheduleRow* figures) {
    table_->setItem(row, Mark, cell(mark.name));
    table_->setItem(row, Count, cell(QString::number(mark.count), true));
    // Each remaining cell gets an empty item first, also when there are no figures: item() returns
    // null for a cell never set, and the lines below write through it. New items also clear the
    // shade and tooltip of an earlier fill.
    for (int c = Span; c < ColumnCount; ++c)
        table_->setItem(row, c, cell(QString()));
    if (!figures)
        return;
    table_->item(row, Span)->setText(fixed(figures->span, 2));
    table_->item(row, Spacing)->setText(fixed(figures->spacing, 1));
    table_->item(row, Height)->setText(fixed(figures->height, 1));
    // Without section names the five section cells stay empty, while the other figures are still
    // shown.
    if (figures->names) {
        table_->item(row, Plate)->setText(figures->names->plate);
        table_->item(row, Angle)->setText(figures->names->angle);
        table_->item(row, TopBar)->setText(figures->names->topBar);
        table_->item(row, DiagonalBar)->setText(figures->names->diagonalBar);
        table_->item(row, BottomBar)->setText(figures->names->bottomBar);
    }
    table_->item(row, Weight)->setText(fixed(figures->weight, 2));
    table_->item(row, Governing)->setText(figures->governing);
    table_->item(row, Ratio)->setText(fixed(figures->ratio, 3));
    table_->item(row, WeightPerJoist)->setText(fixed(figures->weightPerJoist, 1));
    table_->item(row, WeightTotal)->setText(fixed(figures->weightTotal, 1));
    table_->item(row, Verdict)->setText(verdictText(figures->verdict));
    if (figures->verdict == MarkVerdict::Passes)
        return;
    // A mark that does not pass stands out in the whole row, a refused one in another shade, its
    // messages a hover away.
    const QColor shade = figures->verdict == MarkVerdict::Refused ? QColor(255, 236, 179) : QColor(255, 205, 210);
    // Fails and out of scope share one shade. The message goes on each cell of the row, so that it
    // shows wherever the pointer rests.
    for (int c = 0; c < ColumnCount; ++c) {
        table_->item(row, c)->setBackground(shade);
        if (!figures->message.isEmpty())
            table_->item(row, c)->setToolTip(figures->message);
    }
}

void FloorWindow::fillTotals() {
    const int row = int(floor_.marks.size());
    // Summed in 64 bits, so that large counts over many marks do not overflow an int.
    qint64 joists = 0;
    for (const FloorMark& mark : floor_.marks)
        joists += mark.count;
    for (int c = 0; c < ColumnCount; ++c) {
        auto* item = new QTableWidgetItem();
        // Enabled but neither selectable nor editable, so the totals cannot be picked or typed
        // over like a mark.
        item->setFlags(Qt::ItemIsEnabled);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        table_->setItem(row, c, item);
    }
    table_->item(row, Mark)->setText(u"جمع"_s);
    table_->item(row, Count)->setText(QString::number(joists));
    // The number of joists needs no design and is shown at once; weights and verdicts wait for a
    // schedule.
    if (!schedule_)
        return;
    const ScheduleTotals& totals = schedule_->totals;
    table_->item(row, WeightTotal)->setText(QString::number(totals.weightTotal, 'f', 1));
    // Counts the marks that do not pass for whatever reason: one that passes, one that fails and
    // one refused give 2.
    qsizetype failing = 0;
    for (const ScheduleRow& figures : schedule_->rows)
        failing += figures.verdict == MarkVerdict::Passes ? 0 : 1;
    table_->item(row, Verdict)
        ->setText(failing == 0 ? u"همه قابل قبول"_s : QString::number(failing) + u" تير قابل قبول نيست"_s);
    // Each figure with its unit is isolated, so that it reads left to right inside the Persian.
    auto figure = [](const QString& text) -> QString { return QChar(0x2066) + text + QChar(0x2069); };
    QString summary = u"مساحت زير تيرها: "_s + figure(QString::number(totals.area, 'f', 2) + u" m²") +
                      u"   فولاد در هر متر مربع: "_s + figure(fixed(totals.weightPerArea, 2) + u" kg/m²");
    // The cost appears only when the totals have one; otherwise the summary ends with the steel.
    if (totals.cost)
        summary += u"   هزينه: "_s + figure(QString::number(*totals.cost, 'f', 0)) + u"   هزينه در هر متر مربع: "_s +
                   figure(fixed(totals.costPerArea, 0));
    status_->setText(summary);
}

QString FloorWindow::freeName(const QString& wanted) const {
    if (markname::isValid(wanted) && floor_.indexOf(wanted) < 0)
        return wanted;
    // Counting starts one past the number of marks: with J1, J2 and J4 there, J4 is tried first
    // and is taken, so the result is J5. The loop ends because a floor holds only so many names.
    for (int n = int(floor_.marks.size()) + 1;; ++n) {
        QString name = u"J"_s + QString::number(n);
        if (floor_.indexOf(name) < 0)
            return name;
    }
}

// `except` is the index of the mark being renamed, or -1 for a new one. It lets a mark keep a name
// that indexOf() finds only in that mark itself. Each refusal shows its own message, so callers
// just stop.
bool FloorWindow::acceptName(const QString& name, int except) {
    QString problem;
    if (!markname::isValid(name, &problem)) {
        prompter_.showMessage(problem, kAppTitle);
        return false;
    }
    const qsizetype same = floor_.indexOf(name);
    if (same >= 0 && same != except) {
        prompter_.showMessage(u"طبقه تيري به نام «"_s + floor_.marks[same].name + u"» دارد", kAppTitle);
        return false;
    }
    return true;
}

void FloorWindow::addFromMainWindow() {
    // Tested before the question, so that the user does not fill in a name for a floor that is
    // full.
    if (floor_.marks.size() >= kMostMarks) {
        prompter_.showMessage(u"طبقه بيش از "_s + QString::number(kMostMarks) + u" تير نميگيرد", kAppTitle);
        return;
    }
    const std::optional<FloorChooser::NewMark> answer = chooser_.askNewMark(freeName(QString()), this);
    if (!answer || !acceptName(answer->name, -1))
        return;
    // The answer may come from another FloorChooser than the dialog, whose spin box keeps to the
    // range, so the limits are tested here as well.
    if (answer->count < 1 || answer->count > kLargestMarkCount) {
        prompter_.showMessage(u"تعداد تير بايد از 1 تا "_s + QString::number(kLargestMarkCount) + u" باشد", kAppTitle);
        return;
    }
    floor_.marks << FloorMark{answer->name, answer->count, main_.document().form()};
    floorChanged();
    // showFloor() keeps the former selection, so the new mark at the end has to be selected
    // explicitly.
    selectMark(int(floor_.marks.size()) - 1);
}

void FloorWindow::importProjects() {
    const QStringList paths = chooser_.askProjectFiles(this);
    QStringList refused;
    int taken = 0;
    for (const QString& path : paths) {
        // At the limit the remaining files are left out with a single line in the message, and the
        // marks already taken stay.
        if (floor_.marks.size() >= kMostMarks) {
            refused << u"طبقه بيش از "_s + QString::number(kMostMarks) + u" تير نميگيرد";
            break;
        }
        QString message;
        const std::optional<FormState> form = readProjectFile(path, &message, FileKinds::RegularOnly);
        if (!form) {
            refused << message;
            continue;
        }
        // Each project becomes a mark of its file's name, or of the next free name when that is
        // no mark name or names a mark already there.
        floor_.marks << FloorMark{freeName(QFileInfo(path).completeBaseName()), 1, *form};
        // The mark is already in floor_ when the next file is named, so names within one import do
        // not clash: two files called B1, brought into an empty floor, become B1 and J2.
        ++taken;
    }
    // The table is rebuilt once for the whole import, and not at all when every file was refused
    // or the question was cancelled.
    if (taken > 0) {
        floorChanged();
        selectMark(int(floor_.marks.size()) - 1);
    }
    // The refusals wait for the end and come as one message, after the marks that were taken are
    // on show.
    if (!refused.isEmpty())
        prompter_.showMessage(refused.join(u'\n'), kAppTitle);
}

void FloorWindow::duplicateMark() {
    const int index = currentMark();
    if (index < 0 || floor_.marks.size() >= kMostMarks)
        return;
    // A copy and not a reference, because inserting into the list can move its elements.
    FloorMark copy = floor_.marks[index];
    // Two characters are cut from the longest names to make room for "-2" within the limit. B1
    // gives B1-2; when that is taken, as on a second duplicate of B1, freeName() falls back to a J
    // number.
    copy.name = freeName(copy.name.left(markname::kLongestName - 2) + u"-2"_s);
    floor_.marks.insert(index + 1, copy);
    floorChanged();
    selectMark(index + 1);
}

// The main window stores an edited mark back by its name through storeMark(). Renaming or removing
// the mark meanwhile would leave that name without a mark, so both commands ask here first. Names
// are compared by their key, not letter by letter.
bool FloorWindow::markIsFree(int index) {
    if (editedMark_.isEmpty() || markname::key(editedMark_) != markname::key(floor_.marks[index].name))
        return true;
    prompter_.showMessage(u"تير «"_s + floor_.marks[index].name + u"» در پنجره اصلي ويرايش ميشود", kAppTitle);
    return false;
}

void FloorWindow::renameMark() {
    const int index = currentMark();
    if (index < 0 || !markIsFree(index))
        return;
    const std::optional<QString> name = chooser_.askMarkName(floor_.marks[index].name, this);
    // An unchanged name ends here, so that it neither marks the floor as modified nor drops its
    // figures.
    if (!name || *name == floor_.marks[index].name || !acceptName(*name, index))
        return;
    floor_.marks[index].name = *name;
    floorChanged();
}

void FloorWindow::removeMark() {
    const int index = currentMark();
    if (index < 0 || !markIsFree(index))
        return;
    if (!prompter_.askYesNo(u"تير «"_s + floor_.marks[index].name + u"» از طبقه برداشته شود؟", kAppTitle))
        return;
    // showFloor() keeps the row, so the mark after the removed one becomes the selected one, or
    // the new last mark when there is none.
    floor_.marks.removeAt(index);
    floorChanged();
}

bool FloorWindow::setCount(int index, const QString& text) {
    bool number = false;
    // toInt() reports failure for an empty text, for "2.5" and for a number too large for an int,
    // so these are refused along with counts out of range.
    const int count = text.trimmed().toInt(&number);
    if (!number || count < 1 || count > kLargestMarkCount) {
        prompter_.showMessage(u"تعداد تير بايد عددي صحيح از 1 تا "_s + QString::number(kLargestMarkCount) + u" باشد",
                              kAppTitle);
        // The cell still shows the refused text; filling the table again brings back the count the
        // floor holds.
        showFloor();
        return false;
    }
    // Typing the same count again keeps the figures and leaves the floor unmodified.
    if (floor_.marks[index].count != count) {
        floor_.marks[index].count = count;
        floorChanged();
    }
    return true;
}

void FloorWindow::countEdited(QTableWidgetItem* item) {
    if (filling_ || item->column() != Count || item->row() >= floor_.marks.size())
        return;
    // The table is filled again, which deletes the item; the edit is done with first.
    const int row = item->row();
    const QString text = item->text();
    QMetaObject::invokeMethod(
        this,
        [this, row, text] {
            // This runs later from the event loop, when the floor may have fewer marks than at the
            // edit, so the row is tested again. With the window as context, the call is dropped if
            // the window is gone by then.
            if (row < floor_.marks.size())
                setCount(row, text);
        },
        Qt::QueuedConnection);
}

bool FloorWindow::running() const { return run_->running(); }

// `steps` is the number of marks the work will count in designed_, or 0 when it reports no count.
// The counter and the clock are set before the work starts, because lookAtRun() reads both.
void FloorWindow::startWork(const QString& status, qsizetype steps, std::function<void()> work) {
    designed_ = 0;
    designing_ = steps;
    runClock_.start();
    // The commands and the table stay off for the whole run. Each way a run can end, finished or
    // cancelled, must therefore pass through endWork().
    for (QAction* action : floorActions_)
        action->setEnabled(false);
    table_->setEnabled(false);
    status_->setText(status);
    run_->start(std::move(work));
}

void FloorWindow::endWork() {
    // A short run never made a dialog. Deletion is deferred because cancelRun() is reached from
    // the dialog's own signal, and deleting a sender while it is emitting would crash. The null
    // lets the next run make a dialog of its own.
    if (progress_)
        progress_->deleteLater();
    progress_ = nullptr;
    for (QAction* action : floorActions_)
        action->setEnabled(true);
    table_->setEnabled(true);
}

void FloorWindow::runAll() {
    if (running() || floor_.marks.isEmpty())
        return;
    // Tells runFinished() and cancelRun() which of the two kinds of run is ending.
    sizingRunning_ = false;
    // The watch gives the work the counter to advance and the flag by which it learns of a cancel.
    const ScheduleWatch watch{&designed_, run_->cancelFlag()};
    // The work gets its own copy of the floor and does not read floor_ in the background. It
    // leaves its result in result_, which runFinished() moves to schedule_.
    startWork(u"تيرهاي طبقه محاسبه ميشوند..."_s, floor_.marks.size(),
              [this, floor = floor_, watch] { result_ = computeSchedule(floor, floor.settings.price(), 0, watch); });
}

void FloorWindow::sizeAll() {
    if (running() || floor_.marks.isEmpty())
        return;
    // More types than marks would have no use, so the number of marks is the upper limit.
    const std::optional<int> types = chooser_.askTypes(int(floor_.marks.size()), this);
    if (!types)
        return;
    // Set only after the question was answered, so that a cancelled question changes nothing.
    sizingRunning_ = true;
    FloorSizingRequest request;
    request.types = *types;
    request.cancel = run_->cancelFlag();
    // The search tells no count as it goes: its progress is shown as work under way.
    startWork(u"سبکترين مقاطع تيرهاي طبقه جستجو ميشود..."_s, 0,
              [this, floor = floor_, request] { sizing_ = sizeFloor(floor, request); });
}

void FloorWindow::lookAtRun() {
    // The dialog is made once per run, at the first look after half a second; a run that ends
    // sooner shows only the status line.
    if (!progress_ && runClock_.elapsed() >= kQuietMilliseconds) {
        // With designing_ at 0 the range is 0 to 0, which Qt draws as a busy bar without a figure.
        // That is the case for sizing.
        progress_ = new QProgressDialog(status_->text(), u"انصراف"_s, 0, int(designing_), this);
        progress_->setObjectName(u"PROGRESS"_s);
        progress_->setWindowTitle(kAppTitle);
        progress_->setLayoutDirection(Qt::RightToLeft);
        // The quiet time has already passed, so the dialog's own delay before showing is switched
        // off.
        progress_->setMinimumDuration(0);
        connect(progress_, &QProgressDialog::canceled, this, &FloorWindow::cancelRun);
        progress_->show();
    }
    // designed_ is advanced by the work while this reads it, hence the atomic load. A busy bar
    // gets no value.
    if (progress_ && designing_ > 0)
        progress_->setValue(int(designed_.load()));
}

void FloorWindow::cancelRun() {
    // The run is ended here only when stop() reports true; otherwise the window is left as it is.
    if (!run_->stop())
        return;
    endWork();
    showFloor();
    // Written after showFloor(), which may set the status line itself. No result is taken from a
    // cancelled run, so figures from before it remain in the table.
    status_->setText(sizingRunning_ ? u"جستجو لغو شد."_s : u"محاسبه لغو شد."_s);
    emit runEnded();
}

void FloorWindow::runFinished() {
    // Both kinds of run report to the same callback; a sizing has its own ending, since its result
    // needs the user's consent.
    if (sizingRunning_)
        return sizingFinished();
    endWork();
    schedule_ = std::move(result_);
    showFloor();
    emit runEnded();
}

void FloorWindow::sizingFinished() {
    // Comes before any message, so that the progress dialog is gone when the question appears.
    endWork();
    const FloorSizing result = std::move(sizing_);
    // One line for each mark without a section, its name followed by the reasons, used by the
    // refusal as well as by the question.
    QStringList unsized;
    for (const SizedMark& mark : result.marks)
        if (!mark.sized)
            unsized << mark.name + u": "_s + mark.messages.join(u"، "_s);
    // No type found means there is nothing to put in place, even if the result calls itself
    // feasible.
    if (!result.feasible || result.typeCount == 0) {
        prompter_.showMessage(u"با اين شمار تيپ ها هيچ مقطعي از فهرست اعضا همه تيرها را قابل قبول نميکند."_s +
                                  (unsized.isEmpty() ? QString() : u'\n' + unsized.join(u'\n')),
                              kAppTitle);
        showFloor();
        emit runEnded();
        return;
    }
    // With 10 marks of which 2 found no section, the question speaks of 8. Unless the search
    // proved its result, the text adds that it is the best found within the search.
    QString question = QString::number(result.marks.size() - unsized.size()) + u" تير با "_s +
                       QString::number(result.typeCount) + u" تيپ، فولاد "_s + QString::number(result.steel, 'f', 1) +
                       u" kg"_s + (result.proven ? QString() : u" (بهترين يافته در حد جستجو)"_s) +
                       u". مقاطع يافته به جاي مقاطع تيرها بنشيند؟"_s;
    if (!unsized.isEmpty())
        question += u"\nبراي اين تيرها مقطعي يافت نشد و همان ميمانند:\n"_s + unsized.join(u'\n');
    // The question comes first in the condition, so it is asked even when the sections found are
    // those the floor has. In that case, or after a no, the floor stays unmodified and showFloor()
    // replaces the status text of the search.
    if (prompter_.askYesNo(question, kAppTitle) && result.floor != floor_) {
        floor_ = result.floor;
        floorChanged();
    } else {
        showFloor();
    }
    emit runEnded();
}

void FloorWindow::exportSchedule() {
    // The command stays enabled for a floor without marks, so each export turns an empty floor
    // away itself.
    if (floor_.marks.isEmpty())
        return;
    const QString path = askExportPath(u"schedule"_s, u"csv"_s, u"جدول (*.csv)"_s);
    if (path.isEmpty())
        return;
    // The export is of the floor as it is now, whether or not its marks were designed since.
    const FloorSchedule schedule = schedule_ ? *schedule_ : computeSchedule(floor_, floor_.settings.price());
    QString message;
    // Figures computed just for this export are not kept in schedule_, so the table looks the same
    // afterwards.
    if (!spantableexport::write(path, scheduleexport::csv(schedule), &message))
        prompter_.showMessage(message, kAppTitle);
}

void FloorWindow::exportBook() {
    if (floor_.marks.isEmpty())
        return;
    const QString path = askExportPath(u"book"_s, u"pdf"_s, u"دفترچه محاسبات (*.pdf)"_s);
    if (path.isEmpty())
        return;
    // Every footer names the floor: by its own name, else by its file's.
    const QString heading = floor_.settings.value(u"name").value_or(shownName());
    const BookOutcome outcome =
        writeCalculationBook(floor_, heading, floor_.settings.price(), path, paintCalculationBook, prompter_);
    // A book is written even when joists in it do not pass; the user is then told which. When
    // nothing was written, no message is added here.
    if (outcome.written && !outcome.allPass()) {
        QStringList names;
        for (const BookMark& mark : outcome.notPassing)
            names << mark.name;
        prompter_.showMessage(u"دفترچه نوشته شد. اين تيرها قابل قبول نيستند و دفترچه آنها را چنين نشان ميدهد: "_s +
                                  names.join(u"، "_s),
                              kAppTitle);
    }
}

void FloorWindow::exportDxf() {
    if (floor_.marks.isEmpty())
        return;
    const QString path = askExportPath(u"floor"_s, u"dxf"_s, u"نقشه DXF (*.dxf)"_s);
    if (path.isEmpty())
        return;
    // The fallback title has no suffix: plan.plxf gives "plan", and a floor never saved gives
    // "floor".
    const QString base = filePath_.isEmpty() ? u"floor"_s : QFileInfo(filePath_).completeBaseName();
    QString message;
    const std::optional<WorkshopFloor> workshop = workshopFloorOf(floor_, &message);
    if (!workshop) {
        prompter_.showMessage(message, kAppTitle);
        return;
    }
    // Titled as the command line titles a floor: by its own name, else by its file's.
    const FloorDrawings drawings =
        floorDrawingsOf(*workshop, u"FLOOR "_s + floor_.settings.value(u"name").value_or(base));
    if (!spantableexport::write(path, dxfwriter::write(stacked(drawings.drawings)), &message)) {
        prompter_.showMessage(message, kAppTitle);
        return;
    }
    // Two groups are named: first the marks the cut list refused, then those it holds whose
    // verdict is other than passing. The file has been written by now, so this is a notice and not
    // a refusal.
    QStringList names;
    for (const RefusedMark& mark : drawings.cutList.refused)
        names << mark.mark;
    for (const MarkCutList& mark : drawings.cutList.marks)
        if (mark.verdict != MarkVerdict::Passes)
            names << mark.mark;
    if (!names.isEmpty())
        prompter_.showMessage(u"نقشه نوشته شد. اين تيرها قابل قبول نيستند: "_s + names.join(u"، "_s), kAppTitle);
}

// Suggests a file beside the floor with the same base name: /plans/first.plxf exported as csv
// suggests /plans/first.csv. A floor without a path offers `unnamed` instead.
QString FloorWindow::askExportPath(const QString& unnamed, const QString& suffix, const QString& filter) {
    const QString name =
        filePath_.isEmpty() ? unnamed : QFileInfo(filePath_).path() + u'/' + QFileInfo(filePath_).completeBaseName();
    const QString path = chooser_.askSavePath(name + u'.' + suffix, filter, this);
    // A cancelled question must stay empty. withSuffix() would turn it into ".csv", and the
    // callers would no longer see the cancel.
    return path.isEmpty() ? path : withSuffix(path, suffix);
}

WorkshopDialog* FloorWindow::openWorkshopList(WorkshopDialog::List list) {
    if (floor_.marks.isEmpty()) {
        prompter_.showMessage(u"اين طبقه تيري ندارد"_s, kAppTitle);
        return nullptr;
    }
    // The lists are of the floor as it is now, whether or not its marks were designed since; a
    // mark whose joist cannot be made is set aside by the dialog itself, with its reason.
    QString message;
    const std::optional<WorkshopFloor> workshop = workshopFloorOf(floor_, &message);
    if (!workshop) {
        prompter_.showMessage(message, kAppTitle);
        return nullptr;
    }
    auto* dialog = new WorkshopDialog(list, *workshop, prompter_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without waiting, so the command returns while the list is open. The dialog deletes
    // itself on closing, and the returned pointer holds only until then.
    dialog->show();
    return dialog;
}

QString FloorWindow::shownName() const {
    return filePath_.isEmpty() ? u"طبقه جديد"_s : QFileInfo(filePath_).fileName();
}

void FloorWindow::editMark() {
    const int index = currentMark();
    if (index < 0)
        return;
    // The mark is handed over by name and not by index, because marks may be added or removed
    // while it is being edited, which shifts the rows.
    main_.editFloorMark(*this, floor_.marks[index].name);
}

bool FloorWindow::storeMark(const QString& name, const FormState& form) {
    // The mark is looked up by name at the moment of storing. False tells the caller that the
    // floor no longer has it and nothing was stored.
    const qsizetype index = floor_.indexOf(name);
    if (index < 0) {
        prompter_.showMessage(u"طبقه ديگر تير «"_s + name + u"» را ندارد", kAppTitle);
        return false;
    }
    // An edit that changed nothing keeps the figures and does not mark the floor as modified.
    if (floor_.marks[index].form != form) {
        floor_.marks[index].form = form;
        floorChanged();
    }
    return true;
}

bool FloorWindow::writeTo(const QString& path) {
    QString message;
    if (!saveFloorFile(path, floor_, &message)) {
        prompter_.showMessage(message, kAppTitle);
        return false;
    }
    // The path and the unsaved mark change only after the file was written, so a failed save
    // leaves the floor modified and under its former name. The figures stay, as saving does not
    // alter the floor.
    filePath_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    showTitle();
    emit fileNamed(filePath_);
    return true;
}

bool FloorWindow::save() {
    if (filePath_.isEmpty())
        return saveAs();
    return writeTo(filePath_);
}

// A cancelled question returns false like a failed write does, and closeEvent() relies on that to
// keep the window open.
bool FloorWindow::saveAs() {
    const QString suggested = filePath_.isEmpty() ? u"floor.plxf"_s : filePath_;
    const QString path = chooser_.askSavePath(suggested, u"طبقه ها (*.plxf)"_s, this);
    if (path.isEmpty())
        return false;
    return writeTo(withSuffix(path, kFloorSuffix));
}

void FloorWindow::closeEvent(QCloseEvent* event) {
    if (modified_) {
        switch (prompter_.askSaveDiscardCancel(u"تغييرات اين طبقه ذخيره نشده است. آيا ميخواهيد آنها را ذخيره کنيد؟"_s,
                                               kAppTitle)) {
        case SaveChoice::Cancel:
            return event->ignore();
        case SaveChoice::Save:
            // The user wanted the changes kept, so a save that failed or was cancelled also calls
            // off the closing.
            if (!save())
                return event->ignore();
            break;
        case SaveChoice::Discard:
            break;
        }
    }
    // Stopped only once the closing is certain: a cancel above returns earlier and lets the run go
    // on.
    run_->stop();
    event->accept();
}
