// The back-test over the whole P5 history, every draw examined, cold digits on: the
// engine (goal under 20 ms), its report text (under 150 ms), its workbook (under 2 s) and
// its comparison with chance.

#include "common/clock.h"
#include "demo_feed.h"
#include "draws/feed_parser.h"
#include "export/validation_workbook.h"
#include "validation/backtest_money.h"
#include "validation/chance_comparison.h"
#include "validation/validation_engine.h"
#include "validation/validation_output.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Parsed on the first call and kept until the program ends, so every case here works on the same
// rows.
const dc::DrawTable& whole_p5_history() {
    static const dc::DrawTable table =
        dc::parse_feed(QString::fromStdString(demo::make_feed("P5")), dc::LotteryKind::P5);
    return table;
}

// One examined draw per table row, as the signed number that the engine and the run record take.
std::int64_t every_draw() {
    return static_cast<std::int64_t>(whole_p5_history().row_count());
}

const dc::ValidationRun& whole_history_run() {
    // Built once, for the cases that need a finished run rather than the making of one. The kind,
    // period count and cold switch stored in the record have to match the arguments given to the
    // engine below, because the report case passes the stored kind and count on to the formatter
    // beside the results.
    static const dc::ValidationRun run = [] {
        dc::ValidationRun r;
        r.kind = dc::LotteryKind::P5;
        r.validation_periods = every_draw();
        r.validate_cold = true;
        r.results = dc::perform_historical_validation(whole_p5_history(), dc::LotteryKind::P5, every_draw(), true);
        // Taken once, so every pass of the report case formats the same timestamp.
        r.timestamp = dc::local_timestamp();
        return r;
    }();
    return run;
}

void validation_engine_whole_p5_history(benchmark::State& state) {
    // Fetched before the loop, which keeps the parsing of the feed out of the engine's time.
    const dc::DrawTable& table = whole_p5_history();
    for (auto _ : state) {
        const dc::ValidationReport report =
            dc::perform_historical_validation(table, dc::LotteryKind::P5, every_draw(), true);
        benchmark::DoNotOptimize(report.results.data());
    }
    state.counters["draws"] = static_cast<double>(table.row_count());
}
BENCHMARK(validation_engine_whole_p5_history)->Unit(benchmark::kMillisecond);

void validation_report_whole_p5_history(benchmark::State& state) {
    const dc::ValidationRun& run = whole_history_run();
    // Declared outside the loop because the counter is set after it; each pass formats the same
    // run, so the last count serves for all.
    qsizetype lines = 0;
    for (auto _ : state) {
        const QString text =
            dc::format_validation_output(run.results, run.kind, run.validation_periods, true, run.timestamp);
        lines = text.count(u'\n');
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(validation_report_whole_p5_history)->Unit(benchmark::kMillisecond);

void validation_workbook_whole_p5_history(benchmark::State& state) {
    // Fetched before the loop, so the back-test itself is not counted as time spent on the
    // workbook.
    const dc::ValidationRun& run = whole_history_run();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("validation.xlsx"));
    for (auto _ : state)
        dc::write_validation_workbook(run, path);
}
// The count is fixed at three passes, so the library does not repeat this slow case until its
// usual minimum time is reached.
BENCHMARK(validation_workbook_whole_p5_history)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Every window and selection of that run beside chance, exact p-values included
// (goal under 30 ms).
void chance_comparison_whole_p5_history(benchmark::State& state) {
    // The helper has internal linkage but stays visible here, outside its namespace, because this
    // is the same translation unit.
    const dc::ValidationRun& run = whole_history_run();
    for (auto _ : state) {
        const dc::ChanceComparison comparison = dc::compare_with_chance(run);
        benchmark::DoNotOptimize(comparison.rows.data());
    }
}
BENCHMARK(chance_comparison_whole_p5_history)->Unit(benchmark::kMillisecond);

// The same run in yuan, each draw at its own prize, worked out beside the comparison on
// the back-test's worker.
void backtest_money_whole_p5_history(benchmark::State& state) {
    const dc::ValidationRun& run = whole_history_run();
    for (auto _ : state) {
        const dc::BacktestMoney money = dc::backtest_money(run, whole_p5_history());
        benchmark::DoNotOptimize(money.rows.data());
    }
}
BENCHMARK(backtest_money_whole_p5_history)->Unit(benchmark::kMillisecond);
