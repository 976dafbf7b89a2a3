// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the programs as whole processes, each beside the bare Qt program of its kind: the
// command line's design of the start-up project beside a bare QCoreApplication, and the desktop
// program to its first paint beside a bare Qt Widgets window and beside one that shows a Persian
// label in the same faces. Each iteration starts a fresh
// process; what is measured is the CPU time (user and system) the system counted for it, which a
// busy machine disturbs far less than the wall time to the end.
#include "childprocess.h"

#include "project/projectfile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void timeProcess(benchmark::State& state, const QString& program, const QStringList& arguments, int exitCode = 0) {
    for (auto _ : state) {
        const ChildUsage usage = runChild(program, arguments);
        if (!usage.ran || usage.exitCode != exitCode) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        state.SetIterationTime(usage.cpuSeconds);
    }
}

// A whole `design` of the start-up project, report file written, as a batch job runs it.
void BM_CommandLineDesign(benchmark::State& state) {
    QTemporaryDir dir;
    const QString project = dir.filePath(u"startup.plx"_s);
    if (!dir.isValid() || !saveProjectFile(project, FormState::startup(), nullptr)) {
        state.SkipWithError("no project to design");
        return;
    }
    // The start-up joist is not acceptable: exit code 1 with its whole report.
    timeProcess(state, QString::fromUtf8(PLANOX_CLI_PATH),
                {u"design"_s, project, u"--report"_s, dir.filePath(u"natayej"_s)}, 1);
}
BENCHMARK(BM_CommandLineDesign)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareCoreApplication(benchmark::State& state) {
    timeProcess(state, QString::fromUtf8(PLANOX_BARE_CORE_PATH), {});
}
BENCHMARK(BM_BareCoreApplication)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef PLANOX_DESKTOP_PATH
void BM_DesktopFirstPaint(benchmark::State& state) {
    timeProcess(state, QString::fromUtf8(PLANOX_DESKTOP_PATH), {u"--benchmark-startup"_s});
}
BENCHMARK(BM_DesktopFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BareWindowFirstPaint(benchmark::State& state) {
    timeProcess(state, QString::fromUtf8(PLANOX_BARE_WINDOW_PATH), {});
}
BENCHMARK(BM_BareWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_BarePersianWindowFirstPaint(benchmark::State& state) {
    timeProcess(state, QString::fromUtf8(PLANOX_BARE_PERSIAN_WINDOW_PATH), {});
}
BENCHMARK(BM_BarePersianWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The two side by side: each iteration starts the desktop program and the bare Persian window one
// after the other, so that a busy machine weighs on both alike; the time is the desktop's, and
// "ratio" is the desktop's CPU time over the bare window's, summed over the run.
void BM_DesktopOverBarePersianWindow(benchmark::State& state) {
    double desktop = 0, bare = 0;
    for (auto _ : state) {
        const ChildUsage window = runChild(QString::fromUtf8(PLANOX_DESKTOP_PATH), {u"--benchmark-startup"_s});
        const ChildUsage label = runChild(QString::fromUtf8(PLANOX_BARE_PERSIAN_WINDOW_PATH), {});
        if (!window.ran || window.exitCode != 0 || !label.ran || label.exitCode != 0) {
            state.SkipWithError("the programs did not start and end cleanly");
            return;
        }
        desktop += window.cpuSeconds;
        bare += label.cpuSeconds;
        state.SetIterationTime(window.cpuSeconds);
    }
    if (bare > 0)
        state.counters["ratio"] = desktop / bare;
}
BENCHMARK(BM_DesktopOverBarePersianWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
#endif

} // namespace

int main(int argc, char* argv[]) {
    // No display is needed: the windows paint into memory.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
