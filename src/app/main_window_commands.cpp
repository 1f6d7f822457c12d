/*
 * Runs a statistics request from the controls to the screen, and opens the recommendation and
 * history windows. A successful run becomes current_stats_data, which the history record, the
 * report and the recommendations are all built from. History problems go to standard output and do
 * not interrupt the user.
 */
#include "app/main_window.h"

#include "app/charts_tab.h"
#include "app/dialogs.h"
#include "app/history_viewer.h"
#include "app/recommendation_dialog.h"
#include "app/show_message.h"
#include "common/local_time.h"
#include "history/history_file.h"
#include "stats/recommendations.h"
#include "stats/statistics_report.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>

// The operations behind "开始统计", "号码推荐" and "历史记录". Each stays a few lines:
// read the controls, call the core, show the outcome.

namespace dc {

namespace {

// Flushed at once, so the line appears even when standard output is a pipe or a file, which is
// normally buffered.
void print_line(const QString& text) {
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

}  // namespace

// The custom period travels as raw text, even when its box is unticked; nothing is parsed or
// checked here.
StatisticsRequest MainWindow::read_statistics_request() const {
    StatisticsRequest request;
    request.kind = selected_kind();
    request.period_30 = period_30_var->isChecked();
    request.period_100 = period_100_var->isChecked();
    request.period_300 = period_300_var->isChecked();
    request.period_1000 = period_1000_var->isChecked();
    request.custom_period = custom_period_var->isChecked();
    request.custom_period_text = custom_period_entry->text();
    request.use_4_codes = use_4_codes_var->isChecked();
    return request;
}

void MainWindow::calculate_results() {
    const StatisticsRequest request = read_statistics_request();
    // One table for the whole run, even if a download publishes a newer one meanwhile.
    const DrawTablePtr table = data_slots->get(request.kind);
    StatisticsOutcome outcome = run_statistics(table.get(), request);
    // Without data the method leaves before the clearing below, so the previous report stays on
    // screen.
    if (outcome.missing_data) {
        show_messages(dialogs, this, outcome.messages);
        return;
    }
    show_result_text(QString());
    show_messages(dialogs, this, outcome.messages);
    // Past the clearing but without a run, the result area stays empty and the earlier
    // current_stats_data is kept.
    if (!outcome.run) {
        return;
    }
    // Must come before save_to_history(), which reads this member and does nothing while it is
    // null. Each run is a new object, never a change to the old one.
    current_stats_data = std::make_shared<const StatisticsRun>(std::move(*outcome.run));
    save_to_history();
    export_btn->setEnabled(true);
    recommend_btn->setEnabled(true);
    show_statistics_run(*current_stats_data);
}

void MainWindow::show_statistics_run(const StatisticsRun& run) {
    const ReportOptions options{show_details_var->isChecked(), show_cold_var->isChecked(),
                                show_table_var->isChecked(), show_trend_var->isChecked()};
    // front() needs at least one period result, so a run with none must not reach this method. The
    // first period's top_n is used for the whole report.
    const int top_n = run.period_results.in_insertion_order().front().top_n;
    show_result_text(
        format_statistics_output(run.period_results, run.data_type, top_n, options, local_timestamp()));
    if (options.show_table) {
        update_charts(chart_frame, run.period_results, run.data_type);
    }
}

void MainWindow::show_result_text(const QString& text) {
    ++result_generation;
    result_text->setPlainText(text);
}

void MainWindow::load_history() {
    HistoryLoad load = load_history_file(history_file);
    history_records = std::move(load.records);
    // Records that came along with an error are dropped, so the history is either loaded whole or
    // empty.
    if (load.error) {
        history_records.clear();
        print_line(QStringLiteral("加载历史记录失败: %1").arg(*load.error));
    }
}

void MainWindow::save_to_history() {
    if (!current_stats_data) {
        return;
    }
    // A failed save never stops the run; the line on standard output is all it leaves.
    if (const auto error = append_to_history_file(history_file, make_history_record(*current_stats_data))) {
        print_line(QStringLiteral("保存历史记录失败: %1").arg(*error));
    }
}

void MainWindow::show_recommendations() {
    if (!current_stats_data) {
        dialogs.warning(this, QStringLiteral("警告"), QStringLiteral("请先进行统计！"));
        return;
    }
    auto* dialog = new RecommendationDialog(build_recommendation(*current_stats_data), dialogs, this);
    dialog->show();
}

void MainWindow::show_history() {
    if (history_records.empty()) {
        dialogs.info(this, QStringLiteral("提示"), QStringLiteral("暂无历史记录"));
        return;
    }
    // The viewer gets its own copy of the vector, so several can be open at once and each closes
    // independently.
    auto* viewer = new HistoryViewer(history_records, dialogs, this);
    viewer->show();
}

}  // namespace dc
