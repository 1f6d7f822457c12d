#pragma once

#include "draws/draw_table.h"
#include "history/history_record.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dc {

struct IndicatorReport;
struct OmissionView;

// What the tabs show of one run beyond its report, counted together off the GUI thread.
struct RunViews {
    std::shared_ptr<const OmissionView> omission;
    std::shared_ptr<const IndicatorReport> indicators;
};

// Counts a run's views; runs on a worker. Tests hold it back to see a run overtaken.
using RunViewsSource = std::function<RunViews(const DrawTable&, const StatisticsRun&)>;

// The current statistics run: the run itself and the table it was computed from, its
// report, the views the tabs read (counted once, on a worker, for the newest run only),
// and the history of runs as loaded at start. Tabs and exports read it; none keeps a copy.
class StatisticsState : public QObject {
    Q_OBJECT

public:
    explicit StatisticsState(QString history_file, QObject* parent = nullptr);

    // Absent until the first successful run, then replaced whole by each later one.
    const std::shared_ptr<const StatisticsRun>& current_run() const { return run; }
    const DrawTablePtr& current_run_table() const { return table; }
    // The current run's views, absent until they are counted.
    const RunViews& current_views() const { return views; }
    // Whether a worker is still counting the views of some run, the newest or an older one.
    bool counting() const { return workers_out > 0; }
    void set_views_source(RunViewsSource counted_by);

    // A run begins: the result area is emptied before its boxes open.
    void begin_run();
    // A run with results becomes current and goes into the history; its views are
    // counted from here.
    void set_run(std::shared_ptr<const StatisticsRun> finished, DrawTablePtr computed_from);
    // The current run's report, built with `options`, for the result area.
    void announce_report(const ReportOptions& options);

    const QString& history_file_path() const { return history_file; }
    // The history as loaded at start; later saves go to the file only.
    const std::vector<HistoryRecord>& loaded_history() const { return history_records; }
    void load_history();
    // Appends the run to the history file; a failure leaves a line on standard output.
    void save_to_history(const StatisticsRun& saved) const;

Q_SIGNALS:
    void run_started();
    void run_changed();
    void report_ready(const StatisticsRun& run, const QString& report, const ReportOptions& options);
    void views_changed();

private:
    void count_views();
    void show_views(const RunViews& counted);

    QString history_file;
    RunViewsSource source;
    std::shared_ptr<const StatisticsRun> run;
    DrawTablePtr table;
    RunViews views;
    // Counts the runs handed to workers; only the newest one's views are kept.
    std::uint64_t generation = 0;
    int workers_out = 0;
    std::vector<HistoryRecord> history_records;
};

}  // namespace dc
