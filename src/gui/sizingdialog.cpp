// SPDX-License-Identifier: GPL-3.0-or-later
#include "sizingdialog.h"

#include "backgroundwork.h"
#include "desktopsettings.h"
#include "fonts.h"

#include "sizing/floorcost.h"
#include "tables/tableaxes.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The columns of the result table, from the right as the dialog reads: rank, the steel per metre
// of joist and per m² of floor (and its cost once a price is known), the six members as their
// lists show them, and the check that governs with its ratio.
enum Column {
    Rank,
    Weight,
    WeightPerArea,
    CostPerArea,
    PlateWidth,
    PlateThickness,
    Angle,
    TopBar,
    DiagonalBar,
    BottomBar,
    Ratio,
    Governing,
    ColumnCount
};
const List kMemberLists[] = {List::PlateWidth, List::PlateThickness, List::Angle,
                             List::TopBar,     List::DiagonalBar,    List::BottomBar};

QStringList columnHeads() {
    return {u"رديف"_s,
            u"kg/m"_s,
            u"kg/m²"_s,
            u"هزينه در m²"_s,
            u"عرض ورق (cm)"_s,
            u"ضخامت ورق (mm)"_s,
            u"نبشي"_s,
            u"ميلگرد بالا (mm)"_s,
            u"ميلگرد قطري (mm)"_s,
            u"ميلگرد پايين (mm)"_s,
            u"نسبت"_s,
            u"کنترل حاکم"_s};
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

SizingDialog::SizingDialog(const FormState& form, std::function<void(const SectionChoice&)> apply, QWidget* parent)
    : QDialog(parent), form_(form), apply_(std::move(apply)), price_(desktopsettings::steelPrice()) {
    setObjectName(u"SizingDialog"_s);
    setWindowTitle(u"SIZE JOIST"_s);
    setModal(true);

    setLayoutDirection(Qt::RightToLeft);
    status_ = new QLabel(this);
    status_->setObjectName(u"Status"_s);
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"Progress"_s);
    progress_->setRange(0, 1000);
    progress_->setValue(0);

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(u"Results"_s);
    table_->setHorizontalHeaderLabels(columnHeads());
    table_->setColumnHidden(CostPerArea, !price_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(880, 300);
    table_->setFont(persianFont(9));

    use_ = new QPushButton(u"استفاده از اين مقطع"_s, this);
    use_->setObjectName(u"UseSection"_s);
    use_->setEnabled(false);
    cancel_ = new QPushButton(u"انصراف"_s, this);
    cancel_->setObjectName(u"CANCEL"_s);
    connect(use_, &QPushButton::clicked, this, &SizingDialog::useChosen);
    connect(cancel_, &QPushButton::clicked, this, &SizingDialog::reject);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { use_->setEnabled(!searching() && !table_->selectedItems().isEmpty()); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (use_->isEnabled())
            useChosen();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(use_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    // The worker only counts; the window reads the counts a few times a second.
    search_ = new BackgroundWork(
        [this] {
            const qint64 total = total_.load();
            if (total > 0)
                progress_->setValue(int(settled_.load() * 1000 / total));
        },
        [this] { finish(); }, this);
}

SizingDialog::~SizingDialog() { search_->stop(); }

bool SizingDialog::searching() const { return search_->running(); }

void SizingDialog::start(const SizingOptions& given) {
    if (searching())
        return;
    settled_ = 0;
    total_ = 0;
    table_->setRowCount(0);
    use_->setEnabled(false);
    status_->setText(u"همه مقاطع فهرست اعضا جستجو ميشود..."_s);

    SizingOptions options = given;
    options.cancel = search_->cancelFlag();
    options.progress = [this](qint64 settled, qint64 total) {
        settled_ = settled;
        total_ = total;
    };
    search_->start([this, options] { result_ = sizeJoist(form_, options); });
}

void SizingDialog::finish() {
    progress_->setValue(progress_->maximum());
    showResult();
    emit searchEnded(result_.status);
}

void SizingDialog::showResult() {
    switch (result_.status) {
    case SizingStatus::Cancelled:
        status_->setText(u"جستجو لغو شد."_s);
        return;
    case SizingStatus::InputInvalid:
        status_->setText(result_.messages.join(u'\n'));
        return;
    case SizingStatus::Completed:
        break;
    }
    if (result_.sections.isEmpty()) {
        status_->setText(u"با اين ورودي ها هيچ مقطعي از فهرست اعضا در همه کنترل ها قابل قبول نيست."_s);
        return;
    }
    // Thousands grouped as engineers read counts, whatever the machine's locale.
    const QLocale english(QLocale::English);
    status_->setText(english.toString(result_.sectionCount) + u" مقطع جستجو شد. سبکترين "_s +
                     QString::number(result_.sections.size()) + u" مقطع که در همه کنترل ها قابل قبول هستند:");
    // The joist spacing in cm as the design reads its field.
    const double spacing = tableaxes::fieldValue(form_, Field::Spacing);
    table_->setRowCount(int(result_.sections.size()));
    for (int row = 0; row < result_.sections.size(); ++row) {
        const SizedSection& section = result_.sections[row];
        FormState shown;
        section.choice.applyTo(shown);
        const double perArea = floorcost::weightPerArea(section.weight, spacing);
        table_->setItem(row, Rank, cell(QString::number(row + 1)));
        table_->setItem(row, Weight, cell(QString::number(section.weight, 'f', 3)));
        table_->setItem(row, WeightPerArea, cell(QString::number(perArea, 'f', 2)));
        if (price_)
            table_->setItem(row, CostPerArea, cell(english.toString(floorcost::costPerArea(perArea, *price_), 'f', 2)));
        for (int i = 0; i < 6; ++i)
            table_->setItem(row, PlateWidth + i, cell(shown.selectedText(kMemberLists[i])));
        table_->setItem(row, Ratio, cell(QString::number(section.governingRatio, 'f', 3)));
        QTableWidgetItem* governing = cell(section.governing);
        governing->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, Governing, governing);
    }
    table_->resizeColumnsToContents();
    growToShowWholeTable();
    // The lightest row, chosen through its first cell: right to left, selectRow() looks for a
    // column one pixel past the viewport's edge and finds none.
    table_->setCurrentCell(0, Rank);
}

void SizingDialog::growToShowWholeTable() {
    // Every column, the governing check last, and every row are shown at once: the dialog grows
    // (never shrinks) as far as the screen allows, about its centre, and stays on the screen.
    const int hiddenWidth = table_->horizontalHeader()->length() - table_->viewport()->width();
    const int hiddenHeight = table_->verticalHeader()->length() - table_->viewport()->height();
    if (hiddenWidth <= 0 && hiddenHeight <= 0)
        return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), QSize(1 << 16, 1 << 16));
    const QSize frame = frameGeometry().size() - size();
    const QSize room = available.size() - frame;
    QSize wanted = size() + QSize(std::max(hiddenWidth, 0), std::max(hiddenHeight, 0));
    // Rows that still do not all fit bring a scroll bar, which takes from the columns' width.
    if (wanted.height() > room.height())
        wanted.rwidth() += table_->verticalScrollBar()->sizeHint().width();
    wanted = wanted.boundedTo(room).expandedTo(size());
    QRect placed(QPoint(), wanted + frame);
    placed.moveCenter(frameGeometry().center());
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveTop(std::max(placed.top(), available.top()));
    resize(wanted);
    move(placed.topLeft());
}

void SizingDialog::useChosen() {
    const QList<QTableWidgetItem*> chosen = table_->selectedItems();
    if (searching() || chosen.isEmpty())
        return;
    const SectionChoice choice = result_.sections.at(chosen.first()->row()).choice;
    accept();
    apply_(choice);
}

void SizingDialog::reject() {
    // Cancelling a search under way stops it; the lists are left as they were.
    if (search_->stop()) {
        result_ = {};
        result_.status = SizingStatus::Cancelled;
        emit searchEnded(SizingStatus::Cancelled);
    }
    QDialog::reject();
}
