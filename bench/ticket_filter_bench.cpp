// "选号缩水" over P5: one condition change refilters the whole space of 100,000 tuples
// (goal under 5 ms), and the back-test of a set runs over the whole P5 history (goal
// under 10 ms).

#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "stats/tickets/ticket_filter.h"

#include <benchmark/benchmark.h>

namespace {

dc::TicketConditions p5_conditions() {
    dc::TicketConditions conditions;
    conditions.kind = dc::LotteryKind::P5;
    conditions.dan = 1U << 7;
    conditions.kill = 1U << 4;
    conditions.values[static_cast<std::size_t>(dc::Indicator::Sum)] = {"18", "19", "20", "21", "22", "23", "24", "25"};
    conditions.values[static_cast<std::size_t>(dc::Indicator::OddEven)] = {"3:2", "2:3"};
    conditions.values[static_cast<std::size_t>(dc::Indicator::Shape)] = {"组选120", "组选60"};
    return conditions;
}

// The first filter of a digit count also works out every tuple's values, once.
void warm_up() {
    benchmark::DoNotOptimize(dc::filter_tickets(p5_conditions()).numbers.data());
}

void ticket_filter_p5_whole_space_with_conditions(benchmark::State& state) {
    warm_up();
    const dc::TicketConditions conditions = p5_conditions();
    std::size_t kept = 0;
    for (auto _ : state) {
        const dc::TicketSet set = dc::filter_tickets(conditions);
        kept = set.numbers.size();
        benchmark::DoNotOptimize(set.numbers.data());
    }
    state.counters["tickets"] = static_cast<double>(kept);
}
BENCHMARK(ticket_filter_p5_whole_space_with_conditions)->Unit(benchmark::kMillisecond);

// No condition keeps every tuple: the most the list and the summary ever get.
void ticket_filter_p5_whole_space_keeping_all(benchmark::State& state) {
    warm_up();
    dc::TicketConditions conditions;
    conditions.kind = dc::LotteryKind::P5;
    for (auto _ : state) {
        const dc::TicketSet set = dc::filter_tickets(conditions);
        benchmark::DoNotOptimize(dc::summarize(set).bets);
    }
}
BENCHMARK(ticket_filter_p5_whole_space_keeping_all)->Unit(benchmark::kMillisecond);

void ticket_backtest_p5_whole_history(benchmark::State& state) {
    static const dc::DrawTable table =
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    warm_up();
    const dc::TicketSet set = dc::filter_tickets(p5_conditions());
    for (auto _ : state) {
        const dc::TicketBacktest backtest = dc::backtest_ticket_set(set, table, table.row_count());
        benchmark::DoNotOptimize(backtest.p_value);
    }
    state.counters["draws"] = static_cast<double>(table.row_count());
    state.counters["tickets"] = static_cast<double>(set.numbers.size());
}
BENCHMARK(ticket_backtest_p5_whole_history)->Unit(benchmark::kMillisecond);

}  // namespace
