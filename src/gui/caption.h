// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStaticText>
#include <QWidget>

// A caption of the main window: a field's or a list's label, or its unit. Its text is laid out once
// and kept, in the direction it reads in (Persian from the right, a unit from the left), and
// painted from that layout; its size is the layout's. A label would lay out and shape the same
// Persian text again for its size, its least size and every paint, a good part of the window's
// first paint. It stands in its cell at the side its text starts from, centred in height. Sizes
// in pixels.
class Caption : public QWidget {
    Q_OBJECT
public:
    Caption(const QString& text, QWidget* parent);

    QString text() const { return text_.text(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    mutable QStaticText text_; // laid out when first measured
};
