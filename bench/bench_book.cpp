// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation book of floors of 5, 10, 25 and 50 marks (the example's five marks over and
// over), prepared and painted into memory, beside one project's PDF report of the same marks in
// turn with every section printed: the book's time per mark against one export, and how that time
// keeps as the floor grows. Both run in one program so that their ratio is fair.
#include "calculationbookpdf.h"
#include "pdfdocument.h"

#include "design/design.h"
#include "floor/calculationbook.h"
#include "floor/floorfile.h"
#include "model/silentprompter.h"
#include "report/pdfreport.h"

#include <QBuffer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

FloorDocument example() {
    return *readFloorFile(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s, nullptr);
}

FloorDocument floorOf(int marks) {
    const FloorDocument base = example();
    FloorDocument floor;
    floor.settings = base.settings;
    for (int i = 0; i < marks; ++i) {
        FloorMark mark = base.marks[i % base.marks.size()];
        mark.name = u"J"_s + QString::number(i + 1);
        floor.marks << mark;
    }
    return floor;
}

// One project's PDF report as EXPORT PDF REPORT makes it, every section printed, into memory;
// each iteration the next of the example's marks.
void BM_ProjectPdf(benchmark::State& state) {
    const FloorDocument floor = example();
    qsizetype next = 0;
    for (auto _ : state) {
        SilentPrompter prompter;
        Design design(prompter);
        FormState form = floor.marks[next++ % floor.marks.size()].form;
        PrintOutcome outcome = PrintOutcome::NothingChosen;
        std::optional<PdfReport> report =
            preparePdfReport(design, form, PrintSections{true, true, true}, RefusedPrintout::WriteNothing, &outcome);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(paintPdfReport(*report, buffer));
        benchmark::DoNotOptimize(bytes.size());
    }
    state.counters["perMark"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProjectPdf)->UseRealTime()->Unit(benchmark::kMillisecond);

// The whole book of a floor of `marks` marks, into memory.
void BM_Book(benchmark::State& state) {
    const int marks = int(state.range(0));
    const FloorDocument floor = floorOf(marks);
    for (auto _ : state) {
        const CalculationBook book = prepareCalculationBook(floor, u"floor"_s, 42000);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(paintCalculationBook(book, buffer));
        benchmark::DoNotOptimize(bytes.size());
    }
    state.counters["perMark"] =
        benchmark::Counter(marks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Book)->ArgName("marks")->Arg(5)->Arg(10)->Arg(25)->Arg(50)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a graphical application; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
