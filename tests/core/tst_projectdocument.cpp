// SPDX-License-Identifier: GPL-3.0-or-later
// One open project held apart from any window: the mark of changes not saved, saving and opening,
// a new project, the angle that follows its selection, the print state, and the file's name, which
// a printout to a text file does not change. Two projects side by side share nothing.
#include "document/projectdocument.h"
#include "model/catalogues.h"
#include "support/recordingprompter.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the signals said, in order.
QStringList toldIn(ProjectDocument& document, const std::function<void()>& action) {
    // The lambdas below hold a reference to this local list, so their connections must not outlive
    // the function.
    QStringList told;
    QObject::connect(&document, &ProjectDocument::changed, &document, [&told] { told << u"changed"_s; });
    QObject::connect(&document, &ProjectDocument::saved, &document,
                     [&told](const QString& path) { told << u"saved "_s + path; });
    QObject::connect(&document, &ProjectDocument::opened, &document,
                     [&told](const QString& path) { told << u"opened "_s + path; });
    QObject::connect(&document, &ProjectDocument::inputsReplaced, &document, [&told] { told << u"inputs"_s; });
    QObject::connect(&document, &ProjectDocument::printStateReplaced, &document, [&told] { told << u"print"_s; });
    // The connections are already made, so signals sent by the action are recorded, and those sent
    // before this call are not.
    action();
    // Without this the next signal would write into a list that no longer exists. The call drops
    // every connection from the document to itself, not just the five made above.
    QObject::disconnect(&document, nullptr, &document, nullptr);
    return told;
}

// Differs from a default PrintState, so handing it to a fresh document counts as a change.
PrintState tickedPrintState() {
    PrintState print;
    print.inputData = 1;
    print.toTextFile = 1;
    print.fileName = u"tables.txt"_s;
    print.fileNameEnabled = print.browseEnabled = true;
    // Both design sections start disabled, which gives allowDesignSections something to enable.
    print.elasticEnabled = print.ultimateEnabled = false;
    return print;
}

} // namespace

// Each slot builds its own prompter and document, so the slots can run in any order. The prompter
// is declared before the document because the design refers to it and must be destroyed first.
// Most checks run an action through toldIn and compare the signals it caused, in order, then look
// at the state left behind.
class TestProjectDocument : public QObject {
    Q_OBJECT
private slots:
    void startsAsTheWindowStarts();
    void changedIsToldOnceUntilSaved();
    void inputsLoadTheAngle_data();
    void inputsLoadTheAngle();
    void printStateIsToldWhenItDiffers();
    void openTakesEverythingTheFileKeeps();
    void newProjectHasNoFile();
    void nameIsTheProjectsFileNotThePrintout();
    void twoProjectsShareNothing();
};

void TestProjectDocument::startsAsTheWindowStarts() {
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    QCOMPARE(document.form(), FormState::startup());
    QVERIFY(!document.hasFileName());
    QVERIFY(!document.isModified());
    QCOMPARE(document.projectName(), QString());
    // The constructor has already loaded the selected angle into the design. This area is that of
    // catalogue entry 0, the one the out-of-range rows below fall back to.
    QCOMPARE(document.design().input.angle.area, 1.74);
    // Compares addresses: the design must use the very prompter it was given, not a copy.
    QCOMPARE(&document.design().prompter, &prompter);
}

// The signal marks the step from unmodified to modified, not each edit. Saving clears the mark and
// so arms the signal again.
void TestProjectDocument::changedIsToldOnceUntilSaved() {
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    QCOMPARE(toldIn(document,
                    [&] {
                        document.markChanged();
                        document.markChanged();
                    }),
             QStringList{u"changed"_s});
    QVERIFY(document.isModified());

    // One call clears the mark and sets the file path, and tells "saved" alone. A listener that
    // shows the mark has to clear it on that signal, since "changed" is not sent.
    QCOMPARE(toldIn(document, [&] { document.markSaved(u"beam.plx"_s); }), QStringList{u"saved beam.plx"_s});
    QVERIFY(!document.isModified());
    QVERIFY(document.hasFileName());
    QCOMPARE(document.filePath(), u"beam.plx"_s);
    // After the save a change is told again.
    QCOMPARE(toldIn(document, [&] { document.markChanged(); }), QStringList{u"changed"_s});
}

void TestProjectDocument::inputsLoadTheAngle_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("loaded"); // the catalogue's angle the session holds afterwards
    QTest::newRow("another angle") << 5 << 5;
    QTest::newRow("the last angle") << catalogues::kAngleCount - 1 << catalogues::kAngleCount - 1;
    QTest::newRow("none selected keeps the angle") << -1 << 0;
    // Valid indexes run from 0 to kAngleCount - 1, so this is the first one past the end.
    QTest::newRow("past the list keeps the angle") << catalogues::kAngleCount << 0;
}

void TestProjectDocument::inputsLoadTheAngle() {
    QFETCH(int, index);
    QFETCH(int, loaded);
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    // Set before the inputs, so that the default print state in the form below would show up if
    // setInputs copied it.
    document.setPrintState(tickedPrintState());
    FormState form = FormState::startup();
    form.selection(List::Angle) = index;
    form.text(Field::Span) = u"6.5"_s;
    form.vibration.damping = 0.05;
    form.print = PrintState();

    QCOMPARE(toldIn(document, [&] { document.setInputs(form); }), QStringList{u"inputs"_s});
    // For the two out-of-range rows this is the start-up angle, still loaded.
    QCOMPARE(document.design().input.angle.area, catalogues::angles()[loaded].section.area);
    QCOMPARE(document.form().text(Field::Span), u"6.5"_s);
    QCOMPARE(document.form().vibration, form.vibration);
    // The inputs leave the print dialog's state alone, and the read operations take them without it.
    QCOMPARE(document.form().print, tickedPrintState());
    // The form keeps the index it was given even when no angle matches it. With -1 the inputs
    // return -1 while the design goes on with entry 0. The print states agree because the form's
    // was reset to the default above.
    QCOMPARE(document.inputs(), form);
    // Nothing the user did: no mark.
    QVERIFY(!document.isModified());

    // A selection made in the window loads the angle too, with nothing told.
    QCOMPARE(toldIn(document, [&] { document.setSelection(List::Angle, 3); }), QStringList());
    QCOMPARE(document.design().input.angle.area, catalogues::angles()[3].section.area);
}

void TestProjectDocument::printStateIsToldWhenItDiffers() {
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    // A fresh document already holds the default state, and an equal one is not told.
    QCOMPARE(toldIn(document, [&] { document.setPrintState(PrintState()); }), QStringList());
    QCOMPARE(toldIn(document, [&] { document.setPrintState(tickedPrintState()); }), QStringList{u"print"_s});
    QCOMPARE(document.form().print, tickedPrintState());

    // An acceptable run enables the design sections, and only once.
    QCOMPARE(toldIn(document, [&] { document.allowDesignSections(); }), QStringList{u"print"_s});
    // Both flags were off in the ticked state, so the first call changes them; the second finds
    // them on and stays silent.
    QVERIFY(document.form().print.elasticEnabled && document.form().print.ultimateEnabled);
    QCOMPARE(toldIn(document, [&] { document.allowDesignSections(); }), QStringList());
}

void TestProjectDocument::openTakesEverythingTheFileKeeps() {
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    // Marked first, so the check below shows that opening a file clears the mark.
    document.markChanged();
    FormState file = FormState::newProject();
    file.selection(List::Angle) = 7;
    file.print = tickedPrintState();

    // The order is part of the check: by the time "opened" is told, the inputs and the print state
    // have been announced. The extra parentheses around the list keep the macro from splitting it
    // at its commas.
    QCOMPARE(toldIn(document, [&] { document.open(u"floors/beam.plx"_s, file); }),
             (QStringList{u"inputs"_s, u"print"_s, u"opened floors/beam.plx"_s}));
    QCOMPARE(document.form(), file);
    QCOMPARE(document.design().input.angle.area, catalogues::angles()[7].section.area);
    QVERIFY(document.hasFileName());
    QVERIFY(!document.isModified());
    QCOMPARE(document.projectName(), u"beam.plx"_s);
}

// Starts from an opened and changed project, so there is a path, a mark, another angle and a print
// state to reset.
void TestProjectDocument::newProjectHasNoFile() {
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    FormState file = FormState::startup();
    file.selection(List::Angle) = 7;
    file.print = tickedPrintState();
    document.open(u"beam.plx"_s, file);
    document.markChanged();

    // No signal reports that the path and the mark are gone. A listener that shows them has to
    // read them again when the inputs are replaced or after the call.
    QCOMPARE(toldIn(document, [&] { document.startNew(); }), (QStringList{u"inputs"_s, u"print"_s}));
    QCOMPARE(document.form(), FormState::newProject());
    // Entry 7 was loaded by the open, so this shows that startNew reloads the angle as well as the
    // form.
    QCOMPARE(document.design().input.angle.area, 1.74);
    QVERIFY(!document.hasFileName());
    QVERIFY(!document.isModified());
    QCOMPARE(document.filePath(), QString());
    QCOMPARE(document.projectName(), QString());
}

// Two paths are kept apart: the current one, which changes freely, and the project's own, which
// markSaved sets. Changing the current path afterwards must leave the name as it was.
void TestProjectDocument::nameIsTheProjectsFileNotThePrintout() {
    RecordingPrompter prompter;
    ProjectDocument document(prompter);
    document.setCurrentFilePath(u"/home/engineer/beam.plx"_s);
    document.markSaved(document.currentFilePath());
    // The print dialog writes its output file's path where save and open form theirs.
    document.setCurrentFilePath(u"/home/engineer/prints/tables.txt"_s);
    QCOMPARE(document.projectName(), u"beam.plx"_s);
    QCOMPARE(document.filePath(), u"/home/engineer/beam.plx"_s);
}

// The two documents get different changes, and each is then checked for traces of the other's.
// State held in common, such as a static form or design, would show up here.
void TestProjectDocument::twoProjectsShareNothing() {
    RecordingPrompter firstPrompter;
    RecordingPrompter secondPrompter;
    ProjectDocument first(firstPrompter);
    ProjectDocument second(secondPrompter);
    FormState form = FormState::startup();
    form.selection(List::Angle) = 4;
    form.text(Field::Span) = u"3.2"_s;
    first.setInputs(form);
    first.markChanged();
    first.setPrintState(tickedPrintState());
    second.markSaved(u"other.plx"_s);

    QCOMPARE(second.form(), FormState::startup());
    QCOMPARE(second.design().input.angle.area, 1.74);
    QVERIFY(!second.isModified());
    QVERIFY(!first.hasFileName());
    QCOMPARE(&second.design().prompter, &secondPrompter);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestProjectDocument)
#include "tst_projectdocument.moc"
