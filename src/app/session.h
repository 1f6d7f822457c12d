#pragma once

#include "draws/draw_slots.h"
#include "draws/http_fetch.h"
#include "history/history_record.h"
#include "settings/app_settings.h"
#include "stats/statistics_run.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace dc {

struct ChanceComparison;
struct ValidationRun;

// The colours of the status line.
enum class StatusColour { Gray, Blue, Green, Red };

// Everything the window knows beyond its controls: the three draw-table slots, the kind
// chosen for analysis, the status line, the current statistics run, the current
// back-test and the history as loaded. Panels change it through its methods and learn
// of every change from its signals; none keeps a copy of its own.
class Session : public QObject {
    Q_OBJECT

public:
    Session(AppSettings settings, QString data_dir, QObject* parent = nullptr);
    ~Session() override;

    const AppSettings& settings() const { return app_settings; }
    const QString& data_dir() const { return data_directory; }
    const QString& history_file_path() const { return history_file; }

    // How long a download may wait; tests shorten it.
    const FetchLimits& fetch_limits() const { return download_limits; }
    void set_fetch_limits(const FetchLimits& limits) { download_limits = limits; }

    // Shared with download workers, which publish into them and may outlive the window.
    std::shared_ptr<DrawSlots> draw_slots() const { return slots; }
    DrawTablePtr table(LotteryKind kind) const { return slots->get(kind); }

    LotteryKind selected_kind() const { return kind; }
    void select_kind(LotteryKind selected);
    // The enabling rule: tells the panels whether the selected kind has data.
    void check_data_available();

    const QString& status_text() const { return status; }
    StatusColour status_colour() const { return colour; }
    void set_status(const QString& text, StatusColour status_colour);

    // Absent until the first successful run, then replaced whole by each later one.
    const std::shared_ptr<const StatisticsRun>& current_run() const { return statistics_run; }
    // The table the current run was computed from, for views that read the draws themselves.
    const DrawTablePtr& current_run_table() const { return statistics_table; }
    void set_current_run(std::shared_ptr<const StatisticsRun> run, DrawTablePtr table = nullptr);

    // Held by shared pointer so an export waiting in its file picker keeps the run it
    // named, even when a back-test finishing meanwhile makes another one current.
    const std::shared_ptr<const ValidationRun>& current_validation() const { return validation_run; }
    // The current back-test beside chance, computed with it off the GUI thread.
    const std::shared_ptr<const ChanceComparison>& current_comparison() const { return chance_comparison; }
    void set_current_validation(std::shared_ptr<const ValidationRun> run,
                                std::shared_ptr<const ChanceComparison> comparison = nullptr);

    // The history as loaded at start; later saves go to the file only.
    const std::vector<HistoryRecord>& loaded_history() const { return history_records; }
    void load_history();
    // Appends the run to the history file; a failure leaves a line on standard output.
    void save_to_history(const StatisticsRun& run) const;

Q_SIGNALS:
    void data_availability_checked(bool selected_kind_has_data);
    void status_changed(const QString& text, StatusColour colour);
    void statistics_run_changed();
    void validation_run_changed();

private:
    AppSettings app_settings;
    QString data_directory;
    QString history_file;
    FetchLimits download_limits;
    std::shared_ptr<DrawSlots> slots = std::make_shared<DrawSlots>();
    LotteryKind kind = LotteryKind::D3;
    QString status;
    StatusColour colour = StatusColour::Gray;
    std::shared_ptr<const StatisticsRun> statistics_run;
    DrawTablePtr statistics_table;
    std::shared_ptr<const ValidationRun> validation_run;
    std::shared_ptr<const ChanceComparison> chance_comparison;
    std::vector<HistoryRecord> history_records;
};

}  // namespace dc
