#include "demo_feed.h"
#include "draws/check/data_check.h"
#include "draws/feed_parser.h"

#include <benchmark/benchmark.h>

namespace {

dc::DrawTable demo_table(const char* kind, dc::LotteryKind lottery) {
    return dc::parse_feed(QString::fromStdString(demo::make_feed(kind)), lottery);
}

// The check that follows every download and import, over the whole P5 history.
void check_whole_p5_history(benchmark::State& state) {
    const dc::DrawTable p5 = demo_table("P5", dc::LotteryKind::P5);
    for (auto _ : state)
        benchmark::DoNotOptimize(dc::check_draw_table(p5).findings.size());
    state.counters["rows"] = static_cast<double>(p5.row_count());
}

// The same with P3 loaded beside it, every shared issue compared.
void check_whole_p5_history_against_p3(benchmark::State& state) {
    const dc::DrawTable p5 = demo_table("P5", dc::LotteryKind::P5);
    const dc::DrawTable p3 = demo_table("P3", dc::LotteryKind::P3);
    for (auto _ : state)
        benchmark::DoNotOptimize(dc::check_draw_table(p5, &p3).shared_issues);
    state.counters["rows"] = static_cast<double>(p5.row_count());
}

// A history newest first, as CSV files saved from lottery sites list it.
void check_whole_p5_history_newest_first(benchmark::State& state) {
    const std::string feed = demo::make_feed("P5");
    std::string reversed;
    reversed.reserve(feed.size());
    std::size_t end = feed.size();
    while (end > 0) {
        const std::size_t start = feed.rfind('\n', end - 2);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        reversed.append(feed, from, end - from);
        end = from;
    }
    const dc::DrawTable p5 = dc::parse_feed(QString::fromStdString(reversed), dc::LotteryKind::P5);
    for (auto _ : state)
        benchmark::DoNotOptimize(dc::check_draw_table(p5).findings.size());
    state.counters["rows"] = static_cast<double>(p5.row_count());
}

BENCHMARK(check_whole_p5_history)->Unit(benchmark::kMillisecond);
BENCHMARK(check_whole_p5_history_against_p3)->Unit(benchmark::kMillisecond);
BENCHMARK(check_whole_p5_history_newest_first)->Unit(benchmark::kMillisecond);

}  // namespace
