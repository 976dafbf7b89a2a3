// SPDX-License-Identifier: GPL-3.0-or-later
// A span table of 21 spans (3 to 8 m), 6 live loads and 4 joist heights for the start-up
// project, 504 sizing searches, against the plain way: one sizing search for each span, live load
// and height, one after another, keeping the lightest of each cell.
#include "sizing/sizing.h"
#include "tables/spantable.h"
#include "tables/tableaxes.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

SpanTableRequest benchmarkTable() {
    SpanTableRequest request;
    request.project = FormState::startup();
    QString problem;
    request.spans = *tableaxes::spansOf(u"3:8:0.25"_s, &problem);
    request.liveLoads = {150, 200, 250, 300, 400, 500};
    request.heights = {20, 22.5, 25, 27.5};
    return request;
}

void setCounters(benchmark::State& state, const SpanTableRequest& request) {
    state.counters["searches"] = double(request.spans.size() * request.liveLoads.size() * request.heights.size());
}

void BM_SpanTable(benchmark::State& state) {
    const SpanTableRequest request = benchmarkTable();
    SpanTableOptions options;
    options.threads = int(state.range(0));
    for (auto _ : state) {
        const SpanTable table = computeSpanTable(request, options);
        benchmark::DoNotOptimize(table);
        if (table.status != SizingStatus::Completed || !table.anySection()) {
            state.SkipWithError("the table found no section");
            return;
        }
    }
    setCounters(state, request);
}
// 0 lets the table choose its threads as the desktop program and the command line do.
BENCHMARK(BM_SpanTable)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlainTable(benchmark::State& state) {
    const SpanTableRequest request = benchmarkTable();
    SizingOptions one;
    one.count = 1;
    for (auto _ : state) {
        int found = 0;
        for (double span : request.spans) {
            for (double live : request.liveLoads) {
                std::optional<SizedSection> best;
                for (double height : request.heights) {
                    const SizingResult result = sizeJoist(spanTableForm(request.project, span, live, height), one);
                    if (!result.sections.isEmpty() && (!best || result.sections.first().weight < best->weight))
                        best = result.sections.first();
                }
                found += best.has_value();
            }
        }
        benchmark::DoNotOptimize(found);
    }
    setCounters(state, request);
}
BENCHMARK(BM_PlainTable)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
