// Time from launching a program to its exit, for the command line's design and help commands and
// for the desktop program up to its first paint. Each iteration starts a fresh process; the time
// taken is the wall-clock time from the start request to the process's end.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "project/projectfile.h"

#include <chrono>

namespace {

void timeLaunches(benchmark::State& state, const QString& program, const QStringList& arguments,
                  int expectedExitCode = 0) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display is needed: the window paints into memory.
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        const auto start = std::chrono::steady_clock::now();
        process.start(program, arguments);
        const bool finished = process.waitForFinished(30000);
        const auto end = std::chrono::steady_clock::now();
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != expectedExitCode) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// A whole `design` of the start-up project, report file written, as a batch job runs it.
void BM_StartCommandLineDesign(benchmark::State& state) {
    QTemporaryDir dir;
    FormState form = FormState::startup();
    const QString project = dir.filePath(u"startup.plx"_qs);
    if (!dir.isValid() || !saveProjectFile(project, form, nullptr)) {
        state.SkipWithError("no project to design");
        return;
    }
    // The start-up joist is not acceptable: exit code 1 with its whole report.
    timeLaunches(state, QString::fromUtf8(PLANOX_CLI_PATH),
                 {u"design"_qs, project, u"--report"_qs, dir.filePath(u"natayej"_qs)}, 1);
}
BENCHMARK(BM_StartCommandLineDesign)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartCommandLine(benchmark::State& state) {
    timeLaunches(state, QString::fromUtf8(PLANOX_CLI_PATH), {u"--help"_qs});
}
BENCHMARK(BM_StartCommandLine)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef PLANOX_DESKTOP_PATH
void BM_StartDesktop(benchmark::State& state) {
    timeLaunches(state, QString::fromUtf8(PLANOX_DESKTOP_PATH), {u"--benchmark-startup"_qs});
}
BENCHMARK(BM_StartDesktop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_StartBareWindow(benchmark::State& state) {
    timeLaunches(state, QString::fromUtf8(PLANOX_BARE_WINDOW_PATH), {});
}
BENCHMARK(BM_StartBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
#endif

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
