// SPDX-License-Identifier: GPL-3.0-or-later
#include "caption.h"

#include <QEvent>
#include <QPainter>
#include <QTextOption>

#include <cmath>

Caption::Caption(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    text_.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    text_.setTextOption(option);
    text_.setPerformanceHint(QStaticText::AggressiveCaching);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize Caption::sizeHint() const {
    // The same height as a one-line label of this font, so that the rows keep their spacing.
    const QFontMetrics metrics = fontMetrics();
    text_.prepare(QTransform(), font());
    return {int(std::ceil(text_.size().width())), metrics.height()};
}

void Caption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QSizeF size = text_.size();
    // At the side its own text starts from, as a label sets it: Persian on the right, a unit
    // in Latin letters on the left.
    const qreal x = text_.textOption().textDirection() == Qt::RightToLeft ? width() - size.width() : 0;
    painter.drawStaticText(QPointF(x, (height() - size.height()) / 2), text_);
}

void Caption::changeEvent(QEvent* event) {
    // Laid out again in a new font.
    if (event->type() == QEvent::FontChange)
        text_.prepare(QTransform(), font());
    QWidget::changeEvent(event);
}
