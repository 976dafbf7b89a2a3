// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over threads: every item done once, the caller's callbacks on the caller's thread,
// the thread count from the setting or the CPUs the process may use, and the same sizing and span
// tables on one thread as on many.
#include "parallel/workers.h"
#include "sizing/sizing.h"
#include "tables/spantable.h"
#include "tables/spantableexport.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Sets PLANOX_THREADS for the life of the object, and takes it away after.
class ThreadsSetting {
public:
    explicit ThreadsSetting(const QByteArray& value) { qputenv(workers::kThreadsVariable, value); }
    ~ThreadsSetting() { qunsetenv(workers::kThreadsVariable); }
    ThreadsSetting(const ThreadsSetting&) = delete;
    ThreadsSetting& operator=(const ThreadsSetting&) = delete;
};

// The sections of a search as one text: positions, weight to the bit, governing check and ratio.
QString sectionsText(const SizingResult& result) {
    QString text;
    for (const SizedSection& s : result.sections) {
        const SectionChoice& c = s.choice;
        text += u"%1 %2 %3 %4 %5 %6 %7 %8 %9\n"_s.arg(c.plateWidth)
                    .arg(c.plateThickness)
                    .arg(c.angle)
                    .arg(c.topBar)
                    .arg(c.diagonalBar)
                    .arg(c.bottomBar)
                    .arg(s.weight, 0, 'g', 17)
                    .arg(s.governing)
                    .arg(s.governingRatio, 0, 'g', 17);
    }
    return text;
}

SpanTableRequest smallTable() {
    SpanTableRequest request;
    request.project = FormState::startup();
    request.spans = {3, 3.5, 4, 4.5, 5, 5.5, 6};
    request.liveLoads = {200, 350, 500};
    request.heights = {20, 25};
    return request;
}

} // namespace

class TestWorkers : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv(workers::kThreadsVariable); }
    void eachIndexOnce_data();
    void eachIndexOnce();
    void stopTakesNoMoreChunks();
    void finishedOnCallingThread_data();
    void finishedOnCallingThread();
    void threadsSetting_data();
    void threadsSetting();
    void threadsFollowAffinity();
    void countForItems();
    void sizingSameOnOneAndManyThreads();
    void spanTableSameOnOneAndManyThreads();
};

void TestWorkers::eachIndexOnce_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("chunk");
    QTest::newRow("nothing to do") << 0 << 4 << 16;
    QTest::newRow("one item, many threads") << 1 << 4 << 16;
    QTest::newRow("one thread") << 15 << 1 << 1;
    QTest::newRow("chunks that do not divide the count") << 1000 << 7 << 3;
    QTest::newRow("more threads than chunks") << 17 << 64 << 1;
    QTest::newRow("a chunk larger than the count") << 5 << 3 << 100;
}

void TestWorkers::eachIndexOnce() {
    QFETCH(int, count);
    QFETCH(int, threads);
    QFETCH(int, chunk);
    const auto visits = std::make_unique<std::atomic<int>[]>(std::size_t(count) + 1);
    std::atomic<bool> badChunk{false};
    workers::forEach(count, threads, chunk, [&](qsizetype first, qsizetype last) {
        if (first < 0 || last > count || last <= first || last - first > chunk)
            badChunk = true;
        for (qsizetype i = first; i < last; ++i)
            ++visits[std::size_t(i)];
    });
    QVERIFY(!badChunk);
    for (int i = 0; i < count; ++i)
        QCOMPARE(visits[std::size_t(i)].load(), 1);
}

void TestWorkers::stopTakesNoMoreChunks() {
    // The first chunk asks to stop: no thread takes a chunk after it sees that.
    std::atomic<bool> stop{false};
    std::atomic<int> chunks{0};
    workers::forEach(
        100000, 4, 10,
        [&](qsizetype, qsizetype) {
            ++chunks;
            stop = true;
        },
        [&] { return stop.load(); });
    QVERIFY(chunks >= 1);
    QVERIFY(chunks <= 4);
}

void TestWorkers::finishedOnCallingThread_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::newRow("nothing to do") << 0 << 3;
    QTest::newRow("one thread") << 10 << 1;
    QTest::newRow("several threads") << 50 << 4;
    QTest::newRow("more threads than items") << 5 << 64;
}

void TestWorkers::finishedOnCallingThread() {
    // Each index finishes three items, as a span finishes its cells.
    QFETCH(int, count);
    QFETCH(int, threads);
    const std::thread::id caller = std::this_thread::get_id();
    const auto worked = std::make_unique<std::atomic<int>[]>(std::size_t(count) + 1);
    std::vector<int> finished(std::size_t(count) * 3, 0);
    bool elsewhere = false;
    workers::forEachFinishing(
        count, threads,
        [&](qsizetype i, const workers::Finish& finish) {
            ++worked[std::size_t(i)];
            for (int k = 0; k < 3; ++k)
                finish(i * 3 + k);
        },
        [&](qsizetype item) {
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
            ++finished[std::size_t(item)];
        });
    QVERIFY(!elsewhere);
    for (int i = 0; i < count; ++i)
        QCOMPARE(worked[std::size_t(i)].load(), 1);
    for (int f : finished)
        QCOMPARE(f, 1);
}

void TestWorkers::threadsSetting_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("threads"); // 0: as many as the process's CPUs
    QTest::newRow("three") << "3"_ba << 3;
    QTest::newRow("one") << "1"_ba << 1;
    QTest::newRow("beyond the most") << "100000"_ba << workers::kMostThreads;
    QTest::newRow("zero") << "0"_ba << 0;
    QTest::newRow("negative") << "-2"_ba << 0;
    QTest::newRow("not a number") << "many"_ba << 0;
    QTest::newRow("a number and more") << "4x"_ba << 0;
    QTest::newRow("a fraction") << "2.5"_ba << 0;
    QTest::newRow("empty") << ""_ba << 0;
}

void TestWorkers::threadsSetting() {
    QFETCH(QByteArray, value);
    QFETCH(int, threads);
    const int unset = workers::available();
    QVERIFY(unset >= 1);
    const ThreadsSetting setting(value);
    QCOMPARE(workers::available(), threads > 0 ? threads : unset);
}

void TestWorkers::threadsFollowAffinity() {
#ifdef __linux__
    // Held to one CPU, as taskset or a container would hold it, the program uses one thread
    // whatever the machine has.
    cpu_set_t before;
    CPU_ZERO(&before);
    QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int held = workers::available();
    QCOMPARE(sched_setaffinity(0, sizeof before, &before), 0);
    QCOMPARE(held, 1);
    QCOMPARE(workers::available(), CPU_COUNT(&before));
#else
    QSKIP("CPU affinity is read on Linux only");
#endif
}

void TestWorkers::countForItems() {
    const ThreadsSetting setting("6");
    QCOMPARE(workers::countFor(100), 6);
    QCOMPARE(workers::countFor(4), 4);
    QCOMPARE(workers::countFor(0), 1);
    QCOMPARE(workers::countFor(100, 2), 2);
    QCOMPARE(workers::countFor(1000, 100000), workers::kMostThreads);
}

void TestWorkers::sizingSameOnOneAndManyThreads() {
    // Enough sections that the batches grow large enough to be spread over threads. A search is
    // spread over threads only when asked, whatever the setting.
    auto search = [&](int threads) {
        const ThreadsSetting setting("8");
        SizingOptions options;
        options.count = 2000;
        options.threads = threads;
        return sizeJoist(FormState::startup(), options);
    };
    const SizingResult one = search(1);
    const SizingResult many = search(8);
    QCOMPARE(one.status, SizingStatus::Completed);
    QCOMPARE(one.sectionsFound, 2000);
    // Beyond the first batches of 64, 128 and 256 combinations, which one thread designs.
    QVERIFY(one.chordsEvaluated > 64 + 128 + 256);
    QCOMPARE(many.sectionsFound, one.sectionsFound);
    QCOMPARE(many.chordsEvaluated, one.chordsEvaluated);
    QCOMPARE(sectionsText(many), sectionsText(one));
}

void TestWorkers::spanTableSameOnOneAndManyThreads() {
    auto table = [](const QByteArray& threads) {
        const ThreadsSetting setting(threads);
        qsizetype finished = 0;
        SpanTableOptions options;
        options.cellFinished = [&](qsizetype, const SpanTableCell&) { ++finished; };
        const SpanTable t = computeSpanTable(smallTable(), options);
        return std::pair{spantableexport::csv(t), finished};
    };
    const auto [one, oneFinished] = table("1");
    const auto [many, manyFinished] = table("8");
    QCOMPARE(oneFinished, 21);
    QCOMPARE(manyFinished, 21);
    QVERIFY(one.count('\n') > 21);
    QCOMPARE(many, one);
}

QTEST_GUILESS_MAIN(TestWorkers)
#include "tst_workers.moc"
