// The overdue test of the tab "指标检验" over the whole P5 history: every position's
// chances bucketed by omission and each bucket's exact p-value (goal well under 20 ms,
// beside the tab's other tables).

#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "stats/indicators/overdue_test.h"

#include <benchmark/benchmark.h>

namespace {

void overdue_test_whole_p5_history(benchmark::State& state) {
    static const dc::DrawTable table =
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    for (auto _ : state) {
        const dc::OverdueTest test = dc::test_overdue(table);
        benchmark::DoNotOptimize(test.buckets.data());
    }
    state.counters["draws"] = static_cast<double>(table.row_count());
}
BENCHMARK(overdue_test_whole_p5_history)->Unit(benchmark::kMillisecond);

}  // namespace
