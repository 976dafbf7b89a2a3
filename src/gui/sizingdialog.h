// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "sizing/sizing.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <optional>

class BackgroundWork;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// SIZE JOIST: searches the member lists for the lightest joists that pass every check with the
// window's other inputs, on a worker thread so that the window stays responsive, and offers the
// lightest ones. Choosing one hands its six list positions back; cancelling hands nothing back.
class SizingDialog : public QDialog {
    Q_OBJECT
public:
    // `apply` receives the chosen section; it is not called when the search is cancelled.
    SizingDialog(const FormState& form, std::function<void(const SectionChoice&)> apply, QWidget* parent = nullptr);
    ~SizingDialog() override;

    // Starts the search; the dialog shows its progress and then the results.
    void start(const SizingOptions& given = {});
    bool searching() const;

signals:
    // The search ended: finished, cancelled, or refused for its inputs.
    void searchEnded(SizingStatus status);

protected:
    void reject() override;

private:
    void finish();
    void showResult();
    void growToShowWholeTable();
    void useChosen();

    FormState form_;
    std::function<void(const SectionChoice&)> apply_;
    // The steel price the span table was last given, for the cost per m² of floor.
    std::optional<double> price_;

    std::atomic<qint64> settled_{0};
    std::atomic<qint64> total_{0};
    SizingResult result_;
    BackgroundWork* search_ = nullptr;

    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
