// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "aboutbox.h"
#include "caption.h"
#include "desktopsettings.h"
#include "filedialog.h"
#include "floorchooser.h"
#include "floorwindow.h"
#include "fonts.h"
#include "memberlist.h"
#include "picture1.h"
#include "printdialog.h"
#include "resultswindow.h"
#include "toolsmenu.h"

#include "design/rundesign.h"
#include "design/summary.h"
#include "design/validateall.h"
#include "files/filemessage.h"
#include "model/application.h"
#include "model/fields.h"
#include "model/readoperations.h"
#include "model/silentprompter.h"
#include "vibration/floorvibration.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kFieldNames[kFieldCount] = {u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s,
                                          u"TEXT6"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s};

struct ListCaption {
    QString label;
    QString unit;
};

const ListCaption& listCaption(List list) {
    static const ListCaption captions[kListCount] = {
        {u"عرض ورق پايين"_s, u"cm"_s},        {u"ضخامت ورق پايين"_s, u"mm"_s},        {u"شماره نبشي بالا"_s, QString()},
        {u"قطر ميلگرد بالا"_s, u"mm"_s},      {u"قطر ميلگرد قطري"_s, u"mm"_s},        {u"قطر ميلگرد پايين"_s, u"mm"_s},
        {u"نوع فولاد ميلگردها"_s, QString()}, {u"نوع فولاد ورق و نبشي"_s, QString()},
    };
    return captions[static_cast<int>(list)];
}

// The inputs as the window shows them: each field and list read on a scratch copy, a refused
// field keeping its last accepted value. The drawing follows what the user sees, also for
// fields that have not been read yet and right after a project is opened.
JoistInput shownInput(const JoistInput& accepted, const FormState& form) {
    SilentPrompter silent;
    Design scratch(silent);
    scratch.input = accepted;
    FormState copy = form;
    for (int i = 0; i < kFieldCount; ++i)
        readField(scratch.input, scratch.prompter, copy, static_cast<Field>(i));
    for (int i = 0; i < kListCount; ++i)
        readList(scratch.input, copy, static_cast<List>(i));
    readPlateSteel(scratch.input, copy);
    return scratch.input;
}

Caption* captionLabel(const QString& text, QWidget* parent) { return new Caption(text, parent); }

} // namespace

void Form1::FocusingPrompter::showMessage(const QString& text, const QString& title) {
    outer_.showMessage(text, title);
}

bool Form1::FocusingPrompter::askYesNo(const QString& text, const QString& title) {
    return outer_.askYesNo(text, title);
}

SaveChoice Form1::FocusingPrompter::askSaveDiscardCancel(const QString& text, const QString& title) {
    return outer_.askSaveDiscardCancel(text, title);
}

void Form1::FocusingPrompter::focusField(Field field) {
    outer_.focusField(field);
    window_.focusField(field);
}

Form1::Form1(Prompter& prompter, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      prompter_(prompter, *this), document_(prompter_), dialogChooser_(std::make_unique<DialogFloorChooser>()),
      floorChooser_(dialogChooser_.get()) {
    setObjectName(u"Form1"_s);
    setLayoutDirection(Qt::RightToLeft);
    setFont(persianFont(9.5));
    buildControls();
    buildMenu();
    addToolsMenu(*this);
    setTabOrder();
    setTitle(untitledTitle());

    const FormState& form = document_.form();
    for (int i = 0; i < kFieldCount; ++i)
        fields_[i]->setText(form.texts[i]);
    for (int i = 0; i < kListCount; ++i)
        lists_[i]->setCurrentIndex(form.selections[i]);
    followDocument();
    redrawSection();
    fitToScreen();
    fields_[0]->setFocus();
}

Form1::~Form1() {
    // A floor window works on this window's joist: it goes with it.
    qDeleteAll(floorWindows());
}

void Form1::buildControls() {
    // The inputs, the drawing and the buttons keep the layout they have at full size; where the
    // screen is smaller than that, the window shows them in a scrolling area.
    auto* area = new QScrollArea(this);
    area->setObjectName(u"FormArea"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    setCentralWidget(area);
    auto* central = new QWidget(area);
    central->setObjectName(u"Form"_s);

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(10);
    inputs->setVerticalSpacing(5);
    inputs->setColumnStretch(0, 1);
    int row = 0;
    for (int i = 0; i < kFieldCount; ++i, ++row) {
        const FieldInfo& info = fieldInfo(static_cast<Field>(i));
        auto* edit = new QLineEdit(central);
        edit->setObjectName(kFieldNames[i]);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(92);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this,
                [this, i](const QString& text) { document_.setText(static_cast<Field>(i), text); });
        connect(edit, &QLineEdit::textEdited, &document_, &ProjectDocument::markChanged);
        fields_[i] = edit;
        inputs->addWidget(captionLabel(info.label, central), row, 0);
        inputs->addWidget(edit, row, 1);
        inputs->addWidget(captionLabel(info.unit, central), row, 2);
    }

    auto makeList = [this, central](int i) {
        auto* combo = new MemberList(central);
        combo->setObjectName(u"Combo"_s + QString::number(i + 1));
        combo->setEditable(false);
        combo->addItems(listEntries(static_cast<List>(i)));
        combo->setFixedWidth(112);
        combo->installEventFilter(this);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i](int index) {
            // The angle follows its list at once, whether the mouse, the keyboard or the program
            // changed it; the drawing follows every list at once, the others being read later.
            document_.setSelection(static_cast<List>(i), index);
            redrawSection();
        });
        connect(combo, &QComboBox::activated, &document_, &ProjectDocument::markChanged);
        lists_[i] = combo;
        return combo;
    };
    for (int i = 0; i < kListCount; ++i)
        makeList(i);
    // The first six lists continue the column of the fields.
    for (int i = 0; i < 6; ++i, ++row) {
        const ListCaption& caption = listCaption(static_cast<List>(i));
        inputs->addWidget(captionLabel(caption.label, central), row, 0);
        inputs->addWidget(lists_[i], row, 1, Qt::AlignLeading);
        inputs->addWidget(captionLabel(caption.unit, central), row, 2);
    }

    // The two steel-grade lists end the column, beside the buttons, aligned with the lists above.
    inputs->setRowMinimumHeight(row++, 8);
    for (int i = 6; i < kListCount; ++i, ++row) {
        inputs->addWidget(captionLabel(listCaption(static_cast<List>(i)).label, central), row, 0);
        inputs->addWidget(lists_[i], row, 1, Qt::AlignLeading);
    }

    // The captions are Latin words: their face is one with Latin letters. Its lines are lower than
    // the Persian face's, so the buttons take the height of the lists they stand beside.
    const QFont buttonFont = latinCaptionFont(9.5, true, true);
    const int buttonHeight = lists_[0]->sizeHint().height();
    auto makeButton = [this, central, &buttonFont, buttonHeight](const QString& name, const QString& caption,
                                                                 auto command) {
        auto* button = new QPushButton(caption, central);
        button->setObjectName(name);
        button->setFont(buttonFont);
        button->setAutoDefault(true);
        button->setMinimumWidth(92);
        button->setMinimumHeight(buttonHeight);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, command);
        return button;
    };
    Command1 = makeButton(u"Command1"_s, u"NEW"_s, &Form1::newProject);
    Command3 = makeButton(u"Command3"_s, u"RUN"_s, &Form1::runCommand);
    Command2 = makeButton(u"Command2"_s, u"ABOUT"_s, &Form1::aboutCommand);
    Command4 = makeButton(u"Command4"_s, u"EXIT"_s, &Form1::confirmExit);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (QPushButton* button : {Command1, Command3, Command2, Command4})
        buttons->addWidget(button);

    Picture1_ = new Picture1(central);

    auto* layout = new QGridLayout(central);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setHorizontalSpacing(18);
    layout->setVerticalSpacing(12);
    layout->addLayout(inputs, 0, 0, 2, 1);
    layout->addWidget(Picture1_, 0, 1);
    layout->addLayout(buttons, 1, 1, Qt::AlignBottom);
    // The picture takes the height the column leaves above the buttons.
    layout->setRowStretch(0, 1);
    central->setFixedSize(central->sizeHint());
    area->setWidget(central);
}

QSize Form1::windowSizeFor(const QSize& natural, const QRect& available, const QSize& screen, int frameHeight,
                           int scrollBarExtent) {
    // A desktop panel may not be counted out of the available area: room is left for one.
    constexpr int kPanelRoom = 28;
    const int outerLimit = std::min(available.height(), screen.height() - kPanelRoom);
    const int height = std::min(natural.height(), outerLimit - frameHeight);
    // A cut height brings a scroll bar, which must not cut the width too.
    const int wanted = natural.width() + (height < natural.height() ? scrollBarExtent : 0);
    return {std::min(wanted, available.width()), height};
}

void Form1::fitToScreen() {
    const auto* area = static_cast<const QScrollArea*>(centralWidget());
    const QSize natural(area->widget()->width(), area->widget()->height() + menuBar()->sizeHint().height());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setMaximumSize(natural + QSize(scrollBar, 0));
    const QScreen* shownOn = screen();
    if (!shownOn)
        return resize(natural);
    // Before the window manager has framed the window its frame is unknown: a title bar's room.
    const int frame = frameGeometry().height() > height() ? frameGeometry().height() - height() : 40;
    resize(windowSizeFor(natural, shownOn->availableGeometry(), shownOn->size(), frame, scrollBar));
}

void Form1::buildMenu() {
    QMenu* file = menuBar()->addMenu(u"&FILE"_s);
    auto add = [this, file](const QString& name, const QString& caption, const QKeySequence& shortcut, auto command) {
        QAction* action = file->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    add(u"NEW"_s, u"&NEW"_s, QKeySequence(Qt::CTRL | Qt::Key_N), &Form1::newProject);
    add(u"SAVE"_s, u"&SAVE"_s, QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::saveCommand);
    add(u"SAVEAS"_s, u"S&AVE AS..."_s, QKeySequence(), &Form1::saveAsCommand);
    add(u"OPEN"_s, u"&OPEN"_s, QKeySequence(Qt::CTRL | Qt::Key_O), &Form1::openCommand);
    add(u"NEWFLOOR"_s, u"NEW &FLOOR"_s, QKeySequence(), &Form1::newFloorCommand);
    add(u"OPENFLOOR"_s, u"OPEN F&LOOR..."_s, QKeySequence(), &Form1::openFloorCommand);
    add(u"PRINT"_s, u"&PRINT TABLES"_s, QKeySequence(Qt::CTRL | Qt::Key_P), &Form1::printTablesCommand);
    add(u"EXPORTDXF"_s, u"EXPORT &DXF..."_s, QKeySequence(), [this] { askAndExportDxf(*this); });
    recentProjects_ = file->addMenu(u"&RECENT PROJECTS"_s);
    recentProjects_->setObjectName(u"RECENT"_s);
    refreshRecentProjects();
    add(u"EXIT"_s, u"&EXIT"_s, QKeySequence(Qt::CTRL | Qt::Key_E), &Form1::confirmExit);
}

void Form1::setTabOrder() {
    QList<QWidget*> order(fields_.begin(), fields_.end());
    order.append(QList<QWidget*>(lists_.begin(), lists_.end()));
    order << Command1 << Command3 << Command2 << Command4;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

QString Form1::untitledTitle() { return kAppTitle + u"......UNTITLED"_s; }
QString Form1::fileTitle(const QString& filePath) { return kAppTitle + u"   "_s + filePath; }
void Form1::showProjectTitle(const QString& filePath) { setTitle(fileTitle(filePath)); }

void Form1::setTitle(const QString& title) {
    title_ = title;
    // Qt shows the placeholder as "*" while the project holds unsaved changes and drops it
    // otherwise; a "[*]" of the title's own, in a file's path, is doubled so that it shows as it is.
    QString withPlaceholder = title_;
    withPlaceholder.replace(u"[*]"_s, u"[*][*]"_s);
    setWindowTitle(withPlaceholder + u"[*]");
    setWindowModified(document_.isModified());
}

void Form1::followDocument() {
    connect(&document_, &ProjectDocument::changed, this, &Form1::showChangedMark);
    connect(&document_, &ProjectDocument::saved, this, &Form1::projectSaved);
    connect(&document_, &ProjectDocument::opened, this, &Form1::projectOpened);
    connect(&document_, &ProjectDocument::inputsReplaced, this, &Form1::showInputs);
}

void Form1::showChangedMark() { setTitle(title_); }

void Form1::projectSaved(const QString& filePath) {
    // Saved as a project, the mark is a project of its own from now on.
    leaveMark();
    showProjectTitle(filePath);
    rememberProject(filePath);
    // A command that waited for the save goes on once it is done.
    if (const std::function<void()> command = std::exchange(afterSave_, {}))
        command();
}

void Form1::projectOpened(const QString& filePath) {
    leaveMark();
    showProjectTitle(filePath);
    rememberProject(filePath);
}

void Form1::offerToSave(std::function<void()> command) {
    if (!document_.isModified())
        return command();
    SaveChoice choice = SaveChoice::Cancel;
    {
        const BusyScope busy(busy_);
        choice = prompter_.askSaveDiscardCancel(
            editedFloor_ ? u"تغييرات تير «"_s + editedMark_ + u"» طبقه ذخيره نشده است. آيا ميخواهيد آنها را ذخيره کنيد؟"
                         : u"تغييرات اين پروژه ذخيره نشده است. آيا ميخواهيد آنها را ذخيره کنيد؟"_s,
            kAppTitle);
    }
    switch (choice) {
    case SaveChoice::Discard:
        return command();
    case SaveChoice::Cancel:
        return;
    case SaveChoice::Save:
        break;
    }
    if (!document_.hasFileName() && !editedFloor_) {
        // The dialog saves later, when the user has named the file.
        afterSave_ = std::move(command);
        return saveAsCommand();
    }
    saveCommand();
    if (!document_.isModified())
        command();
}

void Form1::readFieldWithFocus() {
    if (const int field = fieldIndexOf(QApplication::focusWidget()); field >= 0)
        readTypedField(static_cast<Field>(field));
}

void Form1::rememberProject(const QString& filePath) {
    constexpr int kRecentCount = 8;
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList recent = desktopsettings::recentProjects();
    recent.removeAll(path);
    recent.prepend(path);
    desktopsettings::setRecentProjects(recent.mid(0, kRecentCount));
    refreshRecentProjects();
}

void Form1::forgetProject(const QString& filePath) {
    QStringList recent = desktopsettings::recentProjects();
    recent.removeAll(QFileInfo(filePath).absoluteFilePath());
    desktopsettings::setRecentProjects(recent);
    refreshRecentProjects();
}

void Form1::refreshRecentProjects() {
    recentProjects_->clear();
    const QStringList recent = desktopsettings::recentProjects();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString& path = recent[i];
        // Floors and projects share the list, each marked by what it is; a floor opens in a
        // window of its own and leaves the project as it is.
        const bool floor = QFileInfo(path).suffix() == u"plxf"_s;
        QAction* entry = recentProjects_->addAction(u'&' + QString::number(i + 1) +
                                                    (floor ? u"  [طبقه]  "_s : u"  [پروژه]  "_s) + path);
        if (floor)
            connect(entry, &QAction::triggered, this, [this, path] { openFloorFile(path); });
        else
            connect(entry, &QAction::triggered, this,
                    [this, path] { offerToSave([this, path] { openProjectFile(path); }); });
    }
    recentProjects_->setEnabled(!recent.isEmpty());
}

void Form1::openProjectFile(const QString& path) {
    if (!QFileInfo::exists(path) && desktopsettings::recentProjects().contains(QFileInfo(path).absoluteFilePath())) {
        prompter_.showMessage(u"پروژه «"_s + filemessage::shownPath(path) +
                                  u"» ديگر وجود ندارد و از فهرست پروژه هاي اخير برداشته شد",
                              kAppTitle);
        forgetProject(path);
        return;
    }
    fileDialog().openProject(path);
}

int Form1::fieldIndexOf(QObject* object) const {
    for (int i = 0; i < kFieldCount; ++i)
        if (fields_[i] == object)
            return i;
    return -1;
}

int Form1::listIndexOf(QObject* object) const {
    for (int i = 0; i < kListCount; ++i)
        if (lists_[i] == object)
            return i;
    return -1;
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (swallowPress_) {
            swallowPress_ = false;
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
        // Under X11 a line edit keeps Ctrl+E (end of line) for itself; in a field the menu's
        // shortcuts come first, as they do everywhere else in the window.
        if (fieldIndexOf(watched) >= 0 && isMenuShortcut(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int field = fieldIndexOf(watched);
        if (field < 0)
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier)
            break;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down) {
            moveFocusFrom(static_cast<Field>(field), true);
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            moveFocusFrom(static_cast<Field>(field), false);
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // Focus that leaves with the window (another program, a message box, a menu or a list's
        // own pop-up) has not left for another control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
            break;
        if (busy_ > 0 || returningFocus_ || closing_)
            break;
        if (const int field = fieldIndexOf(watched); field >= 0)
            readTypedField(static_cast<Field>(field));
        else if (const int list = listIndexOf(watched); list >= 0)
            readListOnLeaving(static_cast<List>(list));
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Form1::isMenuShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* menu : menuBar()->actions())
        if (menu->menu())
            for (const QAction* entry : menu->menu()->actions())
                if (entry->isEnabled() && entry->shortcuts().contains(pressed))
                    return true;
    return false;
}

void Form1::moveFocusFrom(Field field, bool forward) {
    const int i = static_cast<int>(field);
    QWidget* target = nullptr;
    if (forward)
        target = i + 1 < kFieldCount ? static_cast<QWidget*>(fields_[i + 1]) : lists_[0];
    else
        target = i > 0 ? static_cast<QWidget*>(fields_[i - 1]) : lists_[kListCount - 1];
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Form1::readTypedField(Field field) {
    bool accepted = false;
    {
        const BusyScope busy(busy_);
        Design& design = document_.design();
        FormState form = document_.inputs();
        accepted = readField(design.input, design.prompter, form, field);
        document_.setInputs(form);
    }
    if (!accepted) {
        swallowPress_ = true;
        QTimer::singleShot(0, this, [this] { swallowPress_ = false; });
    }
    redrawSection();
}

void Form1::readListOnLeaving(List list) {
    readList(document_.design().input, document_.form(), list);
    redrawSection();
}

void Form1::focusField(Field field) {
    returningFocus_ = true;
    fields_[static_cast<int>(field)]->setFocus(Qt::OtherFocusReason);
    returningFocus_ = false;
}

void Form1::showInputs() {
    // Only what differs is set again: a field keeps its cursor, a list its open state.
    {
        const BusyScope busy(busy_);
        const FormState form = document_.form();
        for (int i = 0; i < kFieldCount; ++i)
            if (fields_[i]->text() != form.texts[i])
                fields_[i]->setText(form.texts[i]);
        for (int i = 0; i < kListCount; ++i)
            if (lists_[i]->currentIndex() != form.selections[i])
                lists_[i]->setCurrentIndex(form.selections[i]);
    }
    redrawSection();
}

void Form1::redrawSection() { Picture1_->showInput(shownInput(document_.design().input, document_.form())); }

void Form1::selectSection(const SectionChoice& section) {
    document_.markChanged();
    FormState form = document_.form();
    section.applyTo(form);
    const List members[] = {List::PlateWidth, List::PlateThickness, List::Angle,
                            List::TopBar,     List::DiagonalBar,    List::BottomBar};
    // Each list reacts as to a user's choice; the angle loads its section.
    for (List member : members)
        lists_[static_cast<int>(member)]->setCurrentIndex(form.selection(member));
}

void Form1::newProject() {
    offerToSave([this] {
        bool yes = false;
        {
            const BusyScope busy(busy_);
            yes = prompter_.askYesNo(u"مطمئنيد که ميخواهيد فايل جديدي را شروع کنيد؟"_s, kAppTitle);
        }
        if (!yes)
            return;
        document_.startNew();
        leaveMark();
        setTitle(untitledTitle());
    });
}

void Form1::confirmExit() {
    offerToSave([this] {
        bool yes = false;
        {
            const BusyScope busy(busy_);
            yes = prompter_.askYesNo(u"مطمئنيد که ميخواهيد از برنامه خارج شويد؟"_s, kAppTitle);
        }
        if (yes)
            endProgram();
    });
}

void Form1::endProgram() {
    closing_ = true;
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // While a dialog holds the window disabled, its close box waits for the dialog.
        if (!isEnabled())
            return event->ignore();
        // Changes not saved are offered first; with none, the close box asks nothing.
        if (document_.isModified()) {
            // The window is closing already: it ends once the event is done with.
            event->ignore();
            return offerToSave([this] { QTimer::singleShot(0, this, &Form1::endProgram); });
        }
    }
    // A floor with changes not saved asks first; cancelling it keeps the program running.
    for (FloorWindow* floor : floorWindows())
        if (!floor->close()) {
            closing_ = false;
            return event->ignore();
        }
    // The program ends with its main window.
    closing_ = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
    QCoreApplication::quit();
}

void Form1::runCommand() {
    {
        const BusyScope busy(busy_);
        Design& design = document_.design();
        FormState form = document_.inputs();
        const RunOutcome outcome = runDesign(design, form);
        document_.setInputs(form);
        if (hasReport(outcome)) {
            if (!results_)
                results_ = std::make_unique<Form2>();
            results_->showResults(design.report.lines());
            results_->showUtilisation(utilisationWithEstimates(design.input, design.state, form.vibration),
                                      estimateNotMade(design.input, design.state, form.vibration));
        }
        if (outcome == RunOutcome::Acceptable)
            document_.allowDesignSections();
    }
    redrawSection();
}

void Form1::aboutCommand() { frmAbout::open(this); }

void Form1::setMainEnabled(bool enabled) {
    setEnabled(enabled);
    // Disabling a window disables the windows it owns as well; the dialog that asked must stay usable.
    if (!enabled)
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow())
                child->setEnabled(true);
}

void Form1::bringMainToFront() {
    raise();
    activateWindow();
}

void Form1::saveCommand() {
    readFieldWithFocus();
    if (editedFloor_)
        return saveMark();
    if (!document_.hasFileName()) {
        saveAsCommand();
        return;
    }
    // A named project is written at once to the file the title names, without a question.
    fileDialog().savefile();
    if (!std::exchange(fileDialog().stayOpen, false))
        document_.markSaved(document_.currentFilePath());
}

void Form1::saveAsCommand() {
    readFieldWithFocus();
    fileDialog().openDialog(FileRequest::Save);
}

void Form1::openCommand() {
    offerToSave([this] { fileDialog().openDialog(FileRequest::Open); });
}

Form3& Form1::printDialog() {
    if (!printDialog_)
        printDialog_ = std::make_unique<Form3>(document_, *this, this);
    return *printDialog_;
}

Form4& Form1::fileDialog() {
    // Listing the volumes and folders waits until the dialog is wanted, so the window opens sooner.
    if (!fileDialog_) {
        fileDialog_ = std::make_unique<Form4>(document_, *this, this);
        // A save-and-open dialog cancelled drops the command that waited for its save.
        connect(fileDialog_.get(), &Form4::cancelled, this, [this] { afterSave_ = {}; });
    }
    return *fileDialog_;
}

bool Form1::printTablesCommand() {
    bool valid = false;
    {
        const BusyScope busy(busy_);
        FormState form = document_.inputs();
        valid = validateInputs(document_.design(), form);
        document_.setInputs(form);
    }
    redrawSection();
    if (!valid)
        return false;
    printDialog().openDialog();
    return true;
}

FloorWindow* Form1::makeFloorWindow() {
    auto* floor = new FloorWindow(prompter_, *floorChooser_, *this);
    floors_ << floor;
    connect(floor, &FloorWindow::fileNamed, this, &Form1::rememberProject);
    return floor;
}

FloorWindow* Form1::newFloorCommand() {
    FloorWindow* floor = makeFloorWindow();
    floor->show();
    return floor;
}

void Form1::openFloorCommand() {
    if (const QString path = floorChooser_->askOpenFloor(this); !path.isEmpty())
        openFloorFile(path);
}

FloorWindow* Form1::openFloorFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A floor already open is brought to the front, not read a second time beside itself.
    for (FloorWindow* open : floorWindows())
        if (open->filePath() == absolute) {
            open->raise();
            open->activateWindow();
            return open;
        }
    if (!QFileInfo::exists(path) && desktopsettings::recentProjects().contains(absolute)) {
        prompter_.showMessage(u"طبقه «"_s + absolute + u"» ديگر وجود ندارد و از فهرست اخير برداشته شد", kAppTitle);
        forgetProject(path);
        return nullptr;
    }
    FloorWindow* floor = makeFloorWindow();
    if (!floor->openFile(path)) {
        delete floor;
        return nullptr;
    }
    floor->show();
    return floor;
}

QList<FloorWindow*> Form1::floorWindows() const {
    QList<FloorWindow*> open;
    for (const QPointer<FloorWindow>& floor : floors_)
        if (floor)
            open << floor.data();
    return open;
}

QString Form1::markTitle(const QString& floor, const QString& mark) {
    return kAppTitle + u"   طبقه "_s + floor + u"   تير "_s + mark;
}

void Form1::editFloorMark(FloorWindow& floor, const QString& mark) {
    QPointer<FloorWindow> target(&floor);
    offerToSave([this, target, mark] {
        const qsizetype index = target ? target->floor().indexOf(mark) : -1;
        if (index < 0)
            return;
        const FormState form = target->floor().marks[index].form;
        {
            const BusyScope busy(busy_);
            leaveMark();
            document_.startNew();
            document_.setInputs(form);
            document_.setPrintState(form.print);
        }
        editedFloor_ = target;
        editedMark_ = target->floor().marks[index].name;
        target->setEditedMark(editedMark_);
        // A floor closed meanwhile leaves the joist here as a project not yet saved.
        connect(target.data(), &QObject::destroyed, this, [this] {
            if (!editedFloor_)
                setTitle(untitledTitle());
        });
        setTitle(markTitle(target->shownName(), editedMark_));
        redrawSection();
        bringMainToFront();
    });
}

void Form1::leaveMark() {
    if (editedFloor_)
        editedFloor_->setEditedMark(QString());
    editedFloor_ = nullptr;
    editedMark_.clear();
}

void Form1::saveMark() {
    if (!editedFloor_->storeMark(editedMark_, document_.form()) || !editedFloor_->save())
        return;
    document_.markKept();
    setTitle(markTitle(editedFloor_->shownName(), editedMark_));
    if (const std::function<void()> command = std::exchange(afterSave_, {}))
        command();
}

FloorWindow* Form1::editedFloor() const { return editedFloor_.data(); }
QString Form1::editedMark() const { return editedFloor_ ? editedMark_ : QString(); }
