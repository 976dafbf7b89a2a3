// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sectiondrawing.h"

#include <QWidget>

// Picture1: the joist drawn from the values it was last given, with the names of its members.
class Picture1 : public QWidget {
    Q_OBJECT
public:
    explicit Picture1(QWidget* parent = nullptr);

    // Draws the joist of these inputs, with the node spacing its bare joist step gives them.
    void showInput(const JoistInput& input);
    const JoistInput& input() const { return drawing_.input; }

    QSize sizeHint() const override { return kJoistDrawingSize.toSize(); }
    QSize minimumSizeHint() const override { return {320, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    JoistDrawing drawing_;
};
