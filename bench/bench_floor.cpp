// SPDX-License-Identifier: GPL-3.0-or-later
// A floor of 50 marks (spans 2.4 to 5.1 m, four live loads), scheduled and sized whole, beside the
// same work done mark by mark as the single commands do it; and the example floor sized to three
// types beside its free sizing. Each pair runs in one program so that their ratio is fair.
#include "design/design.h"
#include "design/rundesign.h"
#include "floor/floorfile.h"
#include "floor/floorschedule.h"
#include "floor/floorsizing.h"
#include "model/silentprompter.h"
#include "sizing/sectionchoice.h"
#include "tables/tableaxes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

FloorDocument fiftyMarks() {
    FloorDocument floor;
    const QString lives[] = {u"200"_s, u"250"_s, u"300"_s, u"400"_s};
    for (int i = 0; i < 50; ++i) {
        FormState form = FormState::startup();
        form.text(Field::Span) = tableaxes::fieldText(2.4 + 0.1 * (i % 28), Field::Span);
        form.text(Field::LiveLoad) = lives[i % 4];
        form.text(Field::JoistHeight) = u"20"_s;
        form.text(Field::FloorThickness) = u"22.5"_s;
        // Sections of every kind, a few marks sharing each, as on a drawn floor.
        const int k = i / 2;
        SectionChoice{k % 13, k % 4, k % 3, 3 + k % 7, 2 + k % 3, k % 10}.applyTo(form);
        floor.marks << FloorMark{u"J"_s + QString::number(i + 1), 1 + i % 7, form};
    }
    return floor;
}

FloorDocument example() {
    return *readFloorFile(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s, nullptr);
}

// The schedule of the 50 marks; `threads` 1 designs them one after another.
void BM_Schedule50(benchmark::State& state) {
    const FloorDocument floor = fiftyMarks();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeSchedule(floor, 40000, int(state.range(0))));
}
BENCHMARK(BM_Schedule50)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// 50 design runs as the design command makes them, each writing its report file.
void BM_Design50(benchmark::State& state) {
    const FloorDocument floor = fiftyMarks();
    QTemporaryDir dir;
    const QString report = dir.filePath(u"natayej"_s);
    for (auto _ : state) {
        for (const FloorMark& mark : floor.marks) {
            SilentPrompter prompter;
            Design design(prompter);
            FormState form = mark.form;
            benchmark::DoNotOptimize(runDesign(design, form, report));
        }
    }
}
BENCHMARK(BM_Design50)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same 50 runs with their reports kept in memory, as a program that designs in process does.
void BM_DesignInMemory50(benchmark::State& state) {
    const FloorDocument floor = fiftyMarks();
    for (auto _ : state) {
        for (const FloorMark& mark : floor.marks) {
            SilentPrompter prompter;
            Design design(prompter);
            FormState form = mark.form;
            if (prepareRun(design, form)) {
                design.report.openInMemory();
                benchmark::DoNotOptimize(runAllSteps(design));
                benchmark::DoNotOptimize(design.report.contents().size());
            }
        }
    }
}
BENCHMARK(BM_DesignInMemory50)->UseRealTime()->Unit(benchmark::kMillisecond);

// The sizing of the 50 marks at their own height.
void BM_FloorSize50(benchmark::State& state) {
    const FloorDocument floor = fiftyMarks();
    FloorSizingRequest request;
    request.threads = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(sizeFloor(floor, request));
}
BENCHMARK(BM_FloorSize50)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// 50 sizing searches for the lightest section, as size --top 1 makes them.
void BM_Sizing50(benchmark::State& state) {
    const FloorDocument floor = fiftyMarks();
    SizingOptions options;
    options.count = 1;
    options.threads = int(state.range(0));
    for (auto _ : state)
        for (const FloorMark& mark : floor.marks)
            benchmark::DoNotOptimize(sizeJoist(mark.form, options));
}
BENCHMARK(BM_Sizing50)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The example floor sized freely and to three types.
void BM_ExampleTypes(benchmark::State& state) {
    const FloorDocument floor = example();
    FloorSizingRequest request;
    request.types = int(state.range(0));
    for (auto _ : state) {
        const FloorSizing sizing = sizeFloor(floor, request);
        benchmark::DoNotOptimize(sizing);
        state.counters["sizings"] = double(sizing.sizings);
        state.counters["steel_kg"] = sizing.steel;
    }
}
BENCHMARK(BM_ExampleTypes)->ArgName("types")->Arg(0)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
