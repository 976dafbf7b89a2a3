// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilisationpanel.h"

#include "fonts.h"
#include "utilisationbars.h"

#include <QPainter>

using namespace Qt::StringLiterals;

// Draws the given utilisation items on a white, right-to-left panel: showItems stores them and
// asks for a new layout and a repaint, and both sizeHint and paintEvent read the stored list.
UtilisationPanel::UtilisationPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(u"UtilisationPanel"_s);
    setFont(persianFont(9));
    setLayoutDirection(Qt::RightToLeft);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void UtilisationPanel::showItems(const QList<UtilisationItem>& items) {
    items_ = items;
    updateGeometry();
    update();
}

QSize UtilisationPanel::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Room is kept for at least 14 rows; the added 16 pixels are paintEvent's 8-pixel margins, top
    // and bottom.
    return {560, int(utilisationHeight(metrics, qMax<qsizetype>(utilisationRows(items_), 14)) + 16)};
}

void UtilisationPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    paintUtilisation(painter, QRectF(rect()).adjusted(8, 8, -8, -8), items_);
}
