// SPDX-License-Identifier: GPL-3.0-or-later
// A floor of 50 marks: its shop drawings as one DXF file (every mark designed, drawn and written),
// the file alone from drawings already made, and beside them the floor's cut list, in one run so
// that the ratios hold.
#include "dxfwriter.h"
#include "floordrawing.h"

#include "workshop/cutlist.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Spans from 2.4 m to 7.3 m, a few heights, angles and web bars, 4 to 52 joists a mark, as the
// workshop's benchmark has them.
WorkshopFloor fiftyMarks() {
    WorkshopFloor floor;
    for (int i = 0; i < 50; ++i) {
        FormState form = FormState::startup();
        form.text(Field::Span) = QString::number(2.4 + 0.1 * i, 'f', 1);
        form.text(Field::JoistHeight) = QString::number(20 + 2.5 * (i % 5), 'f', 1);
        form.text(Field::FloorThickness) = QString::number(25 + 2.5 * (i % 5), 'f', 1);
        form.selection(List::Angle) = i % 4;
        form.selection(List::DiagonalBar) = 3 + i % 3;
        form.selection(List::BottomBar) = i % 3 == 0 ? 3 : 9;
        floor.marks << WorkshopMark{u"J"_s + QString::number(i + 1), 4 + (i * 7) % 49, form};
    }
    return floor;
}

const WorkshopFloor kFloor = fiftyMarks();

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
