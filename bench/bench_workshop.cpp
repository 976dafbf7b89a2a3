// SPDX-License-Identifier: GPL-3.0-or-later
// A floor of 50 marks: its order list with the cutting plan, its cut list, and beside them the
// floor's schedule, in one run so that the ratios hold.
#include "fiftymarkfloor.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "design/summary.h"
#include "design/validateall.h"
#include "model/silentprompter.h"
#include "workshop/orderlist.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const WorkshopFloor kFloor = fiftyMarkFloor();

// Every mark must pass validation, so that each benchmark works on the whole floor.
bool wholeFloor() {
    const FloorCutList list = cutListOf(kFloor);
    for (const RefusedMark& mark : list.refused)
        qWarning("%s: %s", qPrintable(mark.mark), qPrintable(mark.messages.join(u"; "_s)));
    if (qEnvironmentVariableIsSet("PLANOX_BENCH_SHOW_ORDER"))
        for (const ProfileOrder& p : orderListOf(list, StockSettings()).profiles)
            qWarning("%s %s: %d pieces, %lld stock lengths, bound %lld, %s, %lld steps", qPrintable(p.profile),
                     qPrintable(p.grade), p.count, qint64(p.plan.size()), p.lowerBound,
                     p.proven ? "proven" : "not proven", p.work);
    return list.refused.isEmpty();
}

// The floor's schedule: every mark designed as RUN designs it, on one thread as the lists are
// made, and on as many as the machine gives it.
void BM_Schedule50(benchmark::State& state) {
    FloorDocument floor;
    floor.marks = kFloor.marks;
    for (auto _ : state) {
        const FloorSchedule schedule = computeSchedule(floor, std::nullopt, int(state.range(0)));
        benchmark::DoNotOptimize(schedule.totals.weightTotal);
    }
}
BENCHMARK(BM_Schedule50)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CutList50(benchmark::State& state) {
    for (auto _ : state) {
        const FloorCutList list = cutListOf(kFloor);
        benchmark::DoNotOptimize(list.marks.size());
    }
}
BENCHMARK(BM_CutList50)->Unit(benchmark::kMillisecond);

void BM_OrderList50(benchmark::State& state) {
    qint64 stocks = 0;
    qint64 proven = 0;
    for (auto _ : state) {
        const OrderList order = orderListOf(cutListOf(kFloor), StockSettings());
        stocks = proven = 0;
        for (const ProfileOrder& p : order.profiles) {
            stocks += p.plan.size();
            proven += p.proven;
        }
        benchmark::DoNotOptimize(stocks);
    }
    state.counters["stockLengths"] = double(stocks);
    state.counters["provenProfiles"] = double(proven);
}
BENCHMARK(BM_OrderList50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!wholeFloor())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
