#include "validation/backtest.h"

#include "validation/validation_engine.h"
#include "validation/validation_output.h"

#include <future>
#include <utility>

namespace dc {
namespace {

std::shared_ptr<const ValidationRun> run_engine(const BacktestRequest& request, const DrawTable& table,
                                                const Clock& clock) {
    ValidationRun run;
    run.kind = request.kind;
    run.validation_periods = request.validation_periods;
    run.validate_cold = request.validate_cold;
    run.results = perform_historical_validation(table, request.kind, request.validation_periods, request.validate_cold);
    run.timestamp = local_timestamp(clock);
    return std::make_shared<const ValidationRun>(std::move(run));
}

}  // namespace

BacktestOutcome run_backtest(const BacktestRequest& request, const DrawTable& table, const BacktestOptions& options,
                             const Clock& clock) {
    BacktestOutcome outcome;
    outcome.run = run_engine(request, table, clock);
    const std::shared_ptr<const ValidationRun> run = outcome.run;
    // The comparison needs only the run, so it is worked out beside the report on the
    // core a waiting GUI thread leaves free; when no thread can be had, it is worked out
    // here after the report.
    // The money goes with it, reading the table's prizes beside the run: the table outlives
    // the task, which is always waited for before this returns.
    std::future<std::pair<ChanceComparison, BacktestMoney>> comparison;
    if (options.compare_with_chance)
        comparison = std::async(std::launch::async | std::launch::deferred, [run, &table] {
            return std::pair{compare_with_chance(*run), backtest_money(*run, table)};
        });
    if (options.stream_report) {
        options.stream_report([&run](const TextSink& sink) {
            write_validation_output(run->results, run->kind, run->validation_periods, run->validate_cold,
                                    run->timestamp, sink);
        });
    } else {
        outcome.report_text = format_validation_output(run->results, run->kind, run->validation_periods,
                                                       run->validate_cold, run->timestamp);
    }
    if (comparison.valid()) {
        auto [compared, money] = comparison.get();
        outcome.comparison = std::make_shared<const ChanceComparison>(std::move(compared));
        outcome.money = std::make_shared<const BacktestMoney>(std::move(money));
    }
    return outcome;
}

}  // namespace dc
