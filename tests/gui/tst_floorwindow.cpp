// SPDX-License-Identifier: GPL-3.0-or-later
// The FLOOR window driven as an engineer drives it: a new floor, the main window's joist added as
// a mark, projects taken in, marks renamed, duplicated, removed and counted in place, every mark
// designed, the schedule exported, the floor saved and closed with changes.

#include "dialogsession.h"
#include "floorchooser.h"
#include "floorwindow.h"

#include "files/filemessage.h"
#include "floor/floorfile.h"
#include "floor/floorschedule.h"
#include "floor/floorsizing.h"
#include "floor/scheduleexport.h"
#include "project/projectfile.h"
#include "support/qtwarnings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <deque>

namespace {

// Answers the floor window's questions from queues that the test fills; an empty queue answers
// as a cancelled dialog would.
class RecordingChooser : public FloorChooser {
public:
    std::optional<NewMark> askNewMark(const QString& suggested, QWidget*) override {
        suggestions << suggested;
        return take(newMarks);
    }
    std::optional<QString> askMarkName(const QString& current, QWidget*) override {
        suggestions << current;
        return take(names);
    }
    QStringList askProjectFiles(QWidget*) override { return take(projects).value_or(QStringList()); }
    std::optional<int> askTypes(int most, QWidget*) override {
        mostTypes << most;
        return take(types);
    }
    QString askOpenFloor(QWidget*) override { return take(paths).value_or(QString()); }
    QString askSavePath(const QString& suggested, const QString&, QWidget*) override {
        suggestions << suggested;
        return take(paths).value_or(QString());
    }

    std::deque<NewMark> newMarks;
    std::deque<QString> names;
    std::deque<QStringList> projects;
    std::deque<QString> paths;
    std::deque<int> types;
    QStringList suggestions;
    QList<int> mostTypes;

private:
    template <typename T> static std::optional<T> take(std::deque<T>& queue) {
        if (queue.empty())
            return std::nullopt;
        T next = queue.front();
        queue.pop_front();
        return next;
    }
};

QString dataFile(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name; }

QTableWidget* marksTable(const FloorWindow& floor) { return floor.findChild<QTableWidget*>(u"MARKS"_s); }

QString cellText(const FloorWindow& floor, int row, FloorWindow::Column column) {
    const QTableWidgetItem* item = marksTable(floor)->item(row, column);
    return item ? item->text() : QString();
}

QStringList markNames(const FloorWindow& floor) {
    QStringList names;
    for (const FloorMark& mark : floor.floor().marks)
        names << mark.name;
    return names;
}

QStringList recentEntries(const Form1& window) {
    QStringList entries;
    for (const QAction* action : window.findChild<QMenu*>(u"RECENT"_s)->actions())
        entries << action->text();
    return entries;
}

void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    QVERIFY(QFile::copy(from, to));
}

} // namespace

class TestFloorWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wholeSession();
    void markNamesRefused_data();
    void markNamesRefused();
    void countRefusedInPlace_data();
    void countRefusedInPlace();
    void closingTheProgramAsksForTheFloor();
    void markEditedInTheMainWindow();
    void markSavedAsProject();
    void openedFromTheRecentList();
    void runCancelled();
    void sizedWithTypes_data();
    void sizedWithTypes();

private:
    Form1& window() { return *session_->window; }
    FloorWindow& newFloorWith(int marks);

    std::unique_ptr<DialogSession> session_;
    RecordingChooser chooser_;
};

void TestFloorWindow::init() {
    session_ = std::make_unique<DialogSession>();
    QVERIFY(session_->ready());
    chooser_ = RecordingChooser();
    window().setFloorChooser(chooser_);
}

void TestFloorWindow::cleanup() { session_.reset(); }

FloorWindow& TestFloorWindow::newFloorWith(int marks) {
    FloorWindow* floor = window().newFloorCommand();
    for (int i = 1; i <= marks; ++i) {
        chooser_.newMarks.push_back({u"J"_s + QString::number(i), i});
        floor->addFromMainWindow();
    }
    return *floor;
}

void TestFloorWindow::wholeSession() {
    RecordingPrompter& prompter = session_->prompter;
    FloorWindow* floor = window().newFloorCommand();
    QVERIFY(floor->isVisible());
    QCOMPARE(window().floorWindows(), QList<FloorWindow*>{floor});
    QCOMPARE(shownTitle(*floor), FloorWindow::untitledTitle());
    QCOMPARE(floor->layoutDirection(), Qt::RightToLeft);

    // The main window's joist, under the name and count the engineer gives, with what its fields
    // show: a span typed there and not yet read is the mark's text, read when the mark is designed.
    QLineEdit* span = fieldOf(window(), Field::Span);
    span->setFocus(Qt::MouseFocusReason);
    span->selectAll();
    QTest::keyClick(span, Qt::Key_Backspace);
    QTest::keyClicks(span, u"5"_s);
    chooser_.newMarks.push_back({u"J1"_s, 4});
    floor->addFromMainWindow();
    QCOMPARE(floor->floor().marks[0].form.text(Field::Span), u"5"_s);
    QCOMPARE(markNames(*floor), QStringList{u"J1"_s});
    QCOMPARE(floor->floor().marks[0].count, 4);
    QCOMPARE(floor->floor().marks[0].form, window().document().form());
    QCOMPARE(shownTitle(*floor), FloorWindow::untitledTitle() + u'*');

    // Several projects at once, each a mark of its file's name; one that cannot be read says so
    // and keeps none of its own.
    copyFile(dataFile(u"acceptable/project.plx"_s), session_->path(u"B2.plx"_s));
    copyFile(dataFile(u"elastic-fails/project.plx"_s), session_->path(u"B3.plx"_s));
    chooser_.projects.push_back(
        {session_->path(u"B2.plx"_s), session_->path(u"B3.plx"_s), session_->path(u"gone.plx"_s)});
    floor->importProjects();
    QCOMPARE(markNames(*floor), (QStringList{u"J1"_s, u"B2"_s, u"B3"_s}));
    QString message;
    QCOMPARE(floor->floor().marks[2].form, *readProjectFile(session_->path(u"B3.plx"_s), &message));
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages.first().text.contains(u"gone.plx"_s));
    prompter.clear();

    // The count typed into its cell.
    QCOMPARE(cellText(*floor, 1, FloorWindow::Count), u"1"_s);
    marksTable(*floor)->item(1, FloorWindow::Count)->setText(u"12"_s);
    QTRY_COMPARE(floor->floor().marks[1].count, 12);
    QCOMPARE(cellText(*floor, 3, FloorWindow::Mark), u"جمع"_s);
    QCOMPARE(cellText(*floor, 3, FloorWindow::Count), u"17"_s);

    // Renamed, duplicated beside itself, and the copy removed again.
    floor->selectMark(0);
    chooser_.names.push_back(u"تير-1"_s);
    floor->renameMark();
    QCOMPARE(markNames(*floor), (QStringList{u"تير-1"_s, u"B2"_s, u"B3"_s}));
    floor->selectMark(1);
    floor->duplicateMark();
    QCOMPARE(markNames(*floor), (QStringList{u"تير-1"_s, u"B2"_s, u"B2-2"_s, u"B3"_s}));
    QCOMPARE(floor->floor().marks[2].form, floor->floor().marks[1].form);
    QCOMPARE(floor->currentMark(), 2);
    prompter.answer = false;
    floor->removeMark();
    QCOMPARE(floor->floor().marks.size(), 4);
    prompter.answer = true;
    floor->removeMark();
    QCOMPARE(markNames(*floor), (QStringList{u"تير-1"_s, u"B2"_s, u"B3"_s}));
    QCOMPARE(prompter.questions.size(), 2);
    QVERIFY(prompter.questions.last().text.contains(u"B2-2"_s));

    // Every mark designed: the figures are the schedule's, a failing mark stands out.
    QVERIFY(!floor->schedule());
    QSignalSpy ended(floor, &FloorWindow::runEnded);
    floor->runAll();
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(floor->schedule());
    const FloorSchedule expected = computeSchedule(floor->floor(), floor->floor().settings.price());
    QCOMPARE(floor->schedule()->rows.size(), 3);
    QCOMPARE(floor->schedule()->rows[2].verdict, MarkVerdict::Fails);
    QCOMPARE(floor->schedule()->rows[1].verdict, MarkVerdict::Passes);
    QCOMPARE(cellText(*floor, 1, FloorWindow::WeightTotal), QString::number(*expected.rows[1].weightTotal, 'f', 1));
    QCOMPARE(cellText(*floor, 1, FloorWindow::Angle), expected.rows[1].names->angle);
    QCOMPARE(cellText(*floor, 3, FloorWindow::WeightTotal), QString::number(expected.totals.weightTotal, 'f', 1));
    QCOMPARE(cellText(*floor, 2, FloorWindow::Verdict), u"قابل قبول نيست"_s);
    const QColor failing = marksTable(*floor)->item(2, FloorWindow::Mark)->background().color();
    const QColor passing = marksTable(*floor)->item(1, FloorWindow::Mark)->background().color();
    QVERIFY(marksTable(*floor)->item(2, FloorWindow::Mark)->background().style() != Qt::NoBrush);
    QVERIFY(marksTable(*floor)->item(1, FloorWindow::Mark)->background().style() == Qt::NoBrush);
    QVERIFY(failing != passing);
    QVERIFY(prompter.messages.isEmpty());

    // The schedule's CSV, as the command line writes it.
    chooser_.paths.push_back(session_->path(u"schedule"_s));
    floor->exportSchedule();
    QCOMPARE(fileBytes(session_->path(u"schedule.csv"_s)), scheduleexport::csv(expected));
    // Where it cannot be written, the file message every export gives.
    const QString unwritable = session_->path(u"no/such/folder/schedule.csv"_s);
    chooser_.paths.push_back(unwritable);
    floor->exportSchedule();
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY2(prompter.messages.first().text.startsWith(filemessage::notWritten(unwritable, QString())),
             qPrintable(prompter.messages.first().text));
    prompter.clear();

    // The calculation book, which names the mark that fails.
    chooser_.paths.push_back(session_->path(u"book"_s));
    floor->exportBook();
    QVERIFY(fileBytes(session_->path(u"book.pdf"_s)).startsWith("%PDF-"));
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages.first().text.contains(u"B3"_s));
    prompter.clear();

    // The shop drawings of every mark in one DXF file, which names the mark that fails.
    chooser_.paths.push_back(session_->path(u"drawings"_s));
    floor->exportDxf();
    const QByteArray drawing = fileBytes(session_->path(u"drawings.dxf"_s));
    QVERIFY(drawing.contains("AC1015"));
    QCOMPARE(drawing.count("\nMARK "), 3);
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages.first().text.contains(u"B3"_s));
    prompter.clear();

    // Saved under a name the engineer gives: the file reads back as the floor, the title and
    // the recent list name it.
    chooser_.paths.push_back(session_->path(u"floor"_s));
    QVERIFY(floor->save());
    const QString saved = QFileInfo(session_->path(u"floor.plxf"_s)).absoluteFilePath();
    QCOMPARE(floor->filePath(), saved);
    QCOMPARE(*readFloorFile(saved, &message), floor->floor());
    QCOMPARE(shownTitle(*floor), FloorWindow::fileTitle(saved));
    QVERIFY(recentEntries(window()).first().contains(u"[طبقه]"_s));
    QVERIFY(recentEntries(window()).first().endsWith(saved));

    // A change clears the figures of the floor that was, and closing asks about it.
    marksTable(*floor)->item(0, FloorWindow::Count)->setText(u"5"_s);
    QTRY_COMPARE(floor->floor().marks[0].count, 5);
    QVERIFY(!floor->schedule());
    QCOMPARE(cellText(*floor, 0, FloorWindow::WeightTotal), QString());
    prompter.saveChoice = SaveChoice::Cancel;
    QVERIFY(!floor->close());
    QCOMPARE(prompter.saveQuestions.size(), 1);
    QVERIFY(floor->isVisible());
    prompter.saveChoice = SaveChoice::Save;
    QPointer<FloorWindow> closing(floor);
    QVERIFY(floor->close());
    QTRY_VERIFY(!closing);
    QCOMPARE(readFloorFile(saved, &message)->marks[0].count, 5);
    QVERIFY(window().floorWindows().isEmpty());
}

void TestFloorWindow::markNamesRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("taken, in another case") << u"j2"_s;
    QTest::newRow("taken") << u"J2"_s;
    QTest::newRow("space") << u"J 9"_s;
    QTest::newRow("too long") << u"J12345678901234567"_s;
    QTest::newRow("empty") << QString();
}

void TestFloorWindow::markNamesRefused() {
    QFETCH(QString, name);
    FloorWindow& floor = newFloorWith(2);
    floor.selectMark(0);
    chooser_.names.push_back(name);
    floor.renameMark();
    QCOMPARE(markNames(floor), (QStringList{u"J1"_s, u"J2"_s}));
    QCOMPARE(session_->prompter.messages.size(), 1);
    // A new mark is refused the same way, and the floor stays as it was.
    chooser_.newMarks.push_back({name, 1});
    floor.addFromMainWindow();
    QCOMPARE(markNames(floor), (QStringList{u"J1"_s, u"J2"_s}));
    QCOMPARE(session_->prompter.messages.size(), 2);
}

void TestFloorWindow::countRefusedInPlace_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << u"0"_s;
    QTest::newRow("negative") << u"-3"_s;
    QTest::newRow("fraction") << u"2.5"_s;
    QTest::newRow("words") << u"دو"_s;
    QTest::newRow("beyond the largest") << u"100001"_s;
}

void TestFloorWindow::countRefusedInPlace() {
    QFETCH(QString, typed);
    FloorWindow& floor = newFloorWith(2);
    marksTable(floor)->item(1, FloorWindow::Count)->setText(typed);
    QTRY_COMPARE(session_->prompter.messages.size(), 1);
    QCOMPARE(floor.floor().marks[1].count, 2);
    QCOMPARE(cellText(floor, 1, FloorWindow::Count), u"2"_s);
}

void TestFloorWindow::closingTheProgramAsksForTheFloor() {
    FloorWindow& floor = newFloorWith(1);
    QPointer<FloorWindow> watched(&floor);
    session_->prompter.saveChoice = SaveChoice::Cancel;
    QVERIFY(!window().close());
    QVERIFY(window().isVisible());
    QVERIFY(watched && watched->isVisible());
    QCOMPARE(session_->prompter.saveQuestions.size(), 1);
    QVERIFY(session_->prompter.saveQuestions.first().text.contains(u"طبقه"_s));
}

void TestFloorWindow::markEditedInTheMainWindow() {
    RecordingPrompter& prompter = session_->prompter;
    FloorWindow& floor = newFloorWith(2);
    chooser_.paths.push_back(session_->path(u"floor.plxf"_s));
    QVERIFY(floor.save());
    floor.selectMark(1);
    floor.editMark();
    QCOMPARE(window().editedFloor(), &floor);
    QCOMPARE(shownTitle(window()), Form1::markTitle(u"floor.plxf"_s, u"J2"_s));
    QCOMPARE(window().document().form(), floor.floor().marks[1].form);

    // A change shows in the title; the mark is neither renamed nor removed meanwhile.
    window().document().setText(Field::Span, u"3.2"_s);
    window().document().markChanged();
    QCOMPARE(shownTitle(window()), Form1::markTitle(u"floor.plxf"_s, u"J2"_s) + u'*');
    chooser_.names.push_back(u"J7"_s);
    floor.renameMark();
    prompter.answer = true;
    floor.removeMark();
    QCOMPARE(markNames(floor), (QStringList{u"J1"_s, u"J2"_s}));
    QCOMPARE(prompter.messages.size(), 2);
    prompter.clear();

    // SAVE writes the mark back and saves the floor.
    window().saveCommand();
    QVERIFY(!window().document().isModified());
    QVERIFY(!floor.isModified());
    QCOMPARE(floor.floor().marks[1].form, window().document().form());
    QCOMPARE(floor.floor().marks[1].form.text(Field::Span), u"3.2"_s);
    QString message;
    QCOMPARE(*readFloorFile(floor.filePath(), &message), floor.floor());
    QCOMPARE(shownTitle(window()), Form1::markTitle(u"floor.plxf"_s, u"J2"_s));
    QVERIFY(prompter.messages.isEmpty());

    // RUN designs the mark: the main window's joist is too light for it, and says so.
    window().runCommand();
    QCOMPARE(prompter.texts(), QStringList{u"مقطع با مشخصات وارد شده جوابگو نميباشد"_s});
    QCOMPARE(window().editedFloor(), &floor);
    prompter.clear();

    // NEW leaves the mark, asking the floor's question first; discarded, the floor keeps it as saved.
    window().document().setText(Field::Span, u"9"_s);
    window().document().markChanged();
    prompter.saveChoice = SaveChoice::Discard;
    window().newProject();
    QCOMPARE(prompter.saveQuestions.size(), 1);
    QVERIFY(prompter.saveQuestions.first().text.contains(u"J2"_s));
    QVERIFY(!window().editedFloor());
    QCOMPARE(shownTitle(window()), Form1::untitledTitle());
    QCOMPARE(floor.floor().marks[1].form.text(Field::Span), u"3.2"_s);
    QVERIFY(!floor.isModified());

    // Cancelled, the question keeps the mark in the window.
    floor.editMark();
    window().document().markChanged();
    prompter.saveChoice = SaveChoice::Cancel;
    window().newProject();
    QCOMPARE(window().editedFloor(), &floor);
    // Saved from the question, the mark goes back into the floor before the window moves on.
    window().document().setText(Field::Span, u"4.4"_s);
    prompter.saveChoice = SaveChoice::Save;
    window().newProject();
    QVERIFY(!window().editedFloor());
    QCOMPARE(floor.floor().marks[1].form.text(Field::Span), u"4.4"_s);
    QCOMPARE(readFloorFile(floor.filePath(), &message)->marks[1].form.text(Field::Span), u"4.4"_s);
}

void TestFloorWindow::markSavedAsProject() {
    FloorWindow& floor = newFloorWith(1);
    floor.selectMark(0);
    floor.editMark();
    QCOMPARE(window().editedFloor(), &floor);
    window().saveAsCommand();
    lineEdit(session_->files(), "Text1")->setText(u"alone"_s);
    button(session_->files(), "OK")->click();
    QVERIFY(QFileInfo::exists(session_->path(u"alone.plx"_s)));
    QVERIFY(!window().editedFloor());
    QCOMPARE(shownTitle(window()), Form1::fileTitle(session_->path(u"alone.plx"_s)));
    // The floor may change the mark again once the window has let it go.
    chooser_.names.push_back(u"J9"_s);
    floor.renameMark();
    QCOMPARE(markNames(floor), QStringList{u"J9"_s});
}

void TestFloorWindow::openedFromTheRecentList() {
    const QString path = session_->path(u"apartment.plxf"_s);
    copyFile(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s, path);
    FloorWindow* floor = window().openFloorFile(path);
    QVERIFY(floor);
    QCOMPARE(floor->floor().marks.size(), 5);
    QCOMPARE(shownTitle(*floor), FloorWindow::fileTitle(QFileInfo(path).absoluteFilePath()));
    // Opened again, the same window comes forward.
    QCOMPARE(window().openFloorFile(path), floor);
    delete floor;
    window().findChild<QMenu*>(u"RECENT"_s)->actions().first()->trigger();
    QCOMPARE(window().floorWindows().size(), 1);
    QCOMPARE(window().floorWindows().first()->floor().marks.size(), 5);

    // A floor gone from its folder leaves the list, saying so.
    delete window().floorWindows().first();
    QVERIFY(QFile::remove(path));
    window().findChild<QMenu*>(u"RECENT"_s)->actions().first()->trigger();
    QVERIFY(window().floorWindows().isEmpty());
    QCOMPARE(session_->prompter.messages.size(), 1);
    for (const QString& entry : recentEntries(window()))
        QVERIFY(!entry.endsWith(QFileInfo(path).absoluteFilePath()));
}

void TestFloorWindow::runCancelled() {
    FloorWindow& floor = newFloorWith(3);
    QSignalSpy ended(&floor, &FloorWindow::runEnded);
    floor.runAll();
    floor.cancelRun();
    // Cancelled or already done, the run has ended once and the window works again.
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(!floor.running());
    QVERIFY(floor.findChild<QAction*>(u"RUNALL"_s)->isEnabled());
    floor.runAll();
    QTRY_COMPARE(ended.size(), 2);
    QVERIFY(floor.schedule());
}

void TestFloorWindow::sizedWithTypes_data() {
    QTest::addColumn<int>("types");
    QTest::addColumn<bool>("taken");
    QTest::newRow("each its own, taken") << 0 << true;
    QTest::newRow("two types, taken") << 2 << true;
    QTest::newRow("one type, declined") << 1 << false;
}

void TestFloorWindow::sizedWithTypes() {
    QFETCH(int, types);
    QFETCH(bool, taken);
    FloorWindow* floor = window().openFloorFile(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s);
    QVERIFY(floor);
    const FloorDocument before = floor->floor();
    FloorSizingRequest request;
    request.types = types;
    const FloorSizing expected = sizeFloor(before, request);
    QVERIFY(expected.feasible);

    session_->prompter.answer = taken;
    chooser_.types.push_back(types);
    QSignalSpy ended(floor, &FloorWindow::runEnded);
    floor->sizeAll();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 30000);
    QCOMPARE(chooser_.mostTypes, QList<int>{5});
    QCOMPARE(session_->prompter.questions.size(), 1);
    QVERIFY(session_->prompter.questions.first().text.contains(QString::number(expected.typeCount) + u" تيپ"_s));
    QCOMPARE(floor->floor(), taken ? expected.floor : before);
    QCOMPARE(floor->isModified(), taken && expected.floor != before);
}

PLANOX_GUI_TEST_MAIN(TestFloorWindow)
#include "tst_floorwindow.moc"
