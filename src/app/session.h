#pragma once

#include "draws/check/data_check.h"
#include "draws/draw_slots.h"
#include "draws/http_fetch.h"
#include "history/history_record.h"
#include "settings/app_settings.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace dc {

struct ChanceComparison;
struct ValidationRun;

// The colours of the status line.
enum class StatusColour { Gray, Blue, Green, Red };

// The commands whose buttons come and go with the session's state: "开始统计", "导出结果",
// "号码推荐", "开始历史验证" and "导出验证结果".
enum class Command { Statistics, ExportResults, Recommend, Backtest, ExportBacktest };
inline constexpr std::array all_commands{Command::Statistics, Command::ExportResults, Command::Recommend,
                                         Command::Backtest, Command::ExportBacktest};

// What last happened to "开始历史验证" since the data check answered: nothing, a
// back-test started (the button is off until it ends), or one ended (on, data or not).
enum class BacktestStep { None, Started, Ended };

// What the enabling rule reads.
struct EnablingFacts {
    // The data check's last answer. It is asked when a kind is picked and when a download
    // is done, not whenever a slot changes: a table published by other means waits for
    // the next check.
    bool kind_has_data = false;
    bool statistics_run = false;
    // A back-test's report has gone in whole; until then its export stays off.
    bool backtest_shown = false;
    BacktestStep backtest = BacktestStep::None;
};

// The enabling rule: whether `command`'s button is enabled with these facts.
bool command_enabled(Command command, const EnablingFacts& facts);

// Everything the window knows beyond its controls: the three draw-table slots with the
// data check of each, the kind chosen for analysis, the status line, the current
// statistics run, the current back-test and the history as loaded. Panels and views change it through its methods
// and learn of every change from its signals; none keeps a copy of its own, and no
// command writes into another panel's widgets.
class Session : public QObject {
    Q_OBJECT

public:
    Session(AppSettings settings, QString data_dir, QObject* parent = nullptr);
    ~Session() override;

    const AppSettings& settings() const { return app_settings; }
    // A draw server address saved in "设置": the next download goes there. Downloads
    // already running keep the address they started with.
    void set_draw_server(const QString& base_url);
    const QString& data_dir() const { return data_directory; }
    const QString& history_file_path() const { return history_file; }

    // How long a download may wait; tests shorten it.
    const FetchLimits& fetch_limits() const { return download_limits; }
    void set_fetch_limits(const FetchLimits& limits) { download_limits = limits; }

    // Shared with download workers, which publish into them and may outlive the window.
    std::shared_ptr<DrawSlots> draw_slots() const { return slots; }
    DrawTablePtr table(LotteryKind kind) const { return slots->get(kind); }

    LotteryKind selected_kind() const { return kind; }
    // A kind picked in "数据类型:", even the one already picked: announced, then checked.
    void select_kind(LotteryKind selected);
    // The data check: does the selected kind's slot hold a table with rows? "开始统计"
    // and "开始历史验证" follow the answer.
    void check_data_available();

    // The downloads: the blue status at the start, then either the red status, or (the
    // worker has published the table by then) the announcement of the new table, the
    // green status and the data check, in this order.
    void download_started(LotteryKind kind);
    void download_failed(LotteryKind kind);
    void download_published(LotteryKind kind, std::size_t rows);

    // The imports: the same steps as a download, with their own texts. The worker has
    // published the table before import_published; a failed import leaves the slot alone.
    void import_started(LotteryKind kind);
    void import_failed(LotteryKind kind);
    void import_published(LotteryKind kind, std::size_t rows);

    // The data check of the kind's table as it was last checked; absent while the slot
    // has no table with rows. A published table is checked right after its announcement,
    // and so is the other of P3 and P5, whose comparison with it changed.
    const std::optional<DataCheck>& data_check(LotteryKind kind) const;
    // Checks the table now in the kind's slot, beside the other of P3 and P5 when that
    // has data, and announces the result.
    void check_draw_data(LotteryKind kind);

    const QString& status_text() const { return status; }
    StatusColour status_colour() const { return colour; }
    void set_status(const QString& text, StatusColour status_colour);

    bool is_enabled(Command command) const { return command_enabled(command, facts); }

    // Absent until the first successful run, then replaced whole by each later one.
    const std::shared_ptr<const StatisticsRun>& current_run() const { return statistics_run; }
    // The table the current run was computed from, for views that read the draws themselves.
    const DrawTablePtr& current_run_table() const { return statistics_table; }
    // A statistics run begins: the result area is emptied before its boxes open.
    void begin_statistics_run();
    // A run with results: it becomes current, goes into the history, enables its
    // commands, and its report (built here with `options`) is announced for the result area.
    void finish_statistics_run(std::shared_ptr<const StatisticsRun> run, DrawTablePtr table,
                               const ReportOptions& options);

    // Held by shared pointer so an export waiting in its file picker keeps the run it
    // named, even when a back-test finishing meanwhile makes another one current.
    const std::shared_ptr<const ValidationRun>& current_validation() const { return validation_run; }
    // The current back-test beside chance, computed with it off the GUI thread.
    const std::shared_ptr<const ChanceComparison>& current_comparison() const { return chance_comparison; }
    // The back-test's steps: its start (blue status, button off), its run made current
    // with its report announced for the result area, then (once the report is in) the
    // run's last steps; or its failure (red status, button back on).
    void begin_backtest();
    void finish_backtest(std::shared_ptr<const ValidationRun> run, std::shared_ptr<const ChanceComparison> comparison,
                         const QString& report_text);
    void backtest_report_in(const ValidationRun& run);
    void backtest_failed();

    // The history as loaded at start; later saves go to the file only.
    const std::vector<HistoryRecord>& loaded_history() const { return history_records; }
    void load_history();
    // Appends the run to the history file; a failure leaves a line on standard output.
    void save_to_history(const StatisticsRun& run) const;

Q_SIGNALS:
    void kind_selected(LotteryKind kind);
    void draw_table_published(LotteryKind kind);
    void data_check_changed(LotteryKind kind);
    void status_changed(const QString& text, StatusColour colour);
    // A command's button turns on or off; also sent, unchanged, to the commands an event
    // decides again (a run finishing re-enables its export even while one is written).
    void command_enabling(Command command, bool enabled);
    void statistics_run_started();
    void statistics_run_changed();
    void statistics_report_ready(const StatisticsRun& run, const QString& report, const ReportOptions& options);
    void validation_run_changed();
    // The report of a back-test that just became current, to go into the result area;
    // whoever puts it in calls backtest_report_in with `run` once it is all there.
    void backtest_report_ready(std::shared_ptr<const ValidationRun> run, const QString& report);
    void backtest_report_shown();

private:
    // Runs the enabling rule: announces every command whose state changed, and those in
    // `decided` even when it did not.
    void update_enabling(std::initializer_list<Command> decided = {});
    // The steps after a worker published a table: its announcement, the green status
    // `status_text`, the enabling rule, then the data checks.
    void table_published(LotteryKind kind, const QString& status_text);

    AppSettings app_settings;
    QString data_directory;
    QString history_file;
    FetchLimits download_limits;
    std::shared_ptr<DrawSlots> slots = std::make_shared<DrawSlots>();
    std::array<std::optional<DataCheck>, all_lottery_kinds.size()> data_checks;
    LotteryKind kind = LotteryKind::D3;
    QString status;
    StatusColour colour = StatusColour::Gray;
    EnablingFacts facts;
    std::array<bool, all_commands.size()> announced{};
    std::shared_ptr<const StatisticsRun> statistics_run;
    DrawTablePtr statistics_table;
    std::shared_ptr<const ValidationRun> validation_run;
    std::shared_ptr<const ChanceComparison> chance_comparison;
    std::vector<HistoryRecord> history_records;
};

}  // namespace dc
