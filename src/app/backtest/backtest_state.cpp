/*
 * Replaces the current back-test as a whole: the run, its comparison and its money table are all
 * stored before the one signal goes out, so a slot reading them back finds a matching set.
 */
#include "app/backtest/backtest_state.h"

#include "validation/backtest_money.h"
#include "validation/chance_comparison.h"
#include "validation/validation_run.h"

namespace dc {

BacktestState::BacktestState(QObject* parent) : QObject(parent) {}

BacktestState::~BacktestState() = default;

void BacktestState::set_run(std::shared_ptr<const ValidationRun> run,
                            std::shared_ptr<const ChanceComparison> comparison,
                            std::shared_ptr<const BacktestMoney> money) {
    validation_run = std::move(run);
    chance_comparison = std::move(comparison);
    backtest_money = std::move(money);
    Q_EMIT run_changed();
}

}  // namespace dc
