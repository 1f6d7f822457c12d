/*
 * Times a statistics run over the whole P5 history, once with its report text and once alone, so
 * the difference between the two is the cost of the report. Both cases share one table, parsed on
 * first use, and build an equal request on each pass.
 */
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

#include <benchmark/benchmark.h>

namespace {

dc::StatisticsRequest every_period() {
    dc::StatisticsRequest request;
    request.kind = dc::LotteryKind::P5;
    request.custom_period = true;
    request.custom_period_text = "5000";
    return request;
}

const dc::DrawTable& full_p5_table() {
    static const dc::DrawTable table =
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    return table;
}

// What one press of the statistics button computes and shows, every section on.
void statistics_run_and_report(benchmark::State& state) {
    const dc::ReportOptions all_sections{true, true, true, true};
    for (auto _ : state) {
        const dc::StatisticsOutcome outcome = dc::run_statistics(&full_p5_table(), every_period());
        // Dated with the run's own timestamp, so the report and the run it describes carry the
        // same time.
        const QString report = dc::format_statistics_output(*outcome.run, all_sections, outcome.run->timestamp);
        benchmark::DoNotOptimize(report.size());
    }
}
BENCHMARK(statistics_run_and_report)->Unit(benchmark::kMicrosecond);

void statistics_run_only(benchmark::State& state) {
    // Reading a size out of the result keeps the compiler from dropping the run as unused.
    for (auto _ : state)
        benchmark::DoNotOptimize(dc::run_statistics(&full_p5_table(), every_period()).run->timestamp.size());
}
BENCHMARK(statistics_run_only)->Unit(benchmark::kMicrosecond);

}  // namespace
