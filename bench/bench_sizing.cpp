// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing search for the start-up inputs over all 1,053,000 sections, and what the same
// question costs answered the plain way: one full design run per section, with its report file
// as RUN writes it and with the report in memory.
#include "quietprompter.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "sizing/joistsizer.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

const FormState kStartup = FormState::startup();

void BM_SizingSearch(benchmark::State& state) {
    SizingOptions options;
    options.threads = int(state.range(0));
    for (auto _ : state) {
        const SizingResult result = JoistSizer(kStartup).search(options);
        benchmark::DoNotOptimize(result);
        if (result.status != SizingStatus::Completed || result.sections.isEmpty()) {
            state.SkipWithError("the search found no section");
            return;
        }
        state.counters["chords_designed"] = double(result.chordsEvaluated);
    }
    state.counters["sections"] = double(SizingCatalogue::full().sectionCount());
}
// 0 lets the search choose its threads as the desktop program does. The CPU time is the whole
// process's, every thread's together, beside the wall time.
BENCHMARK(BM_SizingSearch)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The search's worst case: a 10 m span under 500 kg/m², at which no section passes, so that every
// one of the 98,010 chord combinations that may hold a passing section is designed in full.
void BM_SizingSearchWorst(benchmark::State& state) {
    FormState form = kStartup;
    form.text(Field::Span) = QStringLiteral("10");
    form.text(Field::LiveLoad) = QStringLiteral("500");
    SizingOptions options;
    options.threads = int(state.range(0));
    for (auto _ : state) {
        const SizingResult result = JoistSizer(form).search(options);
        benchmark::DoNotOptimize(result);
        if (result.status != SizingStatus::Completed) {
            state.SkipWithError("the search did not complete");
            return;
        }
        state.counters["chords_designed"] = double(result.chordsEvaluated);
    }
}
BENCHMARK(BM_SizingSearchWorst)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A fixed spread of sections over the whole catalogue: the same ones on every run and machine.
std::vector<SectionChoice> sampleSections(int count) {
    constexpr std::uint64_t kSections = std::uint64_t(JoistSizer::kWidths) * JoistSizer::kThicknesses *
                                        JoistSizer::kAngles * JoistSizer::kTopBars * JoistSizer::kWebBars *
                                        JoistSizer::kBottomBars;
    std::uint64_t seed = 0x5eed'0f'90157ull;
    auto next = [&seed] {
        // splitmix64
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    };
    std::vector<SectionChoice> sections;
    sections.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::uint64_t index = next() % kSections;
        auto take = [&index](int size) {
            const int position = int(index % std::uint64_t(size));
            index /= std::uint64_t(size);
            return position;
        };
        SectionChoice c;
        c.bottomBar = take(JoistSizer::kBottomBars);
        c.diagonalBar = take(JoistSizer::kWebBars);
        c.topBar = take(JoistSizer::kTopBars);
        c.angle = take(JoistSizer::kAngles);
        c.plateThickness = take(JoistSizer::kThicknesses);
        c.plateWidth = take(JoistSizer::kWidths);
        sections.push_back(c);
    }
    return sections;
}

constexpr int kSampleSize = 2000;

// The time per section of a sample, and that time scaled to the full catalogue.
void setSampleCounters(benchmark::State& state) {
    using benchmark::Counter;
    const double full = double(SizingCatalogue::full().sectionCount());
    state.counters["per_section_s"] = Counter(kSampleSize, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["full_catalogue_s"] =
        Counter(kSampleSize / full, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

// Each iteration designs the whole sample; the counters give the time per section and that time
// scaled to the full catalogue.
void BM_PlainLoopSample(benchmark::State& state) {
    const std::vector<SectionChoice> sample = sampleSections(kSampleSize);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const QString path = QDir(dir.path()).filePath(kReportFileName);
    QuietPrompter prompter;
    Design design(prompter);
    int acceptable = 0;
    for (auto _ : state) {
        acceptable = 0;
        for (const SectionChoice& choice : sample) {
            FormState form = kStartup;
            choice.applyTo(form);
            acceptable += runDesign(design, form, path) == RunOutcome::Acceptable;
        }
        benchmark::DoNotOptimize(acceptable);
    }
    setSampleCounters(state);
    state.counters["acceptable"] = acceptable;
}
BENCHMARK(BM_PlainLoopSample)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

// The plain way without the file: validation and every step with the report encoded in memory,
// the cheapest form of a whole design run, and so the fairest baseline for the search.
void BM_PlainLoopInMemory(benchmark::State& state) {
    const std::vector<SectionChoice> sample = sampleSections(kSampleSize);
    QuietPrompter prompter;
    Design design(prompter);
    int completed = 0;
    for (auto _ : state) {
        completed = 0;
        for (const SectionChoice& choice : sample) {
            FormState form = kStartup;
            choice.applyTo(form);
            design.report.openInMemory();
            completed += prepareRun(design, form) && runAllSteps(design);
            design.report.close();
        }
        benchmark::DoNotOptimize(completed);
    }
    setSampleCounters(state);
}
BENCHMARK(BM_PlainLoopInMemory)->UseRealTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
