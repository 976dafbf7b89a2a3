// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultswindow.h"

#include "fonts.h"
#include "messagetext.h"
#include "reportview.h"
#include "utilisationbars.h"
#include "utilisationpanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Wide enough for nearly every report line at the view's font; the few longer ones scroll
// sideways rather than wrap, so that each line stays one line as the report writes it.
constexpr QSize kPreferredSize{1040, 680};

QSize windowSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kPreferredSize;
    const QRect available = screen->availableGeometry();
    return {qMin(kPreferredSize.width(), available.width() * 9 / 10),
            qMin(kPreferredSize.height(), available.height() * 85 / 100)};
}

} // namespace

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pages_(new QTabWidget(this)), RichTextBox1(new QTextEdit(pages_)), utilisation_(new UtilisationPanel),
      estimateNotMade_(new QLabel) {
    setObjectName(u"Form2"_s);
    setWindowTitle(u"نتايج"_s);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(windowSize());
    pages_->setObjectName(u"Pages"_s);

    RichTextBox1->setObjectName(u"RichTextBox1"_s);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    RichTextBox1->setFont(persianFont(8.25, true, true));
    RichTextBox1->setLayoutDirection(Qt::RightToLeft);

    auto* scroll = new QScrollArea;
    scroll->setWidget(utilisation_);
    scroll->setWidgetResizable(true);
    estimateNotMade_->setObjectName(u"EstimateNotMade"_s);
    estimateNotMade_->setWordWrap(true);
    estimateNotMade_->setFont(persianFont(9));
    estimateNotMade_->setLayoutDirection(Qt::RightToLeft);
    estimateNotMade_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    estimateNotMade_->setContentsMargins(8, 4, 8, 4);
    estimateNotMade_->hide();
    auto* utilisationPage = new QWidget;
    auto* utilisationLayout = new QVBoxLayout(utilisationPage);
    utilisationLayout->setContentsMargins(0, 0, 0, 0);
    utilisationLayout->setSpacing(0);
    utilisationLayout->addWidget(scroll);
    utilisationLayout->addWidget(estimateNotMade_);
    pages_->setDocumentMode(true);
    pages_->addTab(RichTextBox1, u"REPORT"_s);
    pages_->addTab(utilisationPage, u"UTILISATION"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

void Form2::showUtilisation(const QList<UtilisationItem>& items, std::optional<VibrationValue> estimateNotMade) {
    utilisation_->showItems(items);
    // Where the estimate's bars would be, the reason there are none, so that a missing estimate is
    // never taken for one that was not asked for.
    estimateNotMade_->setText(estimateNotMade ? isolatedForDisplay(estimateNotMadeMessage(*estimateNotMade))
                                              : QString());
    estimateNotMade_->setVisible(estimateNotMade.has_value());
    const qsizetype governing = governingItem(items);
    QString caption = u"UTILISATION"_s;
    if (governing >= 0)
        caption += u"  "_s + QString::number(items[governing].ratio, 'f', 2);
    pages_->setTabText(1, caption);
    // A failing check is worth a look before anything else; an estimate decides no verdict.
    const bool failing = std::any_of(items.begin(), items.end(),
                                     [](const UtilisationItem& item) { return !item.passes && !item.estimate; });
    pages_->tabBar()->setTabTextColor(1, failing ? kCheckFailColour : palette().color(QPalette::WindowText));
}

void Form2::showResults(const ReportLines& report) {
    showReportText(*RichTextBox1, report);
    pages_->setCurrentIndex(0);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
