#include "demo_feed.h"
#include "draws/feed_parser.h"

#include <benchmark/benchmark.h>

namespace {

// Decoding is part of what a download does before parsing, so it is measured too.
void parse_demo_feed(benchmark::State& state, const char* kind, dc::LotteryKind lottery) {
    const std::string bytes = demo::make_feed(kind);
    for (auto _ : state) {
        const QString text = QString::fromUtf8(bytes);
        const dc::DrawTable table = dc::parse_feed(text, lottery);
        benchmark::DoNotOptimize(table.row_count());
    }
    state.counters["rows"] = static_cast<double>(dc::parse_feed(QString::fromUtf8(bytes), lottery).row_count());
}

BENCHMARK_CAPTURE(parse_demo_feed, full_3d_feed, "3D", dc::LotteryKind::D3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parse_demo_feed, full_p5_feed, "P5", dc::LotteryKind::P5)->Unit(benchmark::kMillisecond);

}  // namespace
