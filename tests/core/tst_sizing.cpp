// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing search: its verdict is the design run's, its first result the lightest, and its
// progress and cancel behave as a worker thread needs.
#include "design/barejoist.h"
#include "design/compositesection.h"
#include "design/deflection.h"
#include "design/design.h"
#include "design/rundesign.h"
#include "design/shear.h"
#include "design/slabties.h"
#include "design/slenderness.h"
#include "design/ultimate.h"
#include "model/silentprompter.h"
#include "sizing/joistsizer.h"
#include "sizing/sectionweight.h"
#include "sizing/sizing.h"
#include "support/sizingcases.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The verdict of a full design run of `choice`, with the report written into the working folder.
struct RunVerdict {
    bool acceptable = false;
    double weight = 0; // from the inputs and the bare joist the run itself designed with
};

RunVerdict runVerdict(const FormState& base, const SectionChoice& choice) {
    FormState form = base;
    choice.applyTo(form);
    SilentPrompter prompter;
    Design design(prompter);
    RunVerdict verdict;
    verdict.acceptable = runDesign(design, form, u"report"_s) == RunOutcome::Acceptable;
    verdict.weight = sectionweight::weightPerMetre(design.input, design.state.bare);
    return verdict;
}

// The same run with its report kept in memory, which spares the disk on large samples: the steps
// of runDesign in its order, and its verdict.
bool acceptableInMemory(const FormState& base, const SectionChoice& choice) {
    FormState form = base;
    choice.applyTo(form);
    SilentPrompter prompter;
    Design design(prompter);
    if (!prepareRun(design, form))
        return false;
    design.report.openInMemory();
    runAllSteps(design);
    const DesignState& s = design.state;
    return design.report.close() && !s.notComputable && !s.outOfScope && s.sectionAdequate && s.elasticAdequate &&
           s.ultimateAdequate;
}

int bounded(QRandomGenerator& random, int count) { return int(random.bounded(quint32(count))); }

SectionChoice randomChoice(QRandomGenerator& random) {
    return {bounded(random, JoistSizer::kWidths),  bounded(random, JoistSizer::kThicknesses),
            bounded(random, JoistSizer::kAngles),  bounded(random, JoistSizer::kTopBars),
            bounded(random, JoistSizer::kWebBars), bounded(random, JoistSizer::kBottomBars)};
}

// A section one or two list steps away from `near`, where the verdicts change most often.
SectionChoice neighbour(QRandomGenerator& random, SectionChoice near) {
    int* members[] = {&near.plateWidth, &near.plateThickness, &near.angle,
                      &near.topBar,     &near.diagonalBar,    &near.bottomBar};
    const int sizes[] = {JoistSizer::kWidths,  JoistSizer::kThicknesses, JoistSizer::kAngles,
                         JoistSizer::kTopBars, JoistSizer::kWebBars,     JoistSizer::kBottomBars};
    for (int step = 0; step < 2; ++step) {
        const int member = bounded(random, 6);
        *members[member] = std::clamp(*members[member] + (random.bounded(2) ? 1 : -1), 0, sizes[member] - 1);
    }
    return near;
}

// A small catalogue that still mixes passing and failing sections of every kind.
SizingCatalogue smallCatalogue() { return {{2, 3, 4, 5}, {0, 1, 3}, {0, 1, 2}, {0, 3, 9}, {2, 3, 4}, {0, 1, 9}}; }

QList<SectionChoice> choicesOf(const QList<SizedSection>& sections) {
    QList<SectionChoice> choices;
    for (const SizedSection& s : sections)
        choices << s.choice;
    return choices;
}

} // namespace

class TestSizing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void verdictAgreesWithDesignRun_data();
    void verdictAgreesWithDesignRun();
    void lightestOfExhaustiveCatalogue_data();
    void lightestOfExhaustiveCatalogue();
    void resultsDescribeTheirSections();
    void lightestSharesWhatItMay();
    void refusedInputs();
    void progressAndCancel_data();
    void progressAndCancel();
    void runsOnWorkerThread();

private:
    QTemporaryDir dir_;
};

void TestSizing::init() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
}

void TestSizing::verdictAgreesWithDesignRun_data() {
    QTest::addColumn<FormState>("form");
    for (const sizingcases::Case& c : sizingcases::cases())
        QTest::newRow(c.name) << c.form;
}

void TestSizing::verdictAgreesWithDesignRun() {
    QFETCH(FormState, form);
    // Eight joists of 3000 sections each, half drawn from the whole catalogue and half from next
    // to the lightest passing sections, where passing turns into failing.
    constexpr int kSamples = 3000;
    QRandomGenerator random(20240611u + quint32(qHash(QString::fromLatin1(QTest::currentDataTag()))));
    const JoistSizer sizer(form);
    SizingOptions options;
    options.count = 40;
    const QList<SizedSection> lightest = sizer.search(options).sections;

    int passing = 0;
    for (int i = 0; i < kSamples; ++i) {
        const SectionChoice choice = i % 2 == 0 || lightest.isEmpty()
                                         ? randomChoice(random)
                                         : neighbour(random, lightest[bounded(random, int(lightest.size()))].choice);
        const bool acceptable = acceptableInMemory(form, choice);
        // Every fiftieth section also goes through runDesign itself, report file and all.
        if (i % 50 == 0)
            QCOMPARE(runVerdict(form, choice).acceptable, acceptable);
        if (sizer.passes(choice) != acceptable) {
            FormState failing = form;
            choice.applyTo(failing);
            QFAIL(qPrintable(u"verdicts differ for the selections "_s + QString::number(choice.plateWidth) + u" " +
                             QString::number(choice.plateThickness) + u" " + QString::number(choice.angle) + u" " +
                             QString::number(choice.topBar) + u" " + QString::number(choice.diagonalBar) + u" " +
                             QString::number(choice.bottomBar)));
        }
        passing += acceptable;
    }
    // Agreement on a sample in which nothing passes would prove little; only the refused span
    // and the shallow joist are expected to give no passing section at all.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag != u"span refused" && tag != u"very shallow joist")
        QVERIFY2(passing > kSamples / 20, qPrintable(QString::number(passing)));
}

void TestSizing::lightestOfExhaustiveCatalogue_data() {
    QTest::addColumn<FormState>("form");
    QTest::addColumn<SizingCatalogue>("catalogue");
    const QList<sizingcases::Case> cases = sizingcases::cases();
    QTest::newRow("start-up inputs") << cases[0].form << smallCatalogue();
    QTest::newRow("long span") << cases[1].form << smallCatalogue();
    QTest::newRow("node spacing about its limit")
        << cases[2].form << SizingCatalogue{{2, 3}, {3, 4, 5}, {1, 2}, {0, 9}, {4, 5, 6}, {0, 2, 9}};
    // With the thickest plate refused and chords that overlap.
    QTest::newRow("very shallow joist") << cases[6].form
                                        << SizingCatalogue{{0, 1, 12}, {0, 1, 9}, {0, 2, 8}, {0, 9}, {0, 4}, {0, 9}};
}

void TestSizing::lightestOfExhaustiveCatalogue() {
    QFETCH(FormState, form);
    QFETCH(SizingCatalogue, catalogue);

    // Every section of the catalogue through the design run, ranked by weight and then by list
    // positions.
    struct Ranked {
        double weight;
        SectionChoice choice;
    };
    std::vector<Ranked> passing;
    for (const SectionChoice& choice : sizingcases::sectionsOf(catalogue)) {
        const RunVerdict run = runVerdict(form, choice);
        if (run.acceptable)
            passing.push_back({run.weight, choice});
    }
    QVERIFY(!passing.empty());
    std::sort(passing.begin(), passing.end(), [](const Ranked& a, const Ranked& b) {
        return a.weight != b.weight ? a.weight < b.weight : a.choice < b.choice;
    });

    SizingOptions options;
    options.catalogue = catalogue;
    options.count = 0;
    const SizingResult all = sizeJoist(form, options);
    QCOMPARE(all.status, SizingStatus::Completed);
    QCOMPARE(all.sectionCount, qint64(sizingcases::sectionsOf(catalogue).size()));
    QCOMPARE(all.sections.size(), qsizetype(passing.size()));
    for (const Ranked& other : passing)
        QVERIFY(all.sections.first().weight <= other.weight);
    for (qsizetype i = 0; i < all.sections.size(); ++i) {
        QCOMPARE(all.sections[i].choice, passing[i].choice);
        QCOMPARE(all.sections[i].weight, passing[i].weight);
    }

    // The N lightest are the head of the whole list, whatever the number of threads.
    for (int threads : {1, 3}) {
        options.count = 5;
        options.threads = threads;
        const SizingResult head = sizeJoist(form, options);
        QCOMPARE(choicesOf(head.sections), choicesOf(all.sections).mid(0, 5));
    }
}

void TestSizing::resultsDescribeTheirSections() {
    const JoistSizer sizer(FormState::startup());
    SizingOptions options;
    options.count = 25;
    const QList<SizedSection> sections = sizer.search(options).sections;
    QCOMPARE(sections.size(), 25);
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const SizedSection& s = sections[i];
        QVERIFY(sizer.passes(s.choice));
        QCOMPARE(s.weight, sizer.weight(s.choice));
        // A passing section is governed by a check below its capacity, named as the report names it.
        QVERIFY(s.governingRatio > 0 && s.governingRatio <= 1);
        QVERIFY(!s.governing.isEmpty() && !s.governing.endsWith(u':'));
        if (i > 0)
            QVERIFY(sections[i - 1].weight < s.weight ||
                    (sections[i - 1].weight == s.weight && sections[i - 1].choice < s.choice));
    }
    // The lightest start-up section: a 10 × 0.3 cm plate, the smallest angle without a top bar, a
    // 10 mm web bar and a 5 mm bottom bar.
    QCOMPARE(sections.first().choice, (SectionChoice{2, 0, 0, 9, 3, 0}));
}

void TestSizing::lightestSharesWhatItMay() {
    // One chord order and one set of bare-joist verdicts handed from joist to joist: shared across
    // live loads, started afresh for another span; each walk gives the search's own lightest.
    const JoistSizer first(FormState::startup());
    const ChordOrder order = first.chordOrder(SizingCatalogue::full());
    BareChordVerdicts verdicts;
    const QList<std::pair<QString, QString>> joists{{u"6.0"_s, u"500"_s}, {u"6.0"_s, u"200"_s}, {u"7.5"_s, u"200"_s},
                                                    {u"3.0"_s, u"150"_s}, {u"7.5"_s, u"650"_s}, {u"7.5"_s, u"250"_s}};
    for (const auto& [span, live] : joists) {
        FormState form = FormState::startup();
        form.text(Field::Span) = span;
        form.text(Field::LiveLoad) = live;
        const JoistSizer sizer(form, first);
        QVERIFY(sizer.sharesTablesWith(first));
        const JoistSizer::Lightest found =
            sizer.lightest(order, std::numeric_limits<double>::infinity(), nullptr, &verdicts);
        SizingOptions one;
        one.count = 1;
        const SizingResult expected = sizer.search(one);
        QVERIFY(found.choice && !expected.sections.isEmpty());
        QCOMPARE(*found.choice, expected.sections.first().choice);
        QCOMPARE(sizer.anyPasses(order, nullptr, &verdicts), JoistSizer::Existence::Some);
    }
    // A joist of another height or slab shares none of them.
    for (Field other : {Field::JoistHeight, Field::SlabThickness}) {
        FormState form = FormState::startup();
        form.text(other) = other == Field::JoistHeight ? u"21"_s : u"6"_s;
        QVERIFY(!JoistSizer(form, first).sharesTablesWith(first));
    }
}

void TestSizing::refusedInputs() {
    FormState form = sizingcases::cases().last().form;
    SilentPrompter prompter;
    Design design(prompter);
    FormState run = form;
    QCOMPARE(runDesign(design, run, u"report"_s), RunOutcome::InputInvalid);

    const SizingResult result = sizeJoist(form);
    QCOMPARE(result.status, SizingStatus::InputInvalid);
    QVERIFY(result.sections.isEmpty());
    // The field messages of a run; the run's last message is the first cross-field rule that the
    // zero span happens to break with the project's own members, which the search does not show.
    QVERIFY(!result.messages.isEmpty());
    QCOMPARE(prompter.messages().mid(0, result.messages.size()), result.messages);
}

void TestSizing::progressAndCancel_data() {
    QTest::addColumn<int>("cancelAtCall"); // 0: never
    QTest::newRow("runs to its end") << 0;
    QTest::newRow("cancelled before it starts") << -1;
    QTest::newRow("cancelled at the first progress") << 1;
    QTest::newRow("cancelled while candidates are gathered") << 5;
}

void TestSizing::progressAndCancel() {
    QFETCH(int, cancelAtCall);
    std::atomic<bool> cancel{cancelAtCall < 0};
    QList<qint64> settled;
    qint64 reportedTotal = 0;
    QThread* const caller = QThread::currentThread();
    bool onCaller = true;
    SizingOptions options;
    options.threads = 2;
    options.cancel = &cancel;
    options.progress = [&](qint64 done, qint64 total) {
        settled << done;
        reportedTotal = total;
        onCaller = onCaller && QThread::currentThread() == caller;
        if (settled.size() == cancelAtCall)
            cancel = true;
    };
    const SizingResult result = sizeJoist(FormState::startup(), options);
    QVERIFY(onCaller);
    QVERIFY(std::is_sorted(settled.begin(), settled.end()));
    if (cancelAtCall == 0) {
        QCOMPARE(result.status, SizingStatus::Completed);
        QCOMPARE(result.sections.size(), 10);
        QCOMPARE(reportedTotal, qint64(1053000));
        QCOMPARE(settled.last(), reportedTotal);
    } else {
        QCOMPARE(result.status, SizingStatus::Cancelled);
        QVERIFY(result.sections.isEmpty());
        if (cancelAtCall > 0)
            QCOMPARE(settled.size(), cancelAtCall);
    }
}

void TestSizing::runsOnWorkerThread() {
    // As the desktop program will run it: on a worker thread, with the same results as here.
    SizingResult onWorker;
    QThread* worker = QThread::create([&] { onWorker = sizeJoist(FormState::startup()); });
    worker->start();
    QVERIFY(worker->wait(60000));
    delete worker;
    QCOMPARE(choicesOf(onWorker.sections), choicesOf(sizeJoist(FormState::startup()).sections));
}

QTEST_GUILESS_MAIN(TestSizing)
#include "tst_sizing.moc"
