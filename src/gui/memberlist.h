// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QWheelEvent>

// A drop-down list of the main window whose open list shows its entries on the right, where the
// closed list shows its choice. The open list is a window of its own, which does not take the
// main window's direction, and the style's menu-like entries keep to the left whatever their
// direction; both are set when the list is first opened, so that the window opens sooner. A wheel
// turned over a list the engineer is not working in scrolls the form rather than change a member
// unseen, and does not take the focus (leaving a field reads it).
class MemberList : public QComboBox {
public:
    explicit MemberList(QWidget* parent = nullptr) : QComboBox(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumContentsLength(1);
    }

    // The width is fixed by the window: only the height is wanted, without measuring every entry
    // (205 in all the lists) for a width that is not used. Its least size, with room for one
    // character, answers that without building the open list, as another size policy would.
    QSize sizeHint() const override { return minimumSizeHint(); }

    void showPopup() override {
        if (!rightAligned_) {
            setItemDelegate(new QStyledItemDelegate(this));
            view()->setLayoutDirection(Qt::RightToLeft);
            rightAligned_ = true;
        }
        QComboBox::showPopup();
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore();
    }

private:
    bool rightAligned_ = false;
};
