#pragma once

#include <QObject>
#include <memory>

namespace dc {

struct BacktestMoney;
struct ChanceComparison;
struct ValidationRun;

// The current back-test, its comparison with chance and its table in yuan, all made on
// the worker. Held by
// shared pointer so an export waiting in its file picker keeps the run it named, even
// when a back-test finishing meanwhile makes another one current.
class BacktestState : public QObject {
    Q_OBJECT

public:
    explicit BacktestState(QObject* parent = nullptr);
    ~BacktestState() override;

    const std::shared_ptr<const ValidationRun>& current_validation() const { return validation_run; }
    const std::shared_ptr<const ChanceComparison>& current_comparison() const { return chance_comparison; }
    const std::shared_ptr<const BacktestMoney>& current_money() const { return backtest_money; }
    void set_run(std::shared_ptr<const ValidationRun> run, std::shared_ptr<const ChanceComparison> comparison,
                 std::shared_ptr<const BacktestMoney> money = nullptr);

Q_SIGNALS:
    void run_changed();

private:
    std::shared_ptr<const ValidationRun> validation_run;
    std::shared_ptr<const ChanceComparison> chance_comparison;
    std::shared_ptr<const BacktestMoney> backtest_money;
};

}  // namespace dc
