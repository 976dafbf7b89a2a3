// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawniconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace {

// An arrow pointing the way the hidden menus lie, in the palette's text colour, at any size.
class ArrowIconEngine : public QIconEngine {
public:
    // Supplies one standard icon from code and leaves the others to the base style. standardIcon()
    // wraps an engine in a QIcon, which owns it, and the engine has the style draw its arrow
    // whenever the icon is painted or a pixmap is asked for.
    ArrowIconEngine(const QStyle& style, Qt::LayoutDirection direction) : style_(style), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QStyleOption option;
        option.rect = rect;
        option.palette = QApplication::palette();
        option.state = mode == QIcon::Disabled ? QStyle::State_None : QStyle::State_Enabled;
        option.direction = direction_;
        style_.drawPrimitive(direction_ == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                           : QStyle::PE_IndicatorArrowRight,
                             &option, painter);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        // A new pixmap's content is undefined, so it is cleared before the arrow is drawn on it.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new ArrowIconEngine(style_, direction_); }

private:
    // Held by reference and passed on to clones, so the style must outlive the icons it hands out.
    const QStyle& style_;
    Qt::LayoutDirection direction_;
};

} // namespace

QIcon DrawnIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The widget may be null; the application's direction then decides.
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QApplication::layoutDirection();
    return QIcon(new ArrowIconEngine(*this, direction));
}
