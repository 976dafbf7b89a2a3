// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QWidget>

// Where a window hidden between uses was, frame and all, so that it opens there again. Shown
// again by its client position alone, a window comes back one title bar lower under a window
// manager that frames it.
class KeptPlace {
public:
    void remember(const QWidget& window) { geometry_ = window.saveGeometry(); }
    void restore(QWidget& window) const {
        if (!geometry_.isEmpty())
            window.restoreGeometry(geometry_);
    }

private:
    QByteArray geometry_;
};
