#include "sizingdialog.h"

#include "fonts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The columns of the result table: rank, weight, the six members as their lists show them, and
// the check that governs.
const List kMemberColumns[] = {List::PlateWidth, List::PlateThickness, List::Angle,
                               List::TopBar,     List::DiagonalBar,    List::BottomBar};

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

SizingDialog::SizingDialog(const FormState& form, std::function<void(const SectionChoice&)> apply, QWidget* parent)
    : QDialog(parent), form_(form), apply_(std::move(apply)) {
    setObjectName(u"SizingDialog"_qs);
    setWindowTitle(u"SIZE JOIST"_qs);
    setModal(true);

    status_ = new QLabel(this);
    status_->setObjectName(u"Status"_qs);
    status_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"Progress"_qs);
    progress_->setRange(0, 1000);
    progress_->setValue(0);

    table_ = new QTableWidget(0, 10, this);
    table_->setObjectName(u"Results"_qs);
    table_->setLayoutDirection(Qt::LeftToRight);
    table_->setHorizontalHeaderLabels({u"rank"_qs, u"kg/m"_qs, u"plate cm"_qs, u"thick mm"_qs, u"angle"_qs,
                                       u"top mm"_qs, u"web mm"_qs, u"bottom mm"_qs, u"ratio"_qs, u"governing"_qs});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(880, 300);
    table_->setFont(persianFont(9));

    use_ = new QPushButton(u"USE SECTION"_qs, this);
    use_->setObjectName(u"UseSection"_qs);
    use_->setEnabled(false);
    cancel_ = new QPushButton(u"CANCEL"_qs, this);
    cancel_->setObjectName(u"CANCEL"_qs);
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
    poll_ = new QTimer(this);
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, [this] {
        const qint64 total = total_.load();
        if (total > 0)
            progress_->setValue(int(settled_.load() * 1000 / total));
    });
}

SizingDialog::~SizingDialog() { stopSearch(); }

void SizingDialog::start(const SizingOptions& given) {
    if (searching())
        return;
    cancelRequested_ = false;
    settled_ = 0;
    total_ = 0;
    table_->setRowCount(0);
    use_->setEnabled(false);
    status_->setText(u"Searching every section of the member lists..."_qs);

    SizingOptions options = given;
    options.cancel = &cancelRequested_;
    options.progress = [this](qint64 settled, qint64 total) {
        settled_ = settled;
        total_ = total;
    };
    worker_ = QThread::create([this, options] { result_ = sizeJoist(form_, options); });
    connect(worker_, &QThread::finished, this, &SizingDialog::finish);
    worker_->start();
    poll_->start();
}

void SizingDialog::joinWorker() {
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    poll_->stop();
}

void SizingDialog::stopSearch() {
    if (!worker_)
        return;
    cancelRequested_ = true;
    joinWorker();
}

void SizingDialog::finish() {
    // A search stopped on request has been joined already.
    if (!worker_)
        return;
    joinWorker();
    progress_->setValue(progress_->maximum());
    showResult();
    emit searchEnded(result_.status);
}

void SizingDialog::showResult() {
    switch (result_.status) {
    case SizingStatus::Cancelled:
        status_->setText(u"Search cancelled."_qs);
        return;
    case SizingStatus::InputInvalid:
        status_->setText(result_.messages.join(u'\n'));
        return;
    case SizingStatus::Completed:
        break;
    }
    if (result_.sections.isEmpty()) {
        status_->setText(u"No section of the member lists passes every check with these inputs."_qs);
        return;
    }
    // Thousands grouped as engineers read counts, whatever the machine's locale.
    const QLocale english(QLocale::English);
    status_->setText(english.toString(result_.sectionCount) + u" sections searched; the lightest "_qs +
                     QString::number(result_.sections.size()) + u" that pass every check:");
    table_->setRowCount(int(result_.sections.size()));
    for (int row = 0; row < result_.sections.size(); ++row) {
        const SizedSection& section = result_.sections[row];
        FormState shown;
        section.choice.applyTo(shown);
        table_->setItem(row, 0, cell(QString::number(row + 1)));
        table_->setItem(row, 1, cell(QString::number(section.weight, 'f', 3)));
        for (int i = 0; i < 6; ++i)
            table_->setItem(row, 2 + i, cell(shown.selectedText(kMemberColumns[i])));
        table_->setItem(row, 8, cell(QString::number(section.governingRatio, 'f', 3)));
        QTableWidgetItem* governing = cell(section.governing);
        governing->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, 9, governing);
    }
    table_->resizeColumnsToContents();
    table_->selectRow(0);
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
    if (searching()) {
        stopSearch();
        result_ = {};
        result_.status = SizingStatus::Cancelled;
        emit searchEnded(SizingStatus::Cancelled);
    }
    QDialog::reject();
}
