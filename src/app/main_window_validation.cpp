#include "app/main_window.h"

#include "app/dialogs.h"
#include "app/show_message.h"
#include "app/validation_report_inserter.h"
#include "common/compass_error.h"
#include "app/post_to_window.h"
#include "validation/validation_export_paths.h"
#include "validation/validation_messages.h"
#include "validation/validation_request.h"
#include "validation/validation_run.h"
#include "validation/validation_workbook.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <exception>
#include <functional>
#include <thread>

// The back-test: "开始历史验证" and "导出验证结果".

namespace dc {

void MainWindow::start_historical_validation() {
    const LotteryKind data_type = selected_kind();
    // The worker keeps this table, whatever a download publishes during the run.
    DrawTablePtr table = data_slots->get(data_type);
    const ValidationRequestCheck check = check_validation_request(
        data_type, table ? table->row_count() : 0, validation_period_entry->text());
    if (!check.accepted()) {
        dialogs.error(this, QStringLiteral("错误"), *check.error);
        return;
    }
    if (check.warning) {
        dialogs.warning(this, QStringLiteral("警告"), *check.warning);
    }
    const bool validate_cold = validate_cold_codes_var->isChecked();
    // Detached: nothing waits for a back-test, and closing the window abandons it.
    std::thread(&MainWindow::validation_thread, QPointer<MainWindow>(this), std::move(table), data_type,
                check.validation_periods, validate_cold)
        .detach();
}

void MainWindow::validation_thread(QPointer<MainWindow> window, DrawTablePtr table, LotteryKind data_type,
                                   std::int64_t validation_periods, bool validate_cold) {
    post_to_window(window, [](MainWindow& w) {
        w.set_status(validation_running_status(), StatusColour::Blue);
    });
    post_to_window(window, [](MainWindow& w) { w.validation_btn->setEnabled(false); });

    QString failure;
    try {
        ValidationOutcome outcome =
            run_historical_validation(*table, data_type, validation_periods, validate_cold);
        auto run = std::make_shared<const ValidationRun>(std::move(outcome.run));
        post_to_window(window, [run = std::move(run), text = std::move(outcome.report_text)](MainWindow& w) {
            w.show_validation_outcome(run, text);
        });
        return;
    } catch (...) {
        failure = current_failure_description();
    }

    // Posted in this order, so the box opens over a red status and a usable button.
    post_to_window(window, [](MainWindow& w) {
        w.set_status(validation_failed_status(), StatusColour::Red);
    });
    post_to_window(window, [](MainWindow& w) { w.validation_btn->setEnabled(true); });
    post_to_window(window, [failure](MainWindow& w) {
        w.dialogs.error(&w, QStringLiteral("错误"), validation_failure_text(failure));
    });
}

void MainWindow::show_validation_outcome(std::shared_ptr<const ValidationRun> run, QString report_text) {
    // Current before any control changes, so an export never meets the old run beside
    // the new report.
    current_validation_data = std::move(run);
    const std::int64_t validation_periods = current_validation_data->validation_periods;
    if (!result_inserter) {
        result_inserter = new ReportInserter(result_text, this);
    }
    // Any later replacement of the result area (a statistics report, the next back-test)
    // bumps the generation and so ends this insertion.
    const std::uint64_t generation = ++result_generation;
    result_inserter->start(
        std::move(report_text), [this, generation] { return result_generation == generation; },
        [this, validation_periods] { finish_validation_display(validation_periods); });
}

void MainWindow::finish_validation_display(std::int64_t validation_periods) {
    result_notebook->setCurrentIndex(0);
    export_validation_btn->setEnabled(true);
    set_status(validation_done_status(validation_periods), StatusColour::Green);
    validation_btn->setEnabled(true);
}

void MainWindow::export_validation_results() {
    if (!current_validation_data) {
        dialogs.warning(this, QStringLiteral("警告"), no_validation_run_warning());
        return;
    }
    const QDateTime click_time = QDateTime::currentDateTime();
    // The picker runs an event loop; a back-test finishing meanwhile must not change
    // which run is written under the name proposed for this one.
    const std::shared_ptr<const ValidationRun> run = current_validation_data;
    try {
        const QString directory = validation_export_directory(data_directory);
        const QString suggested = QDir(directory).filePath(validation_export_file_name(*run, click_time));
        const QString chosen = dialogs.choose_save_file(this, validation_export_dialog_title(), suggested,
                                                        validation_export_filters());
        if (chosen.isEmpty()) {
            return;
        }
        const QString path = with_default_suffix(chosen, QStringLiteral(".xlsx"));
        write_validation_workbook(*run, path);
        dialogs.info(this, QStringLiteral("成功"), validation_exported_text(path));
    } catch (const CompassError& error) {
        dialogs.error(this, QStringLiteral("错误"), QStringLiteral("导出失败：\n") + error.description());
    }
}

}  // namespace dc
