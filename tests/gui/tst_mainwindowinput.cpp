// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's inputs as a user meets them: a typed field is rewritten and stored when the
// focus leaves it, a refused value shows its message and takes the focus back, Enter and the
// arrows walk the fields, and the lists are read when they lose focus (the angle list at once).
#include "mainwindowdriver.h"
#include "picture1.h"

#include "support/qtwarnings.h"

#include <QAbstractItemView>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

using namespace Qt::StringLiterals;

namespace {

// The refusal texts are compared whole with the messages the prompter recorded, so a change of a
// single letter in the program's wording fails the rows that expect it.
const QString kSpanRefused = u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s;
const QString kDeadLoadRefused = u"مقدار بار مرده بايد يک مقدار مثبت باشد"_s;
const QString kConstructionRefused = u"مقدار بار موقت قبل از گرفتن بتن بايد يک مقدار مثبت باشد"_s;
const QString kSlabRefused = u"مقدار ضخامت بتن دال سقف بايد يک مقدار مثبت باشد"_s;
const QString kAngleRefused = u"مقدار زاويه ميلگرد قطري با افق بايد يک مقدار مثبت کوچکتر از 90 باشد"_s;
const QString kConcreteRefused = u"مقدار مقاومت فشاري بتن بايد يک مقدار مثبت باشد"_s;

// Moves the focus out of the focused field the way a user would.
void leave(MainWindowDriver& d, Field from, const QString& how) {
    QLineEdit* edit = d.field(from);
    // Any word other than the four key names ends in the mouse click, so a data row with a
    // misspelt key would test the click instead. The click goes to Span, or to Spacing when Span
    // itself is being left, because clicking the focused field would not take the focus away.
    if (how == u"Tab")
        QTest::keyClick(edit, Qt::Key_Tab);
    else if (how == u"Enter")
        QTest::keyClick(edit, Qt::Key_Return);
    else if (how == u"Down")
        QTest::keyClick(edit, Qt::Key_Down);
    else if (how == u"Up")
        QTest::keyClick(edit, Qt::Key_Up);
    else // a click into another field
        QTest::mouseClick(d.field(from == Field::Span ? Field::Spacing : Field::Span), Qt::LeftButton);
}

// Turns the mouse wheel over the middle of `widget` by `notches`, a negative count towards the user,
// as the window system sends it: a list that ignores it leaves it to the widgets around it.
void turnWheel(QWidget* widget, int notches) {
    const QPointF at = QRectF(widget->rect()).center();
    // The count gives the number of events and the sign their direction: -3 sends three separate
    // events of -120 each, not one of -360, so a list in use moves step by step.
    for (int i = 0; i < std::abs(notches); ++i) {
        // Qt counts wheel angles in eighths of a degree, and 120 is one notch of an ordinary mouse
        // wheel. The pixel delta stays empty, as with a wheel that reports notches alone.
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Delivered as QTest delivers its mouse events: sending would take the window system's mark.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // QApplication's notify passes an ignored wheel event on to the parent widget. That is how
        // a turn over a closed list can reach the scroll area around it; calling the list's own
        // handler would end there.
        QApplication::instance()->notify(widget, &wheel);
    }
}

// The value a list's read operation stores, in calculation units.
double listValue(const JoistInput& in, List l) {
    // There is no default case, so a compiler that checks enum switches can warn when a list is
    // added without saying which value it stores.
    switch (l) {
    case List::PlateWidth:
        return in.plateWidth;
    case List::PlateThickness:
        return in.plateThickness;
    // The whole section is loaded together, so its area stands for it here.
    case List::Angle:
        return in.angle.area;
    case List::TopBar:
        return in.topBarArea;
    case List::DiagonalBar:
        return in.diagonalBarArea;
    case List::BottomBar:
        return in.bottomBarArea;
    case List::BarSteel:
        return in.barYield;
    case List::PlateSteel:
        return in.plateYield;
    }
    return 0;
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot with a partner ending
// in _data once for each row of that partner. Each run builds its own MainWindowDriver, so no
// typed text, selection or recorded message is handed from one run to the next.
class TestMainWindowInput : public QObject {
    Q_OBJECT
private slots:
    void leavingAFieldRewritesAndStores_data();
    void leavingAFieldRewritesAndStores();
    void navigationKeys_data();
    void navigationKeys();
    void tabOrder();
    void angleListLoadsAtOnce_data();
    void angleListLoadsAtOnce();
    void otherListsAreReadOnLeaving_data();
    void otherListsAreReadOnLeaving();
    void openListShowsEntriesOnTheRight();
    void drawingFollowsTheSelection_data();
    void drawingFollowsTheSelection();
    void wheelOverAClosedListScrollsTheForm_data();
    void wheelOverAClosedListScrollsTheForm();
    void wheelOverTheListInUseChangesIt();
};

void TestMainWindowInput::leavingAFieldRewritesAndStores_data() {
    // QFETCH finds these columns by name and type while the test runs. A renamed column or a
    // changed type still compiles and fails only when the test is started.
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");   // ignored when refused
    QTest::addColumn<QString>("refusal"); // empty when the value is accepted

    // The rewritten text keeps the decimal point but drops zeros after it, so 4 becomes "4.". The
    // span is stored at a hundred times the typed number: 4 gives 400.
    QTest::newRow("span 4, Tab") << Field::Span << u"4"_s << u"Tab"_s << u"4."_s << 400.0 << QString();
    // The stored value comes from the rounded text, not from what was typed: 4.567 becomes 4.57
    // and then 457, where the typed number would have given 456.7.
    QTest::newRow("span 4.567, Enter") << Field::Span << u"4.567"_s << u"Enter"_s << u"4.57"_s << 457.0 << QString();
    // As a binary double 1.005 lies slightly below the half, so rounding the double itself would
    // give 1.00. The expected 1.01, stored as 101, requires rounding by the decimal digits.
    QTest::newRow("span half judged on the typed decimal")
        << Field::Span << u"1.005"_s << u"Down"_s << u"1.01"_s << 101.0 << QString();
    QTest::newRow("spacing 70, Up") << Field::Spacing << u"70"_s << u"Up"_s << u"70."_s << 70.0 << QString();
    // The joist height keeps one decimal where the span keeps two, and is stored without a factor:
    // 22.56 becomes 22.6 in both text and value.
    QTest::newRow("joist height 22.56, click")
        << Field::JoistHeight << u"22.56"_s << u"click"_s << u"22.6"_s << 22.6 << QString();
    // A zero before the point is dropped as well, so 0.2 is shown as ".2".
    QTest::newRow("slab 0.15 rounds up") << Field::SlabThickness << u"0.15"_s << u"Tab"_s << u".2"_s << 0.2
                                         << QString();
    QTest::newRow("angle 45 ends at a letter")
        << Field::DiagonalAngle << u"45x"_s << u"Enter"_s << u"45."_s << 45.0 << QString();

    // A refused value is still rewritten. Zero has no digit left on either side of the point, so
    // the field shows "." alone.
    QTest::newRow("span 0") << Field::Span << u"0"_s << u"Tab"_s << u"."_s << 0.0 << kSpanRefused;
    QTest::newRow("span 0 leaving upwards") << Field::Span << u"0"_s << u"Up"_s << u"."_s << 0.0 << kSpanRefused;
    // The minus sign survives the rewriting, so the user sees the refused number and not its
    // absolute value.
    QTest::newRow("dead load -5") << Field::DeadLoad << u"-5"_s << u"Enter"_s << u"-5."_s << 0.0 << kDeadLoadRefused;
    // An empty field counts as zero and is refused like one; it does not mean "keep the old
    // value".
    QTest::newRow("construction load empty")
        << Field::ConstructionLoad << QString() << u"Down"_s << u"."_s << 0.0 << kConstructionRefused;
    // The check comes after the rounding: 0.04 is positive as typed but becomes 0.0 at one
    // decimal, and is refused.
    QTest::newRow("slab 0.04") << Field::SlabThickness << u"0.04"_s << u"click"_s << u"."_s << 0.0 << kSlabRefused;
    // The upper limit is also applied to the rounded value. 89.96 is below 90 as typed, but
    // becomes 90 at one decimal, which the limit excludes.
    QTest::newRow("angle 89.96 becomes 90")
        << Field::DiagonalAngle << u"89.96"_s << u"Tab"_s << u"90."_s << 0.0 << kAngleRefused;
    QTest::newRow("angle 90") << Field::DiagonalAngle << u"90"_s << u"Up"_s << u"90."_s << 0.0 << kAngleRefused;
    // Text that does not begin with a number reads as zero, in contrast to "45x", whose leading
    // digits count.
    QTest::newRow("concrete abc") << Field::ConcreteStrength << u"abc"_s << u"Enter"_s << u"."_s << 0.0
                                  << kConcreteRefused;
}

// The field is left twice: first with its start-up text, to store a known good value, then with
// the text of the row. The second leaving is the one judged.
void TestMainWindowInput::leavingAFieldRewritesAndStores() {
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, leaveBy);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    QFETCH(QString, refusal);

    MainWindowDriver d;
    QVERIFY(d.ready());
    // The field's start-up value is accepted first, so that a refusal has a value to keep.
    d.field(field)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(d.field(field), Qt::Key_Tab);
    const double before = storedValue(d.window.document().design().input, field);
    // An input is 0 until its field is first read. A positive value proves that the first leaving
    // stored something, so "unchanged" after a refusal cannot be mistaken for "never read".
    QVERIFY(before > 0);
    // What the first leaving recorded is dropped here, so the counts below belong to the second
    // one.
    d.prompter.clear();

    d.typeInto(field, typed);
    leave(d, field, leaveBy);

    QCOMPARE(d.field(field)->text(), shown);
    // The form's copy follows the rewritten text even when the value is refused. After a refused 0
    // in the span, field and form both hold "." while the design keeps its earlier number.
    QCOMPARE(d.window.document().form().text(field), shown);
    if (refusal.isEmpty()) {
        QCOMPARE(d.prompter.texts(), QStringList());
        // QCOMPARE allows doubles a tiny relative difference, so a value scaled from decimal text,
        // such as 4.57 times 100, may differ from 457 in its last bits.
        QCOMPARE(storedValue(d.window.document().design().input, field), stored);
        QVERIFY(d.field(field) != QApplication::focusWidget());
    } else {
        // Comparing the whole list also proves that the refusal was shown once. Giving the focus
        // back must not read the field again and repeat the message.
        QCOMPARE(d.prompter.texts(), QStringList{refusal});
        QCOMPARE(d.prompter.messages.first().title, u"PLANOX"_s);
        QCOMPARE(storedValue(d.window.document().design().input, field), before);
        QCOMPARE(MainWindowDriver::focusName(), d.field(field)->objectName());
        QCOMPARE(d.prompter.focused, QList<Field>{field});
    }
}

void TestMainWindowInput::navigationKeys_data() {
    QTest::addColumn<Field>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");

    // One entry describes a field's two neighbours and yields four test rows: Return, keypad Enter
    // and Down lead to the next widget, Up to the previous one.
    struct Step {
        Field field;
        const char* name;
        const char* next;
        const char* previous;
    };
    // The walk does not stop at the ends of the fields: Up from Text1 goes round to the list
    // Combo8, and Down from Text10 enters the first list, Combo1. The names are compared with
    // case, so TEXT6 must stay in capitals.
    const Step table[] = {
        {Field::Span, "Text1", "Text2", "Combo8"},
        {Field::Spacing, "Text2", "Text3", "Text1"},
        {Field::DeadLoad, "Text3", "Text4", "Text2"},
        {Field::LiveLoad, "Text4", "Text5", "Text3"},
        {Field::ConstructionLoad, "Text5", "TEXT6", "Text4"},
        {Field::JoistHeight, "TEXT6", "Text7", "Text5"},
        {Field::FloorThickness, "Text7", "Text8", "TEXT6"},
        {Field::SlabThickness, "Text8", "Text9", "Text7"},
        {Field::DiagonalAngle, "Text9", "Text10", "Text8"},
        {Field::ConcreteStrength, "Text10", "Combo1", "Text9"},
    };
    for (const Step& s : table) {
        const QString next = QString::fromLatin1(s.next), previous = QString::fromLatin1(s.previous);
        QTest::addRow("%s Enter", s.name) << s.field << int(Qt::Key_Return) << int(Qt::NoModifier) << next;
        // Qt has separate codes for the main Return key and the keypad's Enter, and the latter
        // arrives with the keypad modifier. A handler that knows one of them would fail half of
        // these rows.
        QTest::addRow("%s keypad Enter", s.name) << s.field << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << next;
        QTest::addRow("%s Down", s.name) << s.field << int(Qt::Key_Down) << int(Qt::NoModifier) << next;
        QTest::addRow("%s Up", s.name) << s.field << int(Qt::Key_Up) << int(Qt::NoModifier) << previous;
    }
}

void TestMainWindowInput::navigationKeys() {
    QFETCH(Field, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);

    MainWindowDriver d;
    QVERIFY(d.ready());
    d.field(from)->setFocus(Qt::MouseFocusReason);
    QCOMPARE(MainWindowDriver::focusName(), d.field(from)->objectName());

    QTest::keyClick(d.field(from), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(MainWindowDriver::focusName(), to);
    // The start-up value of the field being left is valid, so moving on shows no message. A
    // refusal would also have pulled the focus back.
    QCOMPARE(d.prompter.texts(), QStringList());
}

void TestMainWindowInput::tabOrder() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    d.field(Field::Span)->setFocus(Qt::MouseFocusReason);
    QStringList visited{MainWindowDriver::focusName()};
    // The starting field and 21 presses give 22 names: ten fields, eight lists and four buttons.
    // Command3 comes before Command2 in this order.
    for (int i = 0; i < 21; ++i) {
        // The key goes to whichever widget has the focus now, so each step depends on where the
        // last one really led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << MainWindowDriver::focusName();
    }
    QCOMPARE(visited, (QStringList{u"Text1"_s,    u"Text2"_s,    u"Text3"_s,    u"Text4"_s,   u"Text5"_s,  u"TEXT6"_s,
                                   u"Text7"_s,    u"Text8"_s,    u"Text9"_s,    u"Text10"_s,  u"Combo1"_s, u"Combo2"_s,
                                   u"Combo3"_s,   u"Combo4"_s,   u"Combo5"_s,   u"Combo6"_s,  u"Combo7"_s, u"Combo8"_s,
                                   u"Command1"_s, u"Command3"_s, u"Command2"_s, u"Command4"_s}));
    QCOMPARE(d.prompter.texts(), QStringList());
}

void TestMainWindowInput::angleListLoadsAtOnce_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("index");
    QTest::addColumn<AngleSection>("section");
    // The section is filled in by position, so these numbers depend on the order in which
    // AngleSection declares its members.
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 1 << AngleSection{3.08, 1.12, 0.4, 4.47, 1.21, 0.777, 4, 1.86};
    QTest::newRow("Down Down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2
                               << AngleSection{4.8, 1.4, 0.5, 11, 1.51, 0.973, 5, 4.55};
    QTest::newRow("End") << QList<int>{Qt::Key_End} << 8 << AngleSection{27.5, 3.4, 1.2, 368, 3.65, 2.35, 12, 152};
    // End comes first because the list starts at index 0, whose section is already loaded at
    // start-up. Home alone would change nothing and prove nothing.
    QTest::newRow("End Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0
                              << AngleSection{1.74, 0.835, 0.3, 1.4, 0.899, 0.581, 3, 0.585};
}

void TestMainWindowInput::angleListLoadsAtOnce() {
    QFETCH(QList<int>, keys);
    QFETCH(int, index);
    QFETCH(AngleSection, section);

    MainWindowDriver d;
    QVERIFY(d.ready());
    QComboBox* combo = d.list(List::Angle);
    combo->setFocus(Qt::TabFocusReason);
    for (int key : keys)
        QTest::keyClick(combo, Qt::Key(key));

    // Still in the list: the angle was loaded by the change itself.
    QCOMPARE(MainWindowDriver::focusName(), u"Combo3"_s);
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(d.window.document().form().selection(List::Angle), index);
    const AngleSection& a = d.window.document().design().input.angle;
    QCOMPARE(a.area, section.area);
    QCOMPARE(a.centroid, section.centroid);
    QCOMPARE(a.thickness, section.thickness);
    QCOMPARE(a.inertia, section.inertia);
    QCOMPARE(a.minRadius, section.minRadius);
    QCOMPARE(a.legWidth, section.legWidth);
    QCOMPARE(a.minInertia, section.minInertia);
}

void TestMainWindowInput::otherListsAreReadOnLeaving_data() {
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("stored"); // after leaving; 0 while the list has the focus

    QTest::newRow("plate width 11") << List::PlateWidth << int(Qt::Key_Down) << u"11"_s << 11.0;
    // The entry is in millimetres and the stored thickness in centimetres, so 5 is stored as 0.5.
    QTest::newRow("plate thickness 5 mm") << List::PlateThickness << int(Qt::Key_Down) << u"5"_s << 0.5;
    // A bar is chosen by its diameter and stored as its area in square centimetres: 20 mm gives pi
    // times 2 squared over 4, about 3.14, and 10 mm gives 0.785.
    QTest::newRow("top bar 20") << List::TopBar << int(Qt::Key_Up) << u"20"_s << 3.14;
    QTest::newRow("diagonal bar 10") << List::DiagonalBar << int(Qt::Key_Down) << u"10"_s << 0.785;
    QTest::newRow("bottom bar 20") << List::BottomBar << int(Qt::Key_Up) << u"20"_s << 3.14;
    QTest::newRow("bar steel AI") << List::BarSteel << int(Qt::Key_Up) << u"AI"_s << 2400.0;
    // The plate grade is read only when the inputs are validated.
    QTest::newRow("plate steel ST52") << List::PlateSteel << int(Qt::Key_Down) << u"ST52"_s << 0.0;
}

void TestMainWindowInput::otherListsAreReadOnLeaving() {
    QFETCH(List, list);
    QFETCH(int, key);
    QFETCH(QString, entry);
    QFETCH(double, stored);

    MainWindowDriver d;
    QVERIFY(d.ready());
    QComboBox* combo = d.list(list);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key(key));
    QCOMPARE(combo->currentText(), entry);
    // The selection has changed but the design still holds its initial zero. Against 0.0 the
    // tolerance of QCOMPARE vanishes, so this passes for an exact zero alone.
    QCOMPARE(listValue(d.window.document().design().input, list), 0.0);

    // Tab takes the focus away, and that is what makes the list store its value. For the plate
    // steel the expected value remains 0.
    QTest::keyClick(combo, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != combo);
    QCOMPARE(listValue(d.window.document().design().input, list), stored);
}

void TestMainWindowInput::openListShowsEntriesOnTheRight() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    QComboBox* combo = d.list(List::PlateWidth);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The popup is a window of its own; its rows are measured and painted once it is on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // Where the entry's ink starts, in its row as the open list paints it: a short number on
    // the right, where the closed list shows its choice.
    const QRect row = view->visualRect(view->model()->index(0, 0));
    const QImage painted = view->viewport()->grab(row).toImage();
    // The left edge at half height serves as the background sample, since a right-aligned short
    // number leaves it free of ink.
    const QRgb background = painted.pixel(0, painted.height() / 2);
    // The image width means that no ink has been found yet. The inner break leaves just the
    // column, and the changed value then ends the outer loop, so the leftmost inked column is
    // kept.
    int firstInk = painted.width();
    for (int x = 0; x < painted.width() && firstInk == painted.width(); ++x)
        for (int y = 0; y < painted.height(); ++y)
            if (painted.pixel(x, y) != background) {
                firstInk = x;
                break;
            }
    // Both sides are counted in pixels of the grabbed image, so the comparison holds at any screen
    // scaling. In a row 60 pixels wide the ink must start at 31 or later.
    QVERIFY2(firstInk > painted.width() / 2, qPrintable(QString::number(firstInk)));
    combo->hidePopup();
}

void TestMainWindowInput::drawingFollowsTheSelection_data() {
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("drawn");
    // The angle list has no row here: it is loaded into the design at once, so the check that the
    // design still holds 0 could not pass for it.
    QTest::newRow("plate width 11") << List::PlateWidth << int(Qt::Key_Down) << 11.0;
    QTest::newRow("plate thickness 5 mm") << List::PlateThickness << int(Qt::Key_Down) << 0.5;
    QTest::newRow("top bar 20") << List::TopBar << int(Qt::Key_Up) << 3.14;
    QTest::newRow("diagonal bar 10") << List::DiagonalBar << int(Qt::Key_Down) << 0.785;
    QTest::newRow("bottom bar 20") << List::BottomBar << int(Qt::Key_Up) << 3.14;
}

void TestMainWindowInput::drawingFollowsTheSelection() {
    QFETCH(List, list);
    QFETCH(int, key);
    QFETCH(double, drawn);

    MainWindowDriver d;
    QVERIFY(d.ready());
    const auto* picture = d.window.findChild<Picture1*>(u"Picture1"_s);
    QVERIFY(picture);
    QComboBox* combo = d.list(list);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key(key));
    // The drawing shows the member chosen while the list still has the focus and is not yet read.
    QCOMPARE(QApplication::focusWidget(), combo);
    QCOMPARE(listValue(d.window.document().design().input, list), 0.0);
    // The picture draws from an input of its own: for the plate width it already holds 11 while
    // the design still has 0.
    QCOMPARE(listValue(picture->input(), list), drawn);
}

void TestMainWindowInput::wheelOverAClosedListScrollsTheForm_data() {
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("notches");
    QTest::newRow("plate width, ten notches away") << List::PlateWidth << -10;
    QTest::newRow("angle, three notches away") << List::Angle << -3;
    QTest::newRow("plate steel, one notch towards") << List::PlateSteel << 1;
}

void TestMainWindowInput::wheelOverAClosedListScrollsTheForm() {
    QFETCH(List, list);
    QFETCH(int, notches);

    MainWindowDriver d;
    QVERIFY(d.ready());
    // A window smaller than its form, as on a small screen, so that the form scrolls.
    d.window.resize(d.window.width(), 360);
    auto* area = d.window.findChild<QScrollArea*>(u"FormArea"_s);
    QVERIFY(area);
    QScrollBar* scroll = area->verticalScrollBar();
    // The new size reaches the layout through the event loop, so the scroll range is polled for
    // and not read straight after the resize.
    QTRY_VERIFY(scroll->maximum() > 0);
    // The form starts at the end that leaves room to move: at the top for a negative count, which
    // scrolls down, and at the bottom for a positive one. From the other end a correct scroll
    // would change nothing.
    const int scrolledTo = notches < 0 ? 0 : scroll->maximum();
    scroll->setValue(scrolledTo);
    // The focus is put in a field so that the list under the mouse is not the one in use; a list
    // with the focus takes the wheel itself.
    d.field(Field::Span)->setFocus(Qt::MouseFocusReason);
    QComboBox* combo = d.list(list);
    const int selected = combo->currentIndex();
    // This is a copy, so it keeps the old values even if the picture's input changes during the
    // turn.
    const JoistInput drawnBefore = d.window.findChild<Picture1*>(u"Picture1"_s)->input();

    turnWheel(combo, notches);
    QCOMPARE(combo->currentIndex(), selected);
    // A wheel turn meant for scrolling must not mark the project as changed, which would bring up
    // a question about saving.
    QVERIFY(!d.window.document().isModified());
    // The field keeps the focus and its text: it is not read, "4.0" is not rewritten to "4.".
    QCOMPARE(d.focusName(), u"Text1"_s);
    QCOMPARE(d.field(Field::Span)->text(), u"4.0"_s);
    QCOMPARE(d.window.findChild<Picture1*>(u"Picture1"_s)->input().span, drawnBefore.span);
    QVERIFY(scroll->value() != scrolledTo);
}

void TestMainWindowInput::wheelOverTheListInUseChangesIt() {
    MainWindowDriver d;
    QVERIFY(d.ready());
    QComboBox* combo = d.list(List::PlateWidth);
    // The focus makes the difference from the test above: with it the same kind of wheel event
    // changes the selection.
    combo->setFocus(Qt::TabFocusReason);
    const int selected = combo->currentIndex();
    turnWheel(combo, -2);
    // Each notch moves one entry, and a negative count moves down the list, so -2 ends two entries
    // further on.
    QCOMPARE(combo->currentIndex(), selected + 2);
    QVERIFY(d.window.document().isModified());
}

PLANOX_GUI_TEST_MAIN(TestMainWindowInput)
#include "tst_mainwindowinput.moc"
