// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/summary.h"

#include <QList>
#include <QWidget>

// Every check of the last run as a bar, to the window's width, and after them the estimates beyond
// the code checks, marked as such.
class UtilisationPanel : public QWidget {
    Q_OBJECT
public:
    explicit UtilisationPanel(QWidget* parent = nullptr);

    void showItems(const QList<UtilisationItem>& items);
    const QList<UtilisationItem>& items() const { return items_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<UtilisationItem> items_;
};
