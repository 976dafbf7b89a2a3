// SPDX-License-Identifier: GPL-3.0-or-later
// FLOOR VIBRATION in the desktop program: the dialog shows the project's settings and every value of
// the estimate for the window's joist, follows the settings as they change, and on OK puts them into
// the project, which SAVE writes, OPEN brings back and NEW resets.
#include "dialogsession.h"
#include "messagetext.h"
#include "toolsmenu.h"
#include "vibrationdialog.h"

#include "support/qtwarnings.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads what a label of the dialog displays, looked up by object name. A name that matches no
// label gives the text "(no control)", so a comparison fails with a readable value instead of the
// test crashing on a null pointer.
QString shown(const VibrationDialog& dialog, const char* name) {
    const QLabel* label = control<QLabel>(dialog, QString::fromLatin1(name));
    return label ? label->text() : u"(no control)"_s;
}

// Replaces a field's text through key events, because QLineEdit emits textEdited for typing but
// not for setText. The old text is selected and deleted first; otherwise the new characters would
// be added to it.
void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The dialog as the TOOLS menu opens it over the window.
VibrationDialog* openFromMenu(Form1& window) {
    // The entry is found by object name and then checked by caption, so a renamed or missing entry
    // yields nullptr, which the callers catch with QVERIFY. The trigger has to return while the
    // dialog is still open, since the dialog is looked up right after it.
    QAction* action = window.findChild<QAction*>(u"FLOORVIBRATION"_s);
    if (!action || action->text() != u"&FLOOR VIBRATION...")
        return nullptr;
    action->trigger();
    return windowNamed<VibrationDialog>(u"VibrationDialog"_s);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no members: each one builds its own prompter and window,
// so settings accepted in one do not reach the next.
class TestVibrationDialog : public QObject {
    Q_OBJECT
private slots:
    void showsEveryValueOfTheJoist();
    void followsTheSettings_data();
    void followsTheSettings();
    void okPutsTheSettingsIntoTheProject();
    void refusedSetting_data();
    void refusedSetting();
    void refusedInputsOpenNoDialog();
    void settingsSurviveSaveOpenAndNew();
    void buttonsReadPersian();
};

void TestVibrationDialog::showsEveryValueOfTheJoist() {
    // Declared before the window that is given it, so that it is destroyed after the window. The
    // other tests keep the same order.
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    VibrationDialog* dialog = openFromMenu(window);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(comboBox(*dialog, "Occupancy")->currentText(), u"اداري"_s);
    QCOMPARE(lineEdit(*dialog, "Damping")->text(), u"0.03"_s);
    QCOMPARE(lineEdit(*dialog, "LiveLoad")->text(), u"50"_s);
    // The floor width starts empty, which means not given: the panel width below is then the full
    // 435.0. An empty field is accepted, whereas a typed 0 is refused.
    QCOMPARE(lineEdit(*dialog, "FloorWidth")->text(), QString());

    // The start-up joist as worked by hand.
    const std::pair<const char*, QString> values[] = {
        {"ModularRatio", u"6.940"_s},    {"Inertia", u"1947.9"_s},
        {"WeightPerLength", u"3.850"_s}, {"BendingDeflection", u"0.321"_s},
        {"WebDeflection", u"0.199"_s},   {"Deflection", u"0.521"_s},
        {"Frequency", u"7.81"_s},        {"EffectiveInertia", u"1202.3"_s},
        {"SlabStiffness", u"1.501"_s},   {"JoistStiffness", u"17.176"_s},
        {"PanelWidth", u"435.0"_s},      {"PanelWeight", u"93.88"_s},
        {"Acceleration", u"0.669"_s},    {"Limit", u"0.5"_s},
        {"PointDeflection", u"—"_s},     {"Verdict", u"نتيجه برآورد: غير قابل قبول، شتاب بيش از حد مجاز"_s},
    };
    // The texts are compared as displayed, so rounding counts. The two partial deflections, 0.321
    // and 0.199, add up to 0.520 while the total reads 0.521, because each is rounded on its own.
    // The verdict follows from 0.669 being above the limit of 0.5.
    for (const auto& [name, text] : values)
        QCOMPARE(shown(*dialog, name), text);
    QCOMPARE(prompter.messages.size(), 0);
    button(*dialog, "CANCEL")->click();
}

// Each row gives the inputs and then the texts expected in the dialog. The limit depends on the
// occupancy: the shop's 0.965 passes under 1.5, although the office's smaller 0.669 fails over
// 0.5.
void TestVibrationDialog::followsTheSettings_data() {
    QTest::addColumn<QString>("damping"); // typed before the occupancy is chosen; empty: left
    QTest::addColumn<int>("occupancy");
    QTest::addColumn<QString>("floorWidth");
    QTest::addColumn<QStringList>("settingTexts"); // damping, live load
    QTest::addColumn<QStringList>("values");       // fn, ap/g, limit, Bj, verdict
    QTest::newRow("a shop: its own damping and no live load")
        << QString() << int(Occupancy::Shopping) << QString() << QStringList{u"0.02"_s, u"0"_s}
        << QStringList{u"8.19"_s, u"0.965"_s, u"1.5"_s, u"435.0"_s, u"نتيجه برآورد: قابل قبول"_s};
    // A damping typed on purpose stays when the occupancy changes.
    QTest::newRow("a residence with full-height partitions")
        << u"0.05"_s << int(Occupancy::Residence) << QString() << QStringList{u"0.05"_s, u"25"_s}
        << QStringList{u"8.00"_s, u"0.394"_s, u"0.5"_s, u"435.0"_s, u"نتيجه برآورد: قابل قبول"_s};
    // Two thirds of 3 m is 200.0 cm, less than the 435.0 of a floor without a given width, so the
    // narrower panel is used and the label says where it came from. The acceleration rises in the
    // inverse ratio: 0.669 × 435 / 200 is about 1.455, shown as 1.454 from unrounded figures.
    QTest::newRow("an office 3 m wide") << QString() << int(Occupancy::Office) << u"3"_s
                                        << QStringList{u"0.03"_s, u"50"_s}
                                        << QStringList{u"7.81"_s, u"1.454"_s, u"0.5"_s, u"200.0 (2/3 عرض کف)"_s,
                                                       u"نتيجه برآورد: غير قابل قبول، شتاب بيش از حد مجاز"_s};
    // Above 0, so accepted, and small enough to make the acceleration overflow.
    const QString tiny = u"0."_s + QString(319, u'0') + u"1";
    // The text has 319 zeros after the point and then a 1, which is 1e-320, a subnormal double
    // that is still above 0. One value that is not finite blanks all the figures checked here,
    // even the frequency, and the verdict line gives the reason.
    QTest::newRow("a damping of 1e-320: the value not finite named")
        << tiny << int(Occupancy::Office) << QString() << QStringList{tiny, u"50"_s}
        << QStringList{u"—"_s, u"—"_s, u"—"_s, u"—"_s,
                       isolatedForDisplay(estimateNotMadeMessage(VibrationValue::Acceleration))};
}

void TestVibrationDialog::followsTheSettings() {
    QFETCH(QString, damping);
    QFETCH(int, occupancy);
    QFETCH(QString, floorWidth);
    QFETCH(QStringList, settingTexts);
    QFETCH(QStringList, values);
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    VibrationDialog* dialog = openVibrationDialog(window);
    QVERIFY(dialog);
    // The damping must be typed before the occupancy is chosen. Typed afterwards, it would simply
    // overwrite the occupancy's own value, and the row would not show that a typed damping
    // survives the change.
    if (!damping.isEmpty())
        retype(lineEdit(*dialog, "Damping"), damping);
    // The enum value serves as the index, so the entries of the box must stand in the order of
    // Occupancy. In the office rows the index is already the current one and nothing changes.
    comboBox(*dialog, "Occupancy")->setCurrentIndex(occupancy);
    if (!floorWidth.isEmpty())
        retype(lineEdit(*dialog, "FloorWidth"), floorWidth);
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into further macro arguments.
    QCOMPARE((QStringList{lineEdit(*dialog, "Damping")->text(), lineEdit(*dialog, "LiveLoad")->text()}), settingTexts);
    QCOMPARE((QStringList{shown(*dialog, "Frequency"), shown(*dialog, "Acceleration"), shown(*dialog, "Limit"),
                          shown(*dialog, "PanelWidth"), shown(*dialog, "Verdict")}),
             values);
    button(*dialog, "CANCEL")->click();
}

void TestVibrationDialog::okPutsTheSettingsIntoTheProject() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    // Opening reads and rewrites the fields as a run does; CANCEL then hands nothing back.
    VibrationDialog* cancelled = openVibrationDialog(window);
    // Copied after the dialog has opened, because the opening itself may rewrite the fields. A
    // copy made earlier could differ for that reason alone and hide what CANCEL does.
    const FormState before = window.document().form();
    comboBox(*cancelled, "Occupancy")->setCurrentIndex(int(Occupancy::Outdoor));
    button(*cancelled, "CANCEL")->click();
    QCOMPARE(window.document().form(), before);

    VibrationDialog* dialog = openVibrationDialog(window);
    comboBox(*dialog, "Occupancy")->setCurrentIndex(int(Occupancy::Residence));
    retype(lineEdit(*dialog, "LiveLoad"), u"40"_s);
    retype(lineEdit(*dialog, "FloorWidth"), u"6.5"_s);
    button(*dialog, "OK")->click();
    // The dialog is read after its own OK, so it must not be deleted during the click.
    QVERIFY(!dialog->isVisible());
    // Choosing the occupancy brings its own damping and live load, so the expected settings start
    // from those. Only the two typed values are then replaced, among them the residence's live
    // load of 25 by 40.
    VibrationSettings expected = VibrationSettings::of(Occupancy::Residence);
    expected.liveLoad = 40;
    expected.floorWidth = 6.5;
    QCOMPARE(window.document().form().vibration, expected);
    // Only the settings changed; the next opening starts from them.
    FormState changed = window.document().form();
    // With the old settings put back into the copy, one comparison covers every other part of the
    // form.
    changed.vibration = before.vibration;
    QCOMPARE(changed, before);
    VibrationDialog* again = openVibrationDialog(window);
    QCOMPARE(comboBox(*again, "Occupancy")->currentIndex(), int(Occupancy::Residence));
    QCOMPARE(lineEdit(*again, "LiveLoad")->text(), u"40"_s);
    QCOMPARE(lineEdit(*again, "FloorWidth")->text(), u"6.5"_s);
    button(*again, "CANCEL")->click();
    QCOMPARE(prompter.messages.size(), 0);
}

// Each row holds one text that cannot be accepted and the Persian label by which the message must
// name the field. The damping is a ratio, so 3 meant as percent is out of range, and a comma is
// not taken as the decimal point.
void TestVibrationDialog::refusedSetting_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("damping in percent") << u"Damping"_s << u"3"_s << u"نسبت ميرايي (β)"_s;
    QTest::newRow("decimal comma") << u"Damping"_s << u"0,03"_s << u"نسبت ميرايي (β)"_s;
    QTest::newRow("negative live load") << u"LiveLoad"_s << u"-10"_s << u"بار زنده موجود هنگام راه رفتن"_s;
    QTest::newRow("no floor width") << u"FloorWidth"_s << u"0"_s << u"عرض کف عمود بر تيرچه ها"_s;
}

void TestVibrationDialog::refusedSetting() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, label);
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    VibrationDialog* dialog = openVibrationDialog(window);
    const FormState before = window.document().form();
    retype(control<QLineEdit>(*dialog, name), text);
    // While a setting is unacceptable the dialog shows dashes and asks for a correction, without a
    // message box. The message comes only with OK, hence the count of exactly one below.
    QCOMPARE(shown(*dialog, "Frequency"), u"—"_s);
    QCOMPARE(shown(*dialog, "Verdict"), u"نتيجه برآورد: مقادير تنظيمات را اصلاح نماييد"_s);

    button(*dialog, "OK")->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(prompter.messages.size(), 1);
    // Only the beginning, with the field's name, is compared; the stated bounds may be reworded
    // without breaking the test.
    QVERIFY2(prompter.messages[0].text.startsWith(u"مقدار "_s + label + u" بايد "),
             qPrintable(prompter.messages[0].text));
    QCOMPARE(window.document().form(), before);
    button(*dialog, "CANCEL")->click();
}

void TestVibrationDialog::refusedInputsOpenNoDialog() {
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    // A span that is not a number stops the opening before any dialog exists. The one message is
    // about the input, and the caller receives null.
    fieldOf(window, Field::Span)->setText(u"abc"_s);
    QVERIFY(!openVibrationDialog(window));
    QVERIFY(!windowNamed<VibrationDialog>(u"VibrationDialog"_s));
    QCOMPARE(prompter.texts(), QStringList{u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s});
}

void TestVibrationDialog::settingsSurviveSaveOpenAndNew() {
    DialogSession session;
    QVERIFY(session.ready());
    Form1& window = *session.window;
    VibrationDialog* dialog = openVibrationDialog(window);
    comboBox(*dialog, "Occupancy")->setCurrentIndex(int(Occupancy::Shopping));
    retype(lineEdit(*dialog, "FloorWidth"), u"12"_s);
    button(*dialog, "OK")->click();
    const VibrationSettings settings = window.document().form().vibration;

    // Runs the shared file dialog once, for opening or for saving under a new name. The name is
    // typed without an extension, and the files are then found with .plx added.
    auto request = [&](bool open, const QString& name) {
        if (open)
            window.openCommand();
        else
            window.saveAsCommand();
        retype(lineEdit(session.files(), "Text1"), name);
        button(session.files(), "OK")->click();
    };
    request(false, u"shop"_s);
    const QStringList lines = linesOfFile(fileBytes(session.path(u"shop.plx"_s)));
    QCOMPARE(lines.size(), 30);
    // Only settings that differ from their defaults are written. The shop's damping and live load
    // are those of its occupancy, so two lines follow the 28 of the form and not four.
    QCOMPARE(lines.mid(28), (QStringList{u"vibration.occupancy=shopping"_s, u"vibration.floorWidth=12"_s}));

    // NEW starts a project with the default settings, and its file is the 28 lines alone.
    session.prompter.answer = true;
    window.newProject();
    QCOMPARE(window.document().form().vibration, VibrationSettings());
    request(false, u"plain"_s);
    QCOMPARE(linesOfFile(fileBytes(session.path(u"plain.plx"_s))).size(), 28);

    request(true, u"shop"_s);
    // The whole settings are compared, including the damping and live load that the file does not
    // hold; opening has to restore them from the occupancy.
    QCOMPARE(window.document().form().vibration, settings);
    VibrationDialog* reopened = openVibrationDialog(window);
    QCOMPARE(comboBox(*reopened, "Occupancy")->currentIndex(), int(Occupancy::Shopping));
    QCOMPARE(lineEdit(*reopened, "FloorWidth")->text(), u"12"_s);
    button(*reopened, "CANCEL")->click();

    // SAVE of the opened project writes it again as it was.
    const QByteArray saved = fileBytes(session.path(u"shop.plx"_s));
    window.saveCommand();
    QCOMPARE(fileBytes(session.path(u"shop.plx"_s)), saved);
    QCOMPARE(session.prompter.messages.size(), 0);
}

void TestVibrationDialog::buttonsReadPersian() {
    // As the dialog's other words; the title keeps its menu entry's name.
    RecordingPrompter prompter;
    Form1 window(prompter);
    window.show();
    VibrationDialog* dialog = openFromMenu(window);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"FLOOR VIBRATION"_s);
    for (const char* name : {"OK", "CANCEL"})
        QVERIFY2(readsPersian(button(*dialog, name)->text()), name);
    // Leaves the dialog without handing anything to the project, before the window goes out of
    // scope.
    dialog->reject();
}

PLANOX_GUI_TEST_MAIN(TestVibrationDialog)
#include "tst_vibrationdialog.moc"
