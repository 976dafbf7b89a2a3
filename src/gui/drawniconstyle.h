// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The desktop program's style: the platform's own, except that the arrow of the menu bar's
// overflow button is drawn rather than read from an image file. Reading it would have Qt load
// every image format it knows (GIF, ICO, JPEG and their libraries) before the window first shows,
// for a button that appears only when the menus do not fit.
class DrawnIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
