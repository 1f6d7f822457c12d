// "投注跟踪": a rule frozen 5,000 draws ago scored on every draw since, each draw's
// selection taken from the back-test (goal under 10 ms), and a frozen filter the same way.

#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "validation/forward_scoring.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t later_draws = 5000;

const dc::DrawTable& demo_history(dc::LotteryKind kind) {
    static const dc::DrawTable d3 = dc::parse_feed(QString::fromStdString(demo::make_feed("3D")), dc::LotteryKind::D3);
    static const dc::DrawTable p5 = dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    return kind == dc::LotteryKind::P5 ? p5 : d3;
}

void score(benchmark::State& state, const dc::FrozenRule& rule) {
    const dc::DrawTable& table = demo_history(rule.kind);
    if (table.row_count() <= later_draws) {
        state.SkipWithError("the demo history is shorter than the draws to score");
        return;
    }
    dc::FrozenRule frozen = rule;
    frozen.frozen_issue = table.row(later_draws).issue();
    std::size_t scored = 0;
    for (auto _ : state) {
        const dc::ForwardScore result = dc::score_rule_forward(frozen, table);
        scored = result.draws.size();
        benchmark::DoNotOptimize(result.draws.data());
    }
    state.counters["draws"] = static_cast<double>(scored);
}

void tracking_selection_rule_5000_later_draws(benchmark::State& state) {
    const auto kind = static_cast<dc::LotteryKind>(state.range(0));
    // Cold: the back-test then ranks both ends, the slower of the two.
    score(state, {1, kind, dc::SelectionRule{300, dc::CodeMode::Four, true}, 0, {}});
}
BENCHMARK(tracking_selection_rule_5000_later_draws)
    ->Arg(static_cast<int>(dc::LotteryKind::D3))
    ->Arg(static_cast<int>(dc::LotteryKind::P5))
    ->Unit(benchmark::kMillisecond);

void tracking_filter_rule_5000_later_draws(benchmark::State& state) {
    dc::FilterRule filter{QStringLiteral("和值"), {}};
    filter.conditions.kind = dc::LotteryKind::P5;
    filter.conditions.values[static_cast<std::size_t>(dc::Indicator::Sum)] = {"20", "21", "22", "23", "24", "25"};
    score(state, {2, dc::LotteryKind::P5, filter, 0, {}});
}
BENCHMARK(tracking_filter_rule_5000_later_draws)->Unit(benchmark::kMillisecond);

}  // namespace
