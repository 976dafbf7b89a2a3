// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "fonts.h"

#include "model/application.h"
#include "model/prompter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shows a small box over the main window, which stays disabled until the box ends. open() disables
// the window, builds the box and returns at once, since the box is shown without an event loop of
// its own. OK, Escape and a close from the window manager all end in finish(), which enables the
// window again and schedules the box for deletion. The labels are made with white text because
// paintEvent() fills the box with a dark gradient.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

frmAbout* frmAbout::open(QWidget* mainWindow) {
    mainWindow->setEnabled(false);
    auto* box = new frmAbout(mainWindow);
    // A disabled window passes its state on to the windows it owns; the box must take input.
    box->setEnabled(true);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

frmAbout::frmAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mainWindow_(mainWindow) {
    setObjectName(u"frmAbout"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"About "_s + kAppTitle);
    setLayoutDirection(Qt::RightToLeft);

    lblTitle = makeLabel(this, u"lblTitle"_s, kAppTitle, persianFont(22, true, true));
    Label2 = makeLabel(
        this, u"Label2"_s,
        u"اين برنامه براي طراحي تيرچه هاي فولا دي با جان باز مطابق ضوابط نشريه شماره 151 معاونت امور فني دفتر امور فني و تدوين معيارها ميباشد. تيرچه هايي که فاصله بين گره ها در آنها بيش  از 60سانتيمتر باشد ، شامل اين برنامه نميباشد  "_s,
        persianFont(10.5, true, true));
    const QFont small = persianFont(9);
    Label3 = makeLabel(this, u"Label3"_s, u"Written by the PLANOX project"_s, small);
    Label4 = makeLabel(this, u"Label4"_s, u"Contact: the PLANOX project"_s, small);
    Label5 = makeLabel(this, u"Label5"_s, u"Copyright \u00A9 the PLANOX project. All rights reserved."_s, small);
    // A child without a direction of its own takes the box's, which is right to left, so the
    // English lines are set one by one.
    for (QLabel* credit : {Label3, Label4, Label5})
        credit->setLayoutDirection(Qt::LeftToRight);

    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setFont(persianFont(9.5, true, true));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setMinimumWidth(96);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::finish);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 18);
    layout->setSpacing(10);
    layout->addWidget(lblTitle);
    layout->addWidget(Label2);
    layout->addSpacing(10);
    layout->addWidget(Label3);
    layout->addWidget(Label4);
    layout->addWidget(Label5);
    layout->addSpacing(6);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // The box takes the size its layout asks for and the user cannot change it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Gives the wrapped paragraph a definite line width to work out its height from. With the side
    // margins of 28 the box is at least 496 wide.
    Label2->setFixedWidth(440);
    cmdOK->setFocus();
}

// The base reject() is not called, so QDialog emits neither rejected() nor finished() when this
// box ends.
void frmAbout::reject() { finish(); }

void frmAbout::finish() {
    // A second call while the box is going must not raise the main window again.
    if (finishing_)
        return;
    finishing_ = true;
    mainWindow_->raise();
    mainWindow_->activateWindow();
    hide();
    // Deletion waits for the event loop, so the member read on the next line is still there.
    deleteLater();
    mainWindow_->setEnabled(true);
}

void frmAbout::closeEvent(QCloseEvent* event) {
    // The box has no close button of its own; a close that a window manager still offers (Alt+F4)
    // does what OK does, so that the main window is never left disabled behind a closed box.
    event->accept();
    finish();
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(0x1f, 0x3a, 0x5a));
    background.setColorAt(1, QColor(0x0e, 0x1c, 0x2c));
    p.fillRect(rect(), background);
    // A faint joist web along the foot of the box.
    p.setPen(QPen(QColor(255, 255, 255, 28), 3));
    const int foot = height() - 6, rise = 34, run = 24;
    // Each pass draws one rising and one falling line, 48 across. At a width of 480, x runs from
    // -24 to 456, so the pattern starts and ends beyond the edges and leaves no gap.
    for (int x = -run; x < width() + run; x += 2 * run) {
        p.drawLine(x, foot, x + run, foot - rise);
        p.drawLine(x + run, foot - rise, x + 2 * run, foot);
    }
    p.fillRect(QRect(0, 0, width(), 2), Qt::white);
}
