// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantabledialog.h"

#include "backgroundwork.h"
#include "desktopsettings.h"
#include "fonts.h"
#include "messagetext.h"
#include "spantablepdf.h"

#include "model/application.h"
#include "model/prompter.h"
#include "tables/sectionnames.h"
#include "tables/spantableexport.h"
#include "tables/spantablepage.h"
#include "tables/tableaxes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A field's value as the main window's read would keep it, or `otherwise` when it is not positive.
double valueOr(const FormState& form, Field field, double otherwise) {
    const double value = tableaxes::fieldValue(form, field);
    // A NaN fails this comparison too, so it also gives way to `otherwise`.
    return value > 0 ? value : otherwise;
}

// Builds the comma-separated text that the live load and height fields start with; an empty list
// gives an empty text.
QString joined(const QList<double>& values) {
    QStringList texts;
    for (double value : values)
        texts << tableaxes::shownNumber(value);
    return texts.join(u',');
}

// Shared by stop() and finish(), so a cancellation reads the same whichever of them reports it.
const QString kCancelled = u"محاسبه متوقف شد."_s;

// Said while the table on show was computed for other inputs than the fields now hold.
const QString kStale = u"ورودي ها پس از محاسبه اين جدول تغيير کرده اند؛ براي جدول تازه «محاسبه» را بزنيد."_s;

} // namespace

// With 1366x728 available and a 16x64 frame the room is 1350x664, so a preferred 960x680 opens at
// 960x664. A screen smaller than the minimum still yields the minimum.
QSize SpanTableDialog::sizeFor(const QSize& preferred, const QSize& minimum, const QRect& available,
                               const QSize& frame) {
    // The frame, the window manager's title bar among it, stays on the screen with the dialog;
    // what does not fit is scrolled in the table.
    const QSize room = (available.size() - frame).expandedTo(minimum);
    // `room` is already at least `minimum`; the last step matters when `preferred` itself is
    // smaller than that.
    return preferred.boundedTo(room).expandedTo(minimum);
}

// A span of 4 m gives a range from 3 to 8 in steps of 0.25. The same 4 m stands in when the
// project has no positive span.
QString SpanTableDialog::spansFor(const FormState& project) {
    const double span = valueOr(project, Field::Span, 4);
    // A short span is not reduced: 1.2 m starts at 1.2, where taking a metre off 1 m or less would
    // start the range at zero or below.
    const double from = span > 1.5 ? span - 1 : span;
    return tableaxes::shownNumber(from) + u":" + tableaxes::shownNumber(span + 4) + u":0.25";
}

// A live load of 200 gives 150, 200, 250, 300, 400 and 500. At 50 the first step lands on zero and
// is dropped, leaving five loads from 50 to 350.
QString SpanTableDialog::liveLoadsFor(const FormState& project) {
    const double live = valueOr(project, Field::LiveLoad, 200);
    QList<double> loads;
    for (double step : {-50.0, 0.0, 50.0, 100.0, 200.0, 300.0})
        if (live + step > 0)
            loads << tableaxes::asField(live + step, Field::LiveLoad);
    return joined(loads);
}

// A height of 22.5 gives 20, 22.5, 25 and 27.5; steps that would reach zero or less are left out.
QString SpanTableDialog::heightsFor(const FormState& project) {
    const double height = valueOr(project, Field::JoistHeight, 22.5);
    QList<double> heights;
    for (double step : {-2.5, 0.0, 2.5, 5.0})
        if (height + step > 0)
            heights << tableaxes::asField(height + step, Field::JoistHeight);
    return joined(heights);
}

// The form is copied, so later edits in the main window do not reach an open dialog. The prompter
// is kept by reference and must outlive the dialog.
SpanTableDialog::SpanTableDialog(const FormState& project, const QString& projectName,
                                 std::function<void(const FormState&)> apply, Prompter& prompter, QWidget* parent)
    : QDialog(parent), project_(project), projectName_(projectName), apply_(std::move(apply)), prompter_(prompter) {
    setObjectName(u"SpanTableDialog"_s);
    setWindowTitle(u"SPAN TABLE"_s);
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);

    // The dialog is laid out right to left, but figures and the FROM:TO:STEP form have to read
    // left to right, so the edits override the direction.
    auto field = [this](const char16_t* name, const QString& text) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromUtf16(name));
        edit->setLayoutDirection(Qt::LeftToRight);
        return edit;
    };
    spans_ = field(u"Spans", spansFor(project));
    liveLoads_ = field(u"LiveLoads", liveLoadsFor(project));
    heights_ = field(u"Heights", heightsFor(project));
    // The price comes from the saved setting, which start() writes back once a request with a
    // price is accepted.
    const std::optional<double> price = desktopsettings::steelPrice();
    price_ = field(u"Price", price ? tableaxes::shownNumber(*price) : QString());
    price_->setPlaceholderText(u"بدون قيمت"_s);
    vibration_ = new QCheckBox(u"هر مقطع در برآورد ارتعاش کف هم قابل قبول باشد"_s, this);
    vibration_->setObjectName(u"Vibration"_s);

    auto* fields = new QFormLayout;
    fields->addRow(spansLabel(), spans_);
    fields->addRow(liveLoadsLabel(), liveLoads_);
    fields->addRow(heightsLabel(), heights_);
    fields->addRow(priceLabel(), price_);
    fields->addRow(QString(), vibration_);

    status_ = new QLabel(this);
    status_->setObjectName(u"Status"_s);
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"Progress"_s);
    // A range of 0 to 0 would make Qt draw a moving busy bar, so the idle bar uses 0 to 1.
    progress_->setRange(0, 1);
    progress_->setValue(0);

    grid_ = new QTableWidget(0, 0, this);
    grid_->setObjectName(u"Table"_s);
    // Figures with their units ("4 m", "200 kg/m²") read left to right, as in the exported table.
    grid_->setLayoutDirection(Qt::LeftToRight);
    // With editing off, a double click on a cell serves useCell() alone and cannot open an editor.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setFont(persianFont(9));
    // Small enough for any laptop's screen; the dialog opens larger where there is room.
    grid_->setMinimumSize(360, 120);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &SpanTableDialog::useCell);

    auto button = [this](const QString& caption, const char16_t* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf16(name));
        // Push buttons in a dialog are auto-default unless told otherwise; with that off, Enter in
        // a field goes to the default button, COMPUTE.
        b->setAutoDefault(false);
        return b;
    };
    compute_ = button(u"محاسبه"_s, u"COMPUTE");
    compute_->setDefault(true);
    cancel_ = button(u"توقف"_s, u"CANCEL");
    exportCsv_ = button(rightToLeftCaption(u"ذخيره CSV..."_s), u"ExportCsv");
    exportPdf_ = button(rightToLeftCaption(u"ذخيره PDF..."_s), u"ExportPdf");
    close_ = button(u"بستن"_s, u"CLOSE");
    // The lambda lets start() use its default options, which a direct connection to the member
    // function could not supply.
    connect(compute_, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel_, &QPushButton::clicked, this, &SpanTableDialog::stop);
    connect(exportCsv_, &QPushButton::clicked, this, [this] { askAndExport(false); });
    connect(exportPdf_, &QPushButton::clicked, this, [this] { askAndExport(true); });
    connect(close_, &QPushButton::clicked, this, &SpanTableDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(compute_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(exportCsv_);
    buttons->addWidget(exportPdf_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    // The worker only queues finished cells; the window takes them a few times a second.
    computation_ = new BackgroundWork([this] { showFinishedCells(); }, [this] { finish(); }, this);
    // textEdited reports typing by the user but not setText(), so filling a field from code does
    // not mark the table stale.
    for (QLineEdit* edit : {spans_, liveLoads_, heights_, price_})
        connect(edit, &QLineEdit::textEdited, this, &SpanTableDialog::markStale);
    connect(vibration_, &QCheckBox::toggled, this, &SpanTableDialog::markStale);
    // Has to follow the creation of `computation_`, because updateButtons() asks computing(),
    // which dereferences it.
    updateButtons();

    // Without a parent the primary screen decides the size; when there is no screen at all, the
    // layout's own size is kept.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        resize(sizeFor(kPreferredSize, minimumSizeHint(), screen->availableGeometry(), kFrameRoom));
}

QString SpanTableDialog::spansLabel() { return u"دهانه ها بر حسب متر (FROM:TO:STEP)"_s; }
QString SpanTableDialog::liveLoadsLabel() { return u"بارهاي زنده بر حسب kg/m²"_s; }
QString SpanTableDialog::heightsLabel() { return u"ارتفاع هاي تيرچه بر حسب cm"_s; }
QString SpanTableDialog::priceLabel() { return u"قيمت هر کيلوگرم فولاد"_s; }

// The work writes to members of this dialog, and those are destroyed before QObject deletes its
// children, so the stop cannot be left to the child's own destruction.
SpanTableDialog::~SpanTableDialog() { computation_->stop(); }

bool SpanTableDialog::computing() const { return computation_->running(); }

// Checks the fields in turn and stops at the first bad one. True means that the work has begun,
// not that a table exists: the outcome comes later through tableEnded, which a refusal here does
// not emit.
bool SpanTableDialog::start(const SpanTableOptions& given) {
    // A second call during a computation changes nothing, since the work in progress is using
    // `request_`.
    if (computing())
        return false;
    // Each field read as the command line reads its option.
    SpanTableRequest request;
    // The request is built in a local, so `request_`, which gives the grid its row and column
    // arithmetic, is not left half filled by a bad field.
    request.project = project_;
    QString problem;
    auto refuse = [this](const QString& what, const QString& why) {
        // The table on show no longer answers the fields: it goes, and cannot be exported.
        clearTable();
        status_->setText(isolatedForDisplay(what + u": " + why));
        return false;
    };
    const std::optional<QList<double>> spans =
        tableaxes::spansOf(spans_->text(), &problem, tableaxes::Wording::Persian);
    if (!spans)
        return refuse(spansLabel(), problem);
    const std::optional<QList<double>> live =
        tableaxes::valuesOf(liveLoads_->text(), Field::LiveLoad, &problem, tableaxes::Wording::Persian);
    if (!live)
        return refuse(liveLoadsLabel(), problem);
    const std::optional<QList<double>> heights =
        tableaxes::valuesOf(heights_->text(), Field::JoistHeight, &problem, tableaxes::Wording::Persian);
    if (!heights)
        return refuse(heightsLabel(), problem);
    // A blank price is valid and means a table without costs; a text that is present but
    // unreadable is refused.
    if (!price_->text().trimmed().isEmpty()) {
        request.pricePerKg = tableaxes::priceOf(price_->text(), &problem, tableaxes::Wording::Persian);
        if (!request.pricePerKg)
            return refuse(priceLabel(), problem);
    }
    request.spans = *spans;
    request.liveLoads = *live;
    request.heights = *heights;
    request.vibration = vibration_->isChecked();
    // The limit counts searches, not grid cells: 21 spans, 6 live loads and 4 heights need 504
    // searches but fill 126 cells.
    const qsizetype searches = request.spans.size() * request.liveLoads.size() * request.heights.size();
    if (searches > tableaxes::kMaxSearches)
        return refuse(u"اندازه جدول"_s, u"اين جدول "_s + QString::number(searches) + u" جستجوي مقطع ميخواهد؛ حداکثر " +
                                            QString::number(tableaxes::kMaxSearches));
    // Saved only after the fields and the size limit have passed. A blank price leaves the earlier
    // setting as it was.
    if (request.pricePerKg)
        desktopsettings::setSteelPrice(*request.pricePerKg);

    // All of this is reset before the work starts. No computation is running here, which is why
    // `finished_` is cleared without its mutex.
    request_ = request;
    table_.reset();
    stale_ = false;
    done_ = 0;
    finished_.clear();
    prepareGrid(request_);
    status_->setText(u"جستجوي سبکترين مقطع براي "_s + QString::number(searches) + u" تيرچه...");

    SpanTableOptions options = given;
    // The caller's options are copied, then their cancel flag and both callbacks are replaced by
    // the dialog's own.
    options.cancel = computation_->cancelFlag();
    // Called from the computation, where widgets must not be touched; the count goes into an
    // atomic that showFinishedCells() reads in the window's thread.
    options.progress = [this](qint64 done, qint64) { done_ = done; };
    options.cellFinished = [this](qsizetype index, const SpanTableCell& cell) {
        const std::lock_guard lock(finishedMutex_);
        finished_ << std::pair{index, cell};
    };
    // `options` is captured by value because start() returns while the work still needs it.
    // finish() reads `result_` once the work has ended.
    computation_->start([this, options] { result_ = computeSpanTable(request_, options); });
    updateButtons();
    return true;
}

// Spans become rows and live loads columns. Heights have no axis of their own, as a cell holds one
// height, so `shown_` has spans times live loads entries, stored row by row.
void SpanTableDialog::prepareGrid(const SpanTableRequest& request) {
    // clear() drops items and headers but keeps the dimensions, so the counts are set afterwards.
    grid_->clear();
    grid_->setRowCount(int(request.spans.size()));
    grid_->setColumnCount(int(request.liveLoads.size()));
    QStringList columns, rows;
    for (double live : request.liveLoads)
        columns << tableaxes::shownNumber(live) + u" kg/m²";
    for (double span : request.spans)
        rows << tableaxes::shownNumber(span) + u" m";
    grid_->setHorizontalHeaderLabels(columns);
    grid_->setVerticalHeaderLabels(rows);
    shown_ = QList<std::optional<SpanTableCell>>(request.spans.size() * request.liveLoads.size());
    // The bar counts grid cells, so 21 spans by 6 live loads run to 126.
    progress_->setRange(0, int(shown_.size()));
    progress_->setValue(0);
}

void SpanTableDialog::showFinishedCells() {
    QList<std::pair<qsizetype, SpanTableCell>> cells;
    {
        // The queue is swapped out under the lock and the widgets are built after its release, so
        // the computation does not wait for the drawing.
        const std::lock_guard lock(finishedMutex_);
        cells.swap(finished_);
    }
    for (const auto& [index, cell] : cells)
        showCell(index, cell);
    // One new cell can move the lightest or heaviest weight and with it the shade of the others,
    // so the grid is shaded again once per batch.
    if (!cells.isEmpty())
        shadeCells();
    progress_->setValue(int(done_.load()));
}

// Records the cell and draws it. With 6 live loads, index 13 lands in row 2, column 1, both
// counted from zero.
void SpanTableDialog::showCell(qsizetype index, const SpanTableCell& cell) {
    shown_[index] = cell;
    const int row = int(index / request_.liveLoads.size()), column = int(index % request_.liveLoads.size());
    const bool priced = request_.pricePerKg.has_value();
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A cell without a section is drawn as a dash, which tells it from one still being computed,
    // whose place stays blank.
    if (cell.section) {
        QString text = QString::number(cell.weightPerArea, 'f', 2);
        if (priced)
            text += u"  (" + QString::number(*cell.costPerArea, 'f', 2) + u")";
        text += u"\n" + tableaxes::shownNumber(cell.height) + u" cm";
        item->setText(text);
        item->setToolTip(cellTip(cell, priced));
    } else {
        item->setText(u"—"_s);
    }
    // The table takes ownership of the item and deletes one it replaces.
    grid_->setItem(row, column, item);
}

// Takes two passes, one for the range of weights and one for the colours. Weights of 6, 7 and 8
// get shades 0, 0.5 and 1.
void SpanTableDialog::shadeCells() {
    double lightest = 0, heaviest = 0;
    bool any = false;
    for (const std::optional<SpanTableCell>& cell : std::as_const(shown_)) {
        if (!cell || !cell->section)
            continue;
        // The first cell with a section sets both ends; starting from the initial zeros would pin
        // the lightest weight at 0.
        lightest = any ? std::min(lightest, cell->weightPerArea) : cell->weightPerArea;
        heaviest = any ? std::max(heaviest, cell->weightPerArea) : cell->weightPerArea;
        any = true;
    }
    for (qsizetype i = 0; i < shown_.size(); ++i) {
        const std::optional<SpanTableCell>& cell = shown_[i];
        if (!cell || !cell->section)
            continue;
        // With one cell, or equal weights, the range is zero; shade 0 is used instead of dividing
        // by it.
        const double shade = heaviest > lightest ? (cell->weightPerArea - lightest) / (heaviest - lightest) : 0;
        // The item exists because showCell() fills `shown_` and the grid together.
        grid_->item(int(i / request_.liveLoads.size()), int(i % request_.liveLoads.size()))
            ->setBackground(spanTableShade(shade));
    }
}

void SpanTableDialog::finish() {
    // Cells queued since the last periodic update are drawn first, so the grid is complete before
    // the status describes it.
    showFinishedCells();
    switch (result_.status) {
    case SizingStatus::Cancelled:
        status_->setText(kCancelled);
        break;
    case SizingStatus::InputInvalid:
        status_->setText(result_.messages.join(u'\n'));
        break;
    case SizingStatus::Completed: {
        // `table_` is filled in this case alone, so a cancelled or refused computation leaves
        // nothing to export.
        table_ = result_;
        // Cells with a section have two lines of text, more than a default row is sure to show.
        grid_->resizeRowsToContents();
        const QString shown =
            result_.pricePerKg ? u"فولاد در هر m² کف (و هزينه آن در هر m²)"_s : u"فولاد در هر m² کف"_s;
        // Sections that passed every code check but got no floor-vibration estimate are not the
        // member lists' fault: the messages below say which value of the estimate was not finite.
        QString text = result_.anySection()
                           ? shown + u" و ارتفاع تيرچه سبکترين مقطع؛ با دو بار کليک روي يک خانه، آن مقطع در "
                                     u"پنجره اصلي قرار ميگيرد."
                       : result_.vibrationNotMade
                           ? u"در هيچ خانه اي مقطعي نيست: براي مقاطعي که همه کنترلهاي آيين نامه را مي گذرانند، "
                             u"برآورد ارتعاش کف ممکن نشد."_s
                           : u"در هيچ خانه اي هيچ مقطعي از فهرست اعضا قابل قبول نيست."_s;
        if (!result_.messages.isEmpty())
            text += u"\n" + result_.messages.join(u'\n');
        // Fields changed while it was computed: the table answers the inputs it was started with.
        status_->setText(stale_ ? kStale : isolatedForDisplay(text));
        break;
    }
    }
    updateButtons();
    // Emitted last, so receivers find table(), the status text and the buttons already settled.
    emit tableEnded(result_.status);
}

// Does nothing when no work was stopped, so reject() and useCell() can call it freely without a
// stray tableEnded. Cells already drawn stay in the grid and can still be chosen.
void SpanTableDialog::stop() {
    if (!computation_->stop())
        return;
    status_->setText(kCancelled);
    updateButtons();
    emit tableEnded(SizingStatus::Cancelled);
}

void SpanTableDialog::reject() {
    // Stopping comes first, so tableEnded goes out before the dialog reports its rejection.
    stop();
    QDialog::reject();
}

// Goes by `shown_` rather than `table_`, so a finished cell can be chosen while others are still
// being computed. Stale tables, blank cells and dashes are ignored.
void SpanTableDialog::useCell(int row, int column) {
    const qsizetype index = qsizetype(row) * request_.liveLoads.size() + column;
    if (stale_ || index < 0 || index >= shown_.size() || !shown_[index] || !shown_[index]->section)
        return;
    const SpanTableCell& cell = *shown_[index];
    // The form is built in full before the work is stopped and the dialog closed; `apply_` then
    // receives it after accept().
    FormState form = spanTableForm(project_, cell.span, cell.liveLoad, cell.height);
    cell.section->choice.applyTo(form);
    stop();
    accept();
    apply_(form);
}

bool SpanTableDialog::exportCsv(const QString& path) {
    // With no complete table, or a stale one, this returns false without a message; the prompter
    // is used when writing fails.
    if (!table_ || stale_)
        return false;
    QString message;
    if (spantableexport::write(path, spantableexport::csv(*table_), &message))
        return true;
    prompter_.showMessage(message, kAppTitle);
    return false;
}

bool SpanTableDialog::exportPdf(const QString& path) {
    if (!table_ || stale_)
        return false;
    // The page combines the finished table with the form the dialog was opened with and today's
    // date.
    const SpanTablePage page = spanTablePageOf(*table_, project_, projectName_, QDate::currentDate());
    QString message;
    if (writeSpanTablePdf(page, path, paintSpanTablePdf, &message))
        return true;
    prompter_.showMessage(message, kAppTitle);
    return false;
}

void SpanTableDialog::askAndExport(bool pdf) {
    const QString path =
        pdf ? QFileDialog::getSaveFileName(this, u"ذخيره جدول در PDF"_s, u"spantable.pdf"_s, u"فايل PDF (*.pdf)"_s)
            : QFileDialog::getSaveFileName(this, u"ذخيره جدول در CSV"_s, u"spantable.csv"_s, u"فايل CSV (*.csv)"_s);
    // An empty path means that the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    // The results are not checked here because both exports report a failed write themselves.
    if (pdf)
        exportPdf(path);
    else
        exportCsv(path);
}

// Has to be called after a change to the running state, `table_` or `stale_`, as the buttons do
// not follow these by themselves.
void SpanTableDialog::updateButtons() {
    compute_->setEnabled(!computing());
    cancel_->setEnabled(computing());
    const bool exportable = !computing() && table_.has_value() && !stale_;
    exportCsv_->setEnabled(exportable);
    exportPdf_->setEnabled(exportable);
}

void SpanTableDialog::markStale() {
    // With no table and no work under way there is nothing to go stale. Once set, the flag stays
    // until the next start() or clearTable(), even if the old text is typed back.
    if (stale_ || (!table_ && !computing()))
        return;
    stale_ = true;
    // During a computation the progress text stays, and finish() shows the stale notice instead.
    if (!computing())
        status_->setText(kStale);
    updateButtons();
}

void SpanTableDialog::clearTable() {
    table_.reset();
    stale_ = false;
    // The request, `shown_` and the grid are emptied together because cell indices are worked out
    // from all three.
    request_ = {};
    shown_.clear();
    grid_->clear();
    grid_->setRowCount(0);
    grid_->setColumnCount(0);
    progress_->setRange(0, 1);
    progress_->setValue(0);
    updateButtons();
}

// Needs a cell that has a section, which it dereferences unchecked; showCell() calls it in that
// case only.
QString SpanTableDialog::cellTip(const SpanTableCell& cell, bool priced) {
    const SectionNames names = SectionNames::of(cell.section->choice);
    QStringList lines{u"فولاد در هر m² کف: "_s + QString::number(cell.weightPerArea, 'f', 2) + u" kg/m²"};
    if (priced && cell.costPerArea)
        lines << u"هزينه در هر m² کف: "_s + QString::number(*cell.costPerArea, 'f', 2);
    lines << u"ارتفاع تيرچه: "_s + tableaxes::shownNumber(cell.height) + u" cm (حداقل " +
                 tableaxes::shownNumber(cell.minHeight) + u" cm)"
          << names.plate + u" " + names.angle << names.topBar + u"/" + names.diagonalBar + u"/" + names.bottomBar
          << cell.section->governing + u": " + QString::number(cell.section->governingRatio, 'f', 3);
    return lines.join(u'\n');
}
