// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "tables/spantable.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

class BackgroundWork;
class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// SPAN TABLE: the lightest section for every span and live load over a few joist heights, for
// the main window's other inputs. The table is computed on a worker thread and its grid filled as
// the cells finish, each shaded by its steel per m² of floor; CANCEL stops it. Double-clicking a
// cell hands its span, live load, joist height, floor thickness and section back as the main
// window's form; the whole table goes to CSV or to a PDF page. A table the fields no longer answer
// (edited since, or refused) is not exported: refused, it is cleared; edited, it is marked stale.
// The dialog opens at a size its screen holds, and the grid scrolls. Spans in m, loads in kg/m²,
// heights in cm, the price of steel per kg.
class SpanTableDialog : public QDialog {
    Q_OBJECT
public:
    // `project` is the main window's form, `projectName` its file's name (or empty); `apply`
    // receives the form of a double-clicked cell; messages go through `prompter`.
    SpanTableDialog(const FormState& project, const QString& projectName, std::function<void(const FormState&)> apply,
                    Prompter& prompter, QWidget* parent = nullptr);
    ~SpanTableDialog() override;

    // Computes the table the fields ask for; false, with the problem shown, when a field is bad.
    bool start(const SpanTableOptions& given = {});
    bool computing() const;
    // The last table computed to its end, if any.
    const std::optional<SpanTable>& table() const { return table_; }

    // The table as CSV, or as a PDF page, at `path`; false, after a message, when it cannot be
    // written or no table is complete.
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);

    // The prefilled texts for a main window's form: spans from a metre below its span to four
    // above in quarter metres, its live load among five others, its joist height among three.
    static QString spansFor(const FormState& project);
    static QString liveLoadsFor(const FormState& project);
    static QString heightsFor(const FormState& project);

    // The size the dialog opens at: `preferred` where the screen's `available` area holds it with
    // the window's `frame` around it, otherwise what it holds, never below `minimum`.
    static QSize sizeFor(const QSize& preferred, const QSize& minimum, const QRect& available, const QSize& frame);
    static constexpr QSize kPreferredSize{960, 680};
    // A frame's room before the window manager has framed the dialog: its borders and title bar,
    // and a desktop panel that the available area may not count out.
    static constexpr QSize kFrameRoom{16, 64};

signals:
    // The computation ended: completed, cancelled, or refused for its inputs.
    void tableEnded(SizingStatus status);

protected:
    void reject() override;

private:
    void prepareGrid(const SpanTableRequest& request);
    void showFinishedCells();
    void showCell(qsizetype index, const SpanTableCell& cell);
    void shadeCells();
    void finish();
    void stop();
    void useCell(int row, int column);
    void askAndExport(bool pdf);
    void updateButtons();
    void markStale();
    void clearTable();
    static QString cellTip(const SpanTableCell& cell, bool priced);
    static QString spansLabel();
    static QString liveLoadsLabel();
    static QString heightsLabel();
    static QString priceLabel();

    FormState project_;
    QString projectName_;
    std::function<void(const FormState&)> apply_;
    Prompter& prompter_;

    SpanTableRequest request_;
    std::optional<SpanTable> table_;
    bool stale_ = false; // the fields were edited after the table on show was started
    SpanTable result_;
    QList<std::optional<SpanTableCell>> shown_;
    std::mutex finishedMutex_;
    QList<std::pair<qsizetype, SpanTableCell>> finished_;
    std::atomic<qint64> done_{0};
    BackgroundWork* computation_ = nullptr;

    QLineEdit* spans_ = nullptr;
    QLineEdit* liveLoads_ = nullptr;
    QLineEdit* heights_ = nullptr;
    QLineEdit* price_ = nullptr;
    QCheckBox* vibration_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* compute_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* exportCsv_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    QPushButton* close_ = nullptr;
};
