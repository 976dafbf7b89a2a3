// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialoghost.h"

#include "document/projectdocument.h"
#include "model/formstate.h"
#include "model/prompter.h"
#include "sizing/sectionchoice.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class FloorChooser;
class FloorWindow;
class Form2;
class Form3;
class Form4;
class Picture1;
class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;

// The main window: the ten typed fields and eight lists of the joist's inputs, the drawing of the
// joist, the FILE menu and the four buttons. It shows and edits the open project (its form state,
// file and design session, held by a ProjectDocument for the whole program run) and follows the
// project's changes. The print dialog and the save-and-open dialog live as long as the window,
// share its project and reach the window itself through DialogHost.
class Form1 : public QMainWindow, public DialogHost {
    Q_OBJECT
public:
    // Every message and question goes through `prompter`; after a field's message the window
    // gives the focus back to the field itself.
    explicit Form1(Prompter& prompter, QWidget* parent = nullptr);
    ~Form1() override;

    // The commands of the menu and the buttons.
    void newProject();
    void confirmExit();
    void runCommand();
    void aboutCommand();
    void saveCommand();
    void saveAsCommand();
    void openCommand();
    // Validates first; false when the inputs were refused and no print dialog may open.
    bool printTablesCommand();

    // FILE › NEW FLOOR and OPEN FLOOR...: a FLOOR window of its own beside this one.
    FloorWindow* newFloorCommand();
    void openFloorCommand();
    // The floor at `path` in a FLOOR window (the program's argument, a recent floor); null when
    // it cannot be read, which a message says.
    FloorWindow* openFloorFile(const QString& path);
    // The floor windows open now, in the order they were opened.
    QList<FloorWindow*> floorWindows() const;
    // Shows a floor's mark to be edited, once the project or mark shown now is left (its changes
    // offered for saving); SAVE then writes it back into the floor and saves the floor.
    void editFloorMark(FloorWindow& floor, const QString& mark);
    // The floor whose mark the window shows, or null; and the mark's name.
    FloorWindow* editedFloor() const;
    QString editedMark() const;
    // "PLANOX", the floor and the mark.
    static QString markTitle(const QString& floor, const QString& mark);

    // Where the floor windows ask for names and files; dialogs unless told otherwise.
    void setFloorChooser(FloorChooser& chooser) { floorChooser_ = &chooser; }

    // The open project: what the window shows, its file and its design session.
    ProjectDocument& document() { return document_; }
    const ProjectDocument& document() const { return document_; }
    // The print dialog, made at its first use.
    Form3& printDialog();
    // Selects a section in the six member lists, each list reacting as to the user's choice.
    void selectSection(const SectionChoice& section);
    // Opens the project at `path` as OPEN would (the program's argument, a recent project); a
    // missing file says so, and leaves the list of recent projects.
    void openProjectFile(const QString& path);
    // The title that names the project's file, as after a successful save or open; while the
    // project has changes not saved, the title ends in "*".
    void showProjectTitle(const QString& filePath);

    // What the dialogs use of the window.
    Prompter& prompter() override { return prompter_; }
    void setMainEnabled(bool enabled) override;
    void bringMainToFront() override;

    // "PLANOX......UNTITLED", or "PLANOX" and three spaces before the file a project was saved to
    // or opened from.
    static QString untitledTitle();
    static QString fileTitle(const QString& filePath);

    // The size the window opens at: its natural size where the screen has room for it, otherwise
    // as high as the screen allows with room for a desktop panel (the outer frame, of
    // `frameHeight` beyond the window, stays on the screen), and wide enough for a scroll bar then.
    static QSize windowSizeFor(const QSize& natural, const QRect& available, const QSize& screen, int frameHeight,
                               int scrollBarExtent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Passes messages and questions on, and gives the focus back to a refused field.
    class FocusingPrompter : public Prompter {
    public:
        FocusingPrompter(Prompter& outer, Form1& window) : outer_(outer), window_(window) {}
        void showMessage(const QString& text, const QString& title) override;
        bool askYesNo(const QString& text, const QString& title) override;
        SaveChoice askSaveDiscardCancel(const QString& text, const QString& title) override;
        void focusField(Field field) override;

    private:
        Prompter& outer_;
        Form1& window_;
    };

    // Marks the window busy for as long as it lives: a command or a read is under way, and the
    // focus that its message boxes take away reads no field.
    class BusyScope {
    public:
        explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
        ~BusyScope() { --busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        int& busy_;
    };

    void buildControls();
    void fitToScreen();
    // Changes not saved are offered for saving (save, discard, cancel) before `command` runs; it
    // does not run when the user cancels or the save fails. A save through the dialog runs it
    // once the dialog has saved.
    void offerToSave(std::function<void()> command);
    // A number typed and not yet read (the focus still in its field) is read as leaving the field
    // would read it, so that what is saved is what the field will hold.
    void readFieldWithFocus();
    void setTitle(const QString& title);
    // The project's changes reach the window: the mark of changes not saved, a save, an open, and
    // texts or selections that others put into the project.
    void followDocument();
    void showChangedMark();
    void projectSaved(const QString& filePath);
    void projectOpened(const QString& filePath);
    void showInputs();
    void rememberProject(const QString& filePath);
    void forgetProject(const QString& filePath);
    void refreshRecentProjects();
    void buildMenu();
    void setTabOrder();
    void readTypedField(Field field);
    void readListOnLeaving(List list);
    void moveFocusFrom(Field field, bool forward);
    bool isMenuShortcut(const QKeyEvent& key) const;
    void redrawSection();
    void endProgram();
    void focusField(Field field);
    // The save-and-open dialog, built at its first use.
    Form4& fileDialog();
    int fieldIndexOf(QObject* object) const;
    int listIndexOf(QObject* object) const;

    FloorWindow* makeFloorWindow();
    // The window shows a project again, not a floor's mark.
    void leaveMark();
    // SAVE of a floor's mark: into the floor, and the floor to its file.
    void saveMark();

    FocusingPrompter prompter_;
    ProjectDocument document_;
    std::unique_ptr<FloorChooser> dialogChooser_;
    FloorChooser* floorChooser_ = nullptr;
    QList<QPointer<FloorWindow>> floors_;
    QPointer<FloorWindow> editedFloor_;
    QString editedMark_;
    QString title_; // the title without the mark of changes not saved
    std::function<void()> afterSave_;
    QMenu* recentProjects_ = nullptr;

    std::array<QLineEdit*, kFieldCount> fields_{};
    std::array<QComboBox*, kListCount> lists_{};
    Picture1* Picture1_ = nullptr;
    QPushButton* Command1 = nullptr; // NEW
    QPushButton* Command2 = nullptr; // ABOUT
    QPushButton* Command3 = nullptr; // RUN
    QPushButton* Command4 = nullptr; // EXIT
    std::unique_ptr<Form2> results_;
    // Made when first wanted, so that the window opens sooner; until then its state is the fresh
    // one that making it gives.
    std::unique_ptr<Form3> printDialog_;
    std::unique_ptr<Form4> fileDialog_;

    // Reads run when a control loses focus to another one; not while a command or a read is
    // under way (its message boxes take the focus away), nor while a refused field takes the
    // focus back, nor at the end of the program.
    int busy_ = 0;
    bool returningFocus_ = false;
    bool closing_ = false;
    // A click that moved the focus out of a refused field does nothing more: after the message
    // the field has the focus again, and the clicked control must not act on half the input.
    bool swallowPress_ = false;
};
