// SPDX-License-Identifier: GPL-3.0-or-later
// One design run of the start-up joist, what every new project shows.
#include "quietprompter.h"

#include "design/design.h"
#include "design/rundesign.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const FormState kStartup = FormState::startup();

// The run as RUN does it: validation, every step and the report file "natayej".
void BM_DesignRunWithReport(benchmark::State& state) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const QString path = QDir(dir.path()).filePath(kReportFileName);
    QuietPrompter prompter;
    Design design(prompter);
    for (auto _ : state) {
        FormState form = kStartup;
        const RunOutcome outcome = runDesign(design, form, path);
        benchmark::DoNotOptimize(outcome);
        // The start-up joist fails its diagonal check, so the run writes every step and the verdict.
        if (!hasReport(outcome) || outcome == RunOutcome::OutOfScope) {
            state.SkipWithError("the run did not write a whole report");
            return;
        }
    }
}
BENCHMARK(BM_DesignRunWithReport)->Unit(benchmark::kMicrosecond);

// The same validation and steps with the report stream closed: each step still formats its
// lines, but none is encoded or written.
void BM_DesignStepsReportClosed(benchmark::State& state) {
    QuietPrompter prompter;
    Design design(prompter);
    for (auto _ : state) {
        FormState form = kStartup;
        const bool ran = prepareRun(design, form) && runAllSteps(design);
        benchmark::DoNotOptimize(ran);
        benchmark::DoNotOptimize(design.state);
        if (!ran) {
            state.SkipWithError("the run stopped before its last step");
            return;
        }
    }
}
BENCHMARK(BM_DesignStepsReportClosed)->Unit(benchmark::kMicrosecond);

// The same with the report encoded into memory: the code page and line ends, but no file.
void BM_DesignStepsReportInMemory(benchmark::State& state) {
    QuietPrompter prompter;
    Design design(prompter);
    for (auto _ : state) {
        FormState form = kStartup;
        design.report.openInMemory();
        const bool ran = prepareRun(design, form) && runAllSteps(design);
        const bool encoded = design.report.close();
        benchmark::DoNotOptimize(design.report.contents());
        if (!ran || !encoded) {
            state.SkipWithError("the run stopped before its last step");
            return;
        }
    }
}
BENCHMARK(BM_DesignStepsReportInMemory)->Unit(benchmark::kMicrosecond);

// Validation and the steps' computations alone, without a line of text: what the sizing search
// spends on the chords of one section.
void BM_DesignComputeOnly(benchmark::State& state) {
    QuietPrompter prompter;
    Design design(prompter);
    for (auto _ : state) {
        FormState form = kStartup;
        if (!prepareRun(design, form)) {
            state.SkipWithError("the start-up inputs are refused");
            return;
        }
        design.state = computeDesign(design.input);
        benchmark::DoNotOptimize(design.state);
    }
}
BENCHMARK(BM_DesignComputeOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
