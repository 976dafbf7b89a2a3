// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of `planox-cli size --top 1000000`, every passing section of the start-up joist, as the
// plain table and as JSON, in one run: the JSON export should cost little more than the table.
#include "childprocess.h"

#include "project/projectfile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void sizeEverySection(benchmark::State& state, const QStringList& form) {
    QTemporaryDir dir;
    const QString project = dir.filePath(u"startup.plx"_s);
    if (!dir.isValid() || !saveProjectFile(project, FormState::startup(), nullptr)) {
        state.SkipWithError("no project to size");
        return;
    }
    for (auto _ : state) {
        const ChildUsage usage = runChild(QString::fromUtf8(PLANOX_CLI_PATH),
                                          QStringList{u"size"_s, project, u"--top"_s, u"1000000"_s} + form);
        if (!usage.ran || usage.exitCode != 0) {
            state.SkipWithError("planox-cli size did not end cleanly");
            return;
        }
        state.SetIterationTime(usage.cpuSeconds);
    }
}

void BM_SizePlainTable(benchmark::State& state) { sizeEverySection(state, {}); }
void BM_SizeJson(benchmark::State& state) { sizeEverySection(state, {u"--json"_s}); }
void BM_SizeJsonPriced(benchmark::State& state) { sizeEverySection(state, {u"--json"_s, u"--price"_s, u"0.9"_s}); }

BENCHMARK(BM_SizePlainTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SizeJson)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SizeJsonPriced)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
