#include "app/backtest/backtest_state.h"
#include "app/backtest/validation_panel.h"
#include "app/data/draw_data.h"
#include "app/dialogs/dialogs.h"
#include "app/session.h"
#include "app/views/background_export.h"
#include "app/views/result_tabs.h"
#include "common/background_task.h"
#include "common/compass_error.h"
#include "export/validation_export.h"
#include "validation/backtest.h"
#include "validation/validation_messages.h"
#include "validation/validation_request.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <system_error>

// The commands of "历史验证功能": the back-test and its workbook export.

namespace dc {

namespace {

// What one back-test hands back to the window: its outcome, or the failure. All of it is
// made on the worker.
struct BacktestResult {
    BacktestOutcome outcome;
    QString failure;
};

}  // namespace

void ValidationPanel::start_historical_validation() {
    const LotteryKind kind = session.draws().selected_kind();
    // The worker keeps this table, whatever a download publishes during the run.
    DrawTablePtr table = session.draws().table(kind);
    const ValidationRequestCheck check =
        check_validation_request(kind, table ? table->row_count() : 0, validation_period_entry->text());
    if (!check.accepted()) {
        dialogs.error(window(), QStringLiteral("错误"), *check.error);
        return;
    }
    if (check.warning) {
        dialogs.warning(window(), QStringLiteral("警告"), *check.warning);
    }
    session.begin_backtest();

    const bool validate_cold = validate_cold_check->isChecked();
    try {
        start_backtest(std::move(table), kind, check.validation_periods, validate_cold);
    } catch (const std::system_error& error) {
        // No thread to run on: the run fails like any other, and the button comes back.
        show_failure(QString::fromLocal8Bit(error.what()));
    }
}

void ValidationPanel::start_backtest(DrawTablePtr table, LotteryKind kind, std::int64_t validation_periods,
                                     bool validate_cold) {
    run_in_background(
        [table = std::move(table), request = BacktestRequest{kind, validation_periods, validate_cold}] {
            try {
                return BacktestResult{run_backtest(request, *table), {}};
            } catch (...) {
                return BacktestResult{{}, current_failure_description()};
            }
        },
        this,
        [this](const BacktestResult& result) {
            if (result.outcome.run) {
                show_backtest(result.outcome);
            } else {
                show_failure(result.failure);
            }
        });
}

void ValidationPanel::show_backtest(const BacktestOutcome& outcome) {
    session.finish_backtest(outcome.run, outcome.comparison, outcome.money);
    results.insert_report(outcome.report_text, [this, run = outcome.run] {
        results.show_first_tab();
        session.backtest_report_in(*run);
    });
}

void ValidationPanel::show_failure(const QString& description) {
    session.backtest_failed();
    dialogs.error(window(), QStringLiteral("错误"), validation_failure_text(description));
}

void ValidationPanel::export_validation_results() {
    // The picker and the write on the worker both let the event loop run; a back-test
    // finishing meanwhile must not change which run is written under the name proposed
    // for this one.
    const std::shared_ptr<const ValidationRun> run = session.backtest().current_validation();
    if (!run) {
        dialogs.warning(window(), QStringLiteral("警告"), no_validation_run_warning());
        return;
    }
    QString suggested;
    try {
        suggested = suggested_validation_export_path(*run, session.data_dir());
    } catch (const CompassError& error) {
        show_message(dialogs, window(), validation_export_failure(error.description()));
        return;
    }
    const QString chosen =
        dialogs.choose_save_file(window(), validation_export_dialog_title(), suggested, validation_export_filters());
    if (chosen.isEmpty()) {
        return;
    }
    run_export_in_background(dialogs, export_validation_button,
                             [run, chosen] { return export_validation_workbook(*run, chosen).messages; });
}

}  // namespace dc
