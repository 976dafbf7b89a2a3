// SPDX-License-Identifier: GPL-3.0-or-later
// The design run: its verdict, the report file it leaves and the runs it refuses.
#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "support/recordingprompter.h"
#include "text/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Replaces the live load and the first six list selections of the start-up form; whatever follows
// them keeps its start-up choice. selections must hold at least six entries for the copy.
FormState joist(const QString& liveLoad, std::array<int, 6> members) {
    FormState form = FormState::startup();
    form.text(Field::LiveLoad) = liveLoad;
    std::copy(members.begin(), members.end(), form.selections.begin());
    return form;
}

QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return codepage::decodeLines(file.readAll());
}

const QString kLastTieLine = u"تعداد کلافها حداقل برابر 1 ميباشد"_s;

} // namespace

// The tests share dir_, which lasts as long as the test object. Qt Test calls init() before each
// test slot and each data row, so a report left by one run does not reach the next.
class TestRunDesign : public QObject {
    Q_OBJECT
private slots:
    void init();
    void verdicts_data();
    void verdicts();
    void flagsFollowDeclaredChecks_data();
    void flagsFollowDeclaredChecks();
    void unreportedFlagsStayUntilNextRun();
    void refusedRunLeavesReport_data();
    void refusedRunLeavesReport();
    void outOfScope();
    void reportCannotBeWritten();

private:
    QTemporaryDir dir_;
};

void TestRunDesign::init() {
    QVERIFY(dir_.isValid());
    // Runs that are given no path leave their report under kReportFileName, so the current folder
    // is moved into the temporary one first.
    QDir::setCurrent(dir_.path());
    QFile::remove(kReportFileName);
}

void TestRunDesign::verdicts_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("verdict"); // the message and last line; empty when every check passes
    QTest::newRow("start-up joist fails its diagonal")
        << FormState::startup() << int(RunOutcome::SectionInadequate) << sectionVerdictText();
    // Three kinds of check fail at once, yet one verdict is given: the section's goes before the
    // elastic and the ultimate one.
    QTest::newRow("section, elastic and ultimate fail: the section is reported")
        << joist(u"400"_s, {2, 0, 0, 9, 2, 9}) << int(RunOutcome::SectionInadequate) << sectionVerdictText();
    QTest::newRow("elastic only") << joist(u"600"_s, {2, 0, 0, 9, 4, 3}) << int(RunOutcome::ElasticInadequate)
                                  << elasticVerdictText();
    // The load and the other selections are those of the row before; the third selection, 8
    // instead of 0, turns an elastic failure into an ultimate one.
    QTest::newRow("ultimate only") << joist(u"600"_s, {2, 0, 8, 9, 4, 3}) << int(RunOutcome::UltimateInadequate)
                                   << ultimateVerdictText();
    // The members of the elastic row under a live load of 200 instead of 600, which is enough for
    // them to pass.
    QTest::newRow("every check passes") << joist(u"200"_s, {2, 0, 0, 9, 4, 3}) << int(RunOutcome::Acceptable)
                                        << QString();
}

void TestRunDesign::verdicts() {
    QFETCH(FormState, form);
    QFETCH(int, outcome);
    QFETCH(QString, verdict);
    RecordingPrompter prompter;
    Design design(prompter);
    QCOMPARE(int(runDesign(design, form)), outcome);
    QCOMPARE(prompter.texts(), verdict.isEmpty() ? QStringList() : QStringList{verdict});
    if (!verdict.isEmpty())
        QCOMPARE(prompter.messages.first().title, u"PLANOX"_s);
    const QStringList lines = fileLines(kReportFileName);
    QCOMPARE(lines.first(), u"واحد: کيلوگرم و سانتيمتر"_s);
    QCOMPARE(lines.last(), verdict.isEmpty() ? kLastTieLine : verdict);
    if (!verdict.isEmpty())
        QCOMPARE(lines.at(lines.size() - 2), kLastTieLine);
}

// Sharing the rows means that a case added to verdicts_data() is checked here as well; the outcome
// and verdict columns go unused in this test.
void TestRunDesign::flagsFollowDeclaredChecks_data() { verdicts_data(); }

void TestRunDesign::flagsFollowDeclaredChecks() {
    // The flags a run leaves and the checks its summary lists come from one declaration: a flag
    // is cleared exactly when a check of a step that clears it fails.
    QFETCH(FormState, form);
    RecordingPrompter prompter;
    Design design(prompter);
    // The steps are run without runDesign(), which sets the reported flag back to true; this way
    // the flags can be read as the checks left them. The order is that of a run: prepare the
    // input, open the report, then take the steps that write to it.
    QVERIFY(prepareRun(design, form));
    design.report.openInMemory();
    QVERIFY(runAllSteps(design));
    const QList<UtilisationItem> checks = utilisationSummary(design.input, design.state);
    // Four elastic checks, one ultimate and nine of the section make 14. A new check changes this
    // number and has to join one of the three lists below.
    QCOMPARE(checks.size(), 14);
    // True when no check of the given kinds fails; failures of other kinds are ignored. Asked for
    // UltimateMoment alone, it stays true when Shear fails.
    auto allPass = [&](std::initializer_list<UtilisationCheck> kinds) {
        return std::all_of(checks.begin(), checks.end(), [&](const UtilisationItem& item) {
            return item.passes || std::find(kinds.begin(), kinds.end(), item.check) == kinds.end();
        });
    };
    using enum UtilisationCheck;
    QCOMPARE(design.state.elasticAdequate,
             allPass({BottomStressBefore, TopStressBefore, BottomStressTotal, ConcreteStress}));
    QCOMPARE(design.state.ultimateAdequate, allPass({UltimateMoment}));
    QCOMPARE(design.state.sectionAdequate,
             allPass({BottomChordTension, TopChordCompression, DiagonalCompression, TopChordSlenderness,
                      WebBarSlenderness, BottomChordSlenderness, Shear, LiveDeflection, TotalDeflection}));
}

void TestRunDesign::unreportedFlagsStayUntilNextRun() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState failing = joist(u"400"_s, {2, 0, 0, 9, 2, 9});
    QCOMPARE(runDesign(design, failing), RunOutcome::SectionInadequate);
    QVERIFY(design.state.sectionAdequate); // the reported flag is set back
    QVERIFY(!design.state.elasticAdequate);
    QVERIFY(!design.state.ultimateAdequate);

    prompter.clear();
    FormState passing = joist(u"200"_s, {2, 0, 0, 9, 4, 3});
    // The elastic and ultimate flags are still false from the first run. This run has to set them
    // again before its checks, or old failures would be reported for a joist that passes.
    QCOMPARE(runDesign(design, passing), RunOutcome::Acceptable);
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(design.state.elasticAdequate && design.state.ultimateAdequate && design.state.sectionAdequate);
}

void TestRunDesign::refusedRunLeavesReport_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<QStringList>("messages");
    FormState broken = FormState::startup();
    broken.text(Field::SlabThickness) = u"4"_s;
    QTest::newRow("cross-field rule")
        << broken
        << QStringList{u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_s};
    FormState refused = FormState::startup();
    refused.text(Field::DeadLoad) = u"0"_s;
    // Never accepted, the dead load counts as 0 for the rules, so the load rule follows.
    QTest::newRow("refused field")
        << refused
        << QStringList{u"مقدار بار مرده بايد يک مقدار مثبت باشد"_s,
                       u"بارهاي موقت قبل از گرفتن بتن نميتوانند از مجموع بارهاي مرده و زنده بيشتر باشند"_s};
}

void TestRunDesign::refusedRunLeavesReport() {
    QFETCH(FormState, form);
    QFETCH(QStringList, messages);
    RecordingPrompter prompter;
    Design design(prompter);

    // No report at all: none is created.
    FormState first = form;
    QCOMPARE(runDesign(design, first), RunOutcome::InputInvalid);
    QVERIFY(!QFile::exists(kReportFileName));
    QCOMPARE(prompter.texts(), messages);
    // The flag is set back once the messages are given, so the same Design can be used for the
    // runs that follow.
    QVERIFY(!design.state.inputInvalid);

    // A previous report stays byte for byte.
    FormState good = FormState::startup();
    // A joist that fails its section check still gets a report; that file is the one the refused
    // runs must not touch.
    QCOMPARE(runDesign(design, good), RunOutcome::SectionInadequate);
    QFile file(kReportFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QCOMPARE(runDesign(design, form), RunOutcome::InputInvalid);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // With the dead load accepted once, a refused field still ends the run with its message alone.
    FormState refusedLater = FormState::startup();
    refusedLater.text(Field::DeadLoad) = u"-1"_s;
    prompter.clear();
    QCOMPARE(runDesign(design, refusedLater), RunOutcome::InputInvalid);
    // The run with the good form accepted a dead load, so the load rule still has a usable value
    // when -1 is refused and adds no second message, as it does in the refused-field row.
    QCOMPARE(prompter.texts(), QStringList{u"مقدار بار مرده بايد يک مقدار مثبت باشد"_s});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestRunDesign::outOfScope() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.text(Field::DiagonalAngle) = u"35"_s;
    form.selection(List::DiagonalBar) = 4;
    QCOMPARE(runDesign(design, form), RunOutcome::OutOfScope);
    QCOMPARE(prompter.messages.size(), 1);
    const QStringList lines = fileLines(kReportFileName);
    // A joist out of scope is not turned away like invalid input, which creates no report: the 11
    // lines written before the run stopped stay in the file.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.last(), u"    1:ضريب شکل براي نبشي بالا(Q)   "_s);
}

void TestRunDesign::reportCannotBeWritten() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    const QString path = dir_.filePath(u"missing-folder/natayej"_s);
    // The folder in this path is never created, so the report cannot be opened there. The message
    // must name the path, and hasReport() must deny that this outcome leaves a report.
    QCOMPARE(runDesign(design, form, path), RunOutcome::ReportNotWritten);
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(prompter.messages.first().text.contains(path));
    QVERIFY(!hasReport(RunOutcome::ReportNotWritten));
}

QTEST_GUILESS_MAIN(TestRunDesign)
#include "tst_rundesign.moc"
