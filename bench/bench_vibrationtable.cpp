// SPDX-License-Identifier: GPL-3.0-or-later
// A span table that demands the floor-vibration estimate against the same table without it, side
// by side in each iteration: 21 spans (3 to 8 m), 6 live loads and 4 joist heights of the
// start-up project, an office floor. The ratio counter is the table with the estimate over the
// one without. With verdicts:0 every cell makes every estimate in full, as tables did before the
// cells of a span shared them.
#include "tables/spantable.h"
#include "tables/tableaxes.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

SpanTableRequest officeTable(bool vibration) {
    SpanTableRequest request;
    request.project = FormState::startup();
    QString problem;
    request.spans = *tableaxes::spansOf(u"3:8:0.25"_s, &problem);
    request.liveLoads = {150, 200, 250, 300, 400, 500};
    request.heights = {20, 22.5, 25, 27.5};
    request.vibration = vibration;
    return request;
}

double secondsOf(const SpanTableRequest& request, const SpanTableOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const SpanTable table = computeSpanTable(request, options);
    benchmark::DoNotOptimize(table);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_VibrationTable(benchmark::State& state) {
    const SpanTableRequest plain = officeTable(false);
    const SpanTableRequest demanded = officeTable(true);
    SpanTableOptions options;
    options.threads = int(state.range(1));
    SpanTableOptions vibrationOptions = options;
    vibrationOptions.shareVibrationVerdicts = state.range(0) != 0;
    double withoutSeconds = 0, withSeconds = 0;
    for (auto _ : state) {
        const double without = secondsOf(plain, options);
        const double with = secondsOf(demanded, vibrationOptions);
        withoutSeconds += without;
        withSeconds += with;
        state.SetIterationTime(without + with);
    }
    const double n = double(state.iterations());
    state.counters["without_ms"] = withoutSeconds / n * 1000;
    state.counters["with_ms"] = withSeconds / n * 1000;
    state.counters["ratio"] = withSeconds / withoutSeconds;
}
// threads 0 lets the table choose as the desktop program and the command line do.
BENCHMARK(BM_VibrationTable)
    ->ArgNames({"verdicts", "threads"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
