// The tab "指标检验" over the P5 history: every shape indicator of the newest 1000 draws
// against chance, and the overdue test over the whole table (goal under 20 ms).

#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "stats/indicators/indicator_report.h"

#include <benchmark/benchmark.h>

namespace {

void indicator_report_p5_1000_draws_and_whole_history_overdue(benchmark::State& state) {
    static const dc::DrawTable table =
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    for (auto _ : state) {
        const dc::IndicatorReport report = dc::compute_indicator_report(table, 1000);
        benchmark::DoNotOptimize(report.tests.data());
    }
    state.counters["draws"] = static_cast<double>(table.row_count());
}
BENCHMARK(indicator_report_p5_1000_draws_and_whole_history_overdue)->Unit(benchmark::kMillisecond);

}  // namespace
