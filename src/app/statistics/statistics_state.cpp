#include "app/statistics/statistics_state.h"

#include "common/background_task.h"
#include "common/clock.h"
#include "history/history_file.h"
#include "stats/indicators/indicator_report.h"
#include "stats/omission.h"

#include <cstdio>
#include <system_error>

namespace dc {

namespace {

// Background problems leave one line on standard output and the program goes on.
void print_line(const QString& text) {
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

RunViews count_run_views(const DrawTable& table, const StatisticsRun& run) {
    return {std::make_shared<const OmissionView>(compute_run_omission(table, run)),
            std::make_shared<const IndicatorReport>(compute_run_indicators(table, run))};
}

}  // namespace

StatisticsState::StatisticsState(QString history_file, QObject* parent)
    : QObject(parent), history_file(std::move(history_file)), source(count_run_views) {}

void StatisticsState::set_views_source(RunViewsSource counted_by) {
    source = counted_by ? std::move(counted_by) : count_run_views;
}

void StatisticsState::begin_run() {
    Q_EMIT run_started();
}

void StatisticsState::set_run(std::shared_ptr<const StatisticsRun> finished, DrawTablePtr computed_from) {
    run = std::move(finished);
    table = std::move(computed_from);
    Q_EMIT run_changed();
    save_to_history(*run);
    count_views();
}

void StatisticsState::count_views() {
    const std::uint64_t counted = ++generation;
    auto count = [source = source, run = run, table = table] { return source(*table, *run); };
    try {
        run_in_background(count, this, [this, counted](const RunViews& result) {
            --workers_out;
            // A newer run is being counted: this one's views are stale.
            if (counted == generation)
                show_views(result);
        });
        ++workers_out;
    } catch (const std::system_error&) {
        // No thread to spare: counted here, the window waiting for it.
        show_views(count());
    }
}

void StatisticsState::show_views(const RunViews& counted) {
    views = counted;
    Q_EMIT views_changed();
}

void StatisticsState::announce_report(const ReportOptions& options) {
    Q_EMIT report_ready(*run, format_statistics_output(*run, options, local_timestamp()), options);
}

void StatisticsState::load_history() {
    HistoryLoad load = load_history_file(history_file);
    history_records = std::move(load.records);
    if (load.error) {
        history_records.clear();
        print_line(QStringLiteral("加载历史记录失败: %1").arg(*load.error));
    }
}

void StatisticsState::save_to_history(const StatisticsRun& saved) const {
    // A failed save never stops the run; the line on standard output is all it leaves.
    if (const auto error = append_to_history_file(history_file, make_history_record(saved))) {
        print_line(QStringLiteral("保存历史记录失败: %1").arg(*error));
    }
}

}  // namespace dc
