/*
 * Runs the statistics for the selected kind and opens the recommendation and history windows.
 * calculate_results works on one snapshot of the controls and hands a successful run to the
 * session, where show_recommendations later finds it as the current run.
 */
#include "app/dialogs.h"
#include "app/history_viewer.h"
#include "app/recommendation_dialog.h"
#include "app/session.h"
#include "app/show_message.h"
#include "app/statistics_panel.h"
#include "stats/recommendations.h"

#include <QCheckBox>
#include <QLineEdit>

// The commands of "统计设置": read the controls, call the core, show the outcome.

namespace dc {

StatisticsRequest StatisticsPanel::read_request() const {
    StatisticsRequest request;
    request.kind = session.selected_kind();
    request.period_30 = period_30_check->isChecked();
    request.period_100 = period_100_check->isChecked();
    request.period_300 = period_300_check->isChecked();
    request.period_1000 = period_1000_check->isChecked();
    request.custom_period = custom_period_check->isChecked();
    request.custom_period_text = custom_period_entry->text();
    // Anything but a ticked four-code box counts as three codes.
    request.code_mode = four_codes_check->isChecked() ? CodeMode::Four : CodeMode::Three;
    return request;
}

ReportOptions StatisticsPanel::read_report_options() const {
    // The values are matched by position, so their order must follow the fields of ReportOptions.
    return ReportOptions{show_details_check->isChecked(), show_cold_check->isChecked(), show_table_check->isChecked(),
                         show_trend_check->isChecked()};
}

void StatisticsPanel::calculate_results() {
    const StatisticsRequest request = read_request();
    // One table for the whole run, even if a download publishes a newer one meanwhile.
    const DrawTablePtr table = session.table(request.kind);
    // The core gets a bare pointer; `table` keeps the draws alive during the call and then goes to
    // the session with the run.
    StatisticsOutcome outcome = run_statistics(table.get(), request);
    // Leaves before begin_statistics_run, so a run without data does not empty the result area.
    if (outcome.missing_data) {
        show_messages(dialogs, window(), outcome.messages);
        return;
    }
    session.begin_statistics_run();
    show_messages(dialogs, window(), outcome.messages);
    if (!outcome.run) {
        return;
    }
    // The run is moved out of `outcome`, so its contents must not be read from there afterwards.
    session.finish_statistics_run(std::make_shared<const StatisticsRun>(std::move(*outcome.run)), table,
                                  read_report_options());
}

void StatisticsPanel::show_recommendations() {
    const auto run = session.current_run();
    if (!run) {
        dialogs.warning(window(), QStringLiteral("警告"), QStringLiteral("请先进行统计！"));
        return;
    }
    // show() returns at once, so the dialog lives on the heap; a local one would be destroyed as
    // soon as it opened.
    auto* dialog = new RecommendationDialog(build_recommendation(*run), dialogs, window());
    dialog->show();
}

void StatisticsPanel::show_history() {
    if (session.loaded_history().empty()) {
        dialogs.info(window(), QStringLiteral("提示"), QStringLiteral("暂无历史记录"));
        return;
    }
    auto* viewer = new HistoryViewer(session.loaded_history(), dialogs, window());
    viewer->show();
}

}  // namespace dc
