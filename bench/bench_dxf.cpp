// SPDX-License-Identifier: GPL-3.0-or-later
// A floor of 50 marks: its shop drawings as one DXF file (every mark designed, drawn and written),
// the file alone from drawings already made, and beside them the floor's cut list, in one run so
// that the ratios hold.
#include "dxfwriter.h"
#include "fiftymarkfloor.h"
#include "floordrawing.h"

#include "workshop/cutlist.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const WorkshopFloor kFloor = fiftyMarkFloor();

void BM_CutList50(benchmark::State& state) {
    for (auto _ : state) {
        const FloorCutList list = cutListOf(kFloor);
        benchmark::DoNotOptimize(list.marks.size());
    }
}
BENCHMARK(BM_CutList50)->Unit(benchmark::kMillisecond);

void BM_Dxf50(benchmark::State& state) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        const FloorDrawings drawings = floorDrawingsOf(kFloor, u"FLOOR bench"_s);
        bytes = dxfwriter::write(stacked(drawings.drawings)).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Dxf50)->Unit(benchmark::kMillisecond);

void BM_DxfFileOnly50(benchmark::State& state) {
    const QList<ShopDrawing> drawings = stacked(floorDrawingsOf(kFloor, u"FLOOR bench"_s).drawings);
    for (auto _ : state) {
        const QByteArray bytes = dxfwriter::write(drawings);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_DxfFileOnly50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!cutListOf(kFloor).refused.isEmpty())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
