#pragma once

#include "app/session.h"
#include "draws/draw_table.h"

#include <QGroupBox>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dc {

struct BacktestOutcome;
class Dialogs;
class ResultTabs;

// "历史验证功能": the number of draws to validate, the cold-code option, and the commands
// "开始历史验证" and "导出验证结果".
class ValidationPanel : public QGroupBox {
    Q_OBJECT

public:
    // `results` is where each back-test's report goes.
    ValidationPanel(Session& session, Dialogs& dialogs, ResultTabs& results, QWidget* parent = nullptr);

    // "开始历史验证": checks the entry, then runs the back-test in the background, hands
    // its outcome to the session, which makes the run current, and puts its report into
    // the result area; once the report is all in, the session takes the last steps.
    void start_historical_validation();
    // "导出验证结果": the current back-test as a workbook where the user picks.
    void export_validation_results();

private:
    void start_backtest(DrawTablePtr table, LotteryKind kind, std::int64_t validation_periods, bool validate_cold);
    void show_backtest(const BacktestOutcome& outcome);
    void show_failure(const QString& description);
    void follow_enabling(Command command, bool enabled);

    Session& session;
    Dialogs& dialogs;
    ResultTabs& results;
    QLineEdit* validation_period_entry = nullptr;
    QCheckBox* validate_cold_check = nullptr;
    QPushButton* validation_button = nullptr;
    QPushButton* export_validation_button = nullptr;
};

}  // namespace dc
