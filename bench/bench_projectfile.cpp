// SPDX-License-Identifier: GPL-3.0-or-later
// The 28-line project file of the start-up joist, encoded and decoded in memory, and saved and
// opened through the disk as the desktop program does.
#include "project/projectfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Four timings share this constant form: two work on bytes in memory, two on a file in a temporary
// folder. Decoding and reading first make their input by encoding or saving once, ahead of the
// timed loop, so that only the reverse direction is measured.
const FormState kStartup = FormState::startup();

void BM_EncodeProject(benchmark::State& state) {
    for (auto _ : state) {
        ProjectError error;
        std::optional<QByteArray> bytes = encodeProject(kStartup, &error);
        benchmark::DoNotOptimize(bytes);
        if (!bytes) {
            // SkipWithError only marks the run as failed; the return is what leaves the loop.
            state.SkipWithError("the start-up project cannot be encoded");
            return;
        }
    }
}
BENCHMARK(BM_EncodeProject)->Unit(benchmark::kMicrosecond);

void BM_DecodeProject(benchmark::State& state) {
    ProjectError error;
    // A failed encoding turns into an empty array here, leaving the check on the decoded form to
    // judge it.
    const QByteArray bytes = encodeProject(kStartup, &error).value_or(QByteArray());
    for (auto _ : state) {
        std::optional<FormState> form = decodeProject(bytes, &error);
        benchmark::DoNotOptimize(form);
        if (!form) {
            state.SkipWithError("the start-up project cannot be decoded");
            return;
        }
    }
    // Total over the run, from which the library derives bytes per second: 1,000 iterations of 600
    // bytes would count 600,000.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeProject)->Unit(benchmark::kMicrosecond);

// A save replaces the file whole through a temporary file beside it.
void BM_SaveProjectFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"joist.plx"_s);
    QString message;
    for (auto _ : state) {
        // The path stays the same, so the first iteration creates the file and later ones replace
        // it.
        if (!saveProjectFile(path, kStartup, &message)) {
            state.SkipWithError("the project file cannot be saved");
            return;
        }
    }
}
BENCHMARK(BM_SaveProjectFile)->Unit(benchmark::kMicrosecond);

void BM_ReadProjectFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(u"joist.plx"_s);
    QString message;
    if (!saveProjectFile(path, kStartup, &message)) {
        state.SkipWithError("the project file cannot be saved");
        return;
    }
    for (auto _ : state) {
        std::optional<FormState> form = readProjectFile(path, &message);
        benchmark::DoNotOptimize(form);
        // The test for a value must come before the dereference; the comparison with the saved
        // form is part of the measured time.
        if (!form || *form != kStartup) {
            state.SkipWithError("the project file does not read back");
            return;
        }
    }
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
