// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshopdialog.h"

#include "floor/floordocument.h"
#include "floor/floorschedule.h"
#include "floor/floorsizing.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <atomic>
#include <functional>
#include <optional>

class BackgroundWork;
class FloorChooser;
class Form1;
class Prompter;
class QAction;
class QLabel;
class QProgressDialog;
class QTableWidget;
class QTableWidgetItem;

// The FLOOR window: one floor's marks in a table with the schedule's columns (span in m, spacing
// and height in cm, steel in kg/m, kg per joist and kg for the count) and a totals row, the
// commands that add, take in, duplicate, rename and remove marks, the design of every mark, the
// schedule's export, the workshop's cut list and order of the whole floor, and the floor file.
// The figures are those of the last RUN ALL; a change to the floor clears them until the marks
// are designed again, so that no figure shown belongs to a floor that is no longer there.
class FloorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The table's columns, right to left.
    enum Column {
        Mark,
        Count,
        Span,
        Spacing,
        Height,
        Plate,
        Angle,
        TopBar,
        DiagonalBar,
        BottomBar,
        Weight,
        WeightPerJoist,
        WeightTotal,
        Ratio,
        Verdict,
        Governing,
        ColumnCount
    };

    // Messages and questions go through `prompter`, the names and files asked for through
    // `chooser`; the joist a mark is made of comes from `main`.
    FloorWindow(Prompter& prompter, FloorChooser& chooser, Form1& main, QWidget* parent = nullptr);
    ~FloorWindow() override;

    // Reads the floor at `path`; false, with a message, when it cannot be read.
    bool openFile(const QString& path);

    const FloorDocument& floor() const { return floor_; }
    QString filePath() const { return filePath_; }
    bool isModified() const { return modified_; }
    // The schedule of the last RUN ALL, while the floor is as it was then.
    const std::optional<FloorSchedule>& schedule() const { return schedule_; }
    // The mark the table has selected, or -1.
    int currentMark() const;
    void selectMark(int index);

    // The commands of the menu and the buttons.
    void addFromMainWindow();
    void importProjects();
    void duplicateMark();
    void renameMark();
    void removeMark();
    void runAll();
    // Sizes every mark, with as many types as the user allows, and offers the sections found.
    void sizeAll();
    void cancelRun();
    bool running() const;
    void exportSchedule();
    void exportBook();
    // The floor's shop drawings, its marks one above the other, in one DXF file.
    void exportDxf();
    // CUT LIST and ORDER LIST of the whole floor: every mark with its count, the order's fields
    // starting at the floor's stock settings. None, after saying why, for a floor without marks
    // or with a stock setting that cannot be used.
    WorkshopDialog* openWorkshopList(WorkshopDialog::List list);
    // Shows the selected mark in the main window, to be edited there.
    void editMark();
    // The mark the main window edits, or none; it is neither renamed nor removed meanwhile.
    void setEditedMark(const QString& name) { editedMark_ = name; }
    // Puts the main window's joist back into the mark of that name; false, saying why, when the
    // floor no longer holds it.
    bool storeMark(const QString& name, const FormState& form);
    // The floor's name in titles: its file's, or that of a new floor.
    QString shownName() const;
    bool save();
    bool saveAs();
    // A mark's count as edited in its cell; false, saying why, for a count the floor cannot hold.
    bool setCount(int index, const QString& text);

    static QString untitledTitle();
    static QString fileTitle(const QString& filePath);

signals:
    // The floor was saved to or read from the file.
    void fileNamed(const QString& filePath);
    // RUN ALL has ended, by itself or cancelled.
    void runEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildTable();
    // A change to the floor: the figures go, the mark of changes not saved comes.
    void floorChanged();
    void showFloor();
    void fillRow(int row, const FloorMark& mark, const ScheduleRow* figures);
    void fillTotals();
    void showTitle();
    // A name for a new mark that no mark of the floor has yet, from `wanted` where it is free.
    QString freeName(const QString& wanted) const;
    // Whether `name` may name a mark beside the others (`except` is the mark being renamed).
    bool acceptName(const QString& name, int except);
    // Asks where an export goes: beside the floor's file under its name, or `unnamed` for a floor
    // not saved yet, with `suffix` added when the engineer gives none; empty when cancelled.
    QString askExportPath(const QString& unnamed, const QString& suffix, const QString& filter);
    // Whether the mark may be renamed or removed: not while the main window edits it.
    bool markIsFree(int index);
    bool writeTo(const QString& path);
    void lookAtRun();
    void runFinished();
    void sizingFinished();
    // Starts `work` on the thread, the floor's commands held while it runs.
    void startWork(const QString& status, qsizetype steps, std::function<void()> work);
    void endWork();
    void countEdited(QTableWidgetItem* item);

    Prompter& prompter_;
    FloorChooser& chooser_;
    Form1& main_;
    FloorDocument floor_;
    QString filePath_;
    bool modified_ = false;
    std::optional<FloorSchedule> schedule_;

    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QList<QAction*> floorActions_; // held disabled while the marks are designed
    bool filling_ = false;
    QString editedMark_;

    BackgroundWork* run_ = nullptr;
    FloorSchedule result_;
    FloorSizing sizing_;
    bool sizingRunning_ = false;
    std::atomic<qsizetype> designed_{0};
    qsizetype designing_ = 0;
    QElapsedTimer runClock_;
    QProgressDialog* progress_ = nullptr;
};
