// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/cutlist.h"
#include "workshop/orderlist.h"
#include "workshop/workshopfloor.h"

#include <QDialog>

#include <array>

class Prompter;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

// CUT LIST and ORDER LIST: the workshop's lists of a floor (the project as a floor of one mark) in
// Persian, right to left. The cut list shows each mark's pieces with their lengths in cm and
// weights in kg; the order list what to buy of each profile and grade, its cutting plan and its
// splices, for the stock lengths (m), saw kerf (mm) and reusable offcut (m) its fields hold. Both
// export their CSV and print.
class WorkshopDialog : public QDialog {
    Q_OBJECT
public:
    enum class List { CutList, Order };

    WorkshopDialog(List list, const WorkshopFloor& floor, Prompter& prompter, QWidget* parent = nullptr);

    // The list's CSV, as the command line writes it; false after a message naming the file.
    bool exportCsv(const QString& path);
    // The list as printed pages on `printer` (a PDF printer in tests).
    void printTo(QPagedPaintDevice& printer) const;
    // Recomputes the order for the settings the fields hold; false, after the message naming the
    // setting, when one of them is refused.
    bool recompute();

    const FloorCutList& cutList() const { return cutList_; }
    const OrderList& order() const { return order_; }

private:
    void showCutList();
    void showOrder();
    QString html() const;
    void askAndExport();
    void askAndPrint();

    List list_;
    WorkshopFloor floor_;
    Prompter& prompter_;
    FloorCutList cutList_;
    OrderList order_;

    QTableWidget* table_ = nullptr;
    QTableWidget* plan_ = nullptr;
    std::array<QLineEdit*, kStockSettingCount> stock_{};
};
