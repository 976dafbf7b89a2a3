// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of `planox-cli size` as a whole process: the ten lightest sections against every
// passing section of the catalogue (--top 1000000) as JSON, each row written as it is found.
#include "childprocess.h"

#include "project/projectfile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void sizeAsJson(benchmark::State& state, const QString& top) {
    QTemporaryDir dir;
    const QString project = dir.filePath(u"startup.plx"_s);
    if (!dir.isValid() || !saveProjectFile(project, FormState::startup(), nullptr)) {
        state.SkipWithError("no project to size");
        return;
    }
    ChildUsage usage;
    for (auto _ : state) {
        usage = runChild(QString::fromUtf8(PLANOX_CLI_PATH), {u"size"_s, project, u"--json"_s, u"--top"_s, top});
        if (!usage.ran || usage.exitCode != 0) {
            state.SkipWithError("planox-cli size did not end cleanly");
            return;
        }
        state.SetIterationTime(usage.cpuSeconds);
    }
    state.counters["peak_MiB"] = usage.peakMebibytes;
}

void BM_SizeTopTen(benchmark::State& state) { sizeAsJson(state, u"10"_s); }
BENCHMARK(BM_SizeTopTen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SizeEveryPassingSection(benchmark::State& state) { sizeAsJson(state, u"1000000"_s); }
BENCHMARK(BM_SizeEveryPassingSection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
