// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultswindow.h"

#include "fonts.h"
#include "reportview.h"
#include "utilisationbars.h"
#include "utilisationpanel.h"

#include <QGuiApplication>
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
      pages_(new QTabWidget(this)), RichTextBox1(new QTextEdit(pages_)), utilisation_(new UtilisationPanel) {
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
    pages_->setDocumentMode(true);
    pages_->addTab(RichTextBox1, u"REPORT"_s);
    pages_->addTab(scroll, u"UTILISATION"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

void Form2::showUtilisation(const QList<UtilisationItem>& items) {
    utilisation_->showItems(items);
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
