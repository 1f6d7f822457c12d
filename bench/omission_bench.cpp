// The tab "遗漏走势" over the whole P5 history: every digit's running omission at every
// position and the model of a 1000-draw trend view (goal under 5 ms).

#include "app/statistics/omission_models.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "stats/omission.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void omission_whole_p5_history_and_trend_model(benchmark::State& state) {
    static const dc::DrawTable table =
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    dc::TrendTableModel model;
    for (auto _ : state) {
        auto view = std::make_shared<const dc::OmissionView>(dc::compute_omission(table, 1000));
        model.show_view(view);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["draws"] = static_cast<double>(table.row_count());
}
BENCHMARK(omission_whole_p5_history_and_trend_model)->Unit(benchmark::kMillisecond);

}  // namespace
