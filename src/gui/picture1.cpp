// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture1.h"

#include "design/pipeline.h"

#include <QPainter>

using namespace Qt::StringLiterals;

// Keeps the last inputs together with their computed node spacing, so a repaint only draws and
// runs no design.
Picture1::Picture1(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Picture1"_s);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer erases the background first, so the drawing has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture1::showInput(const JoistInput& input) {
    drawing_ = {input, computeDesign(input, DesignStepId::BareJoist).bare.nodeSpacing};
    update();
}

void Picture1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintJoistDrawing(painter, size(), drawing_);
}
