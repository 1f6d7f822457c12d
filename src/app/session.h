#pragma once

#include "draws/draw_table.h"
#include "draws/http_fetch.h"
#include "draws/table_source.h"
#include "settings/app_settings.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

namespace dc {

class BacktestState;
class DrawData;
class StatisticsState;
class TrackingState;
struct BacktestMoney;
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

// What the window knows beyond its controls, composed of the state of each feature: the
// draws (DrawData), the current statistics run (StatisticsState), the current
// back-test (BacktestState) and the tracked tickets and rules (TrackingState), with the status line and the enabling
// rule over them. Its methods are the steps of each command in their order; panels and views follow the signals of the
// session and of its parts, none keeps a copy of its own, and no command writes into another panel's widgets.
class Session : public QObject {
    Q_OBJECT

public:
    Session(AppSettings settings, QString data_dir, QObject* parent = nullptr);
    ~Session() override;

    DrawData& draws() const { return *draw_data; }
    StatisticsState& statistics() const { return *statistics_state; }
    BacktestState& backtest() const { return *backtest_state; }
    TrackingState& tracking() const { return *tracking_state; }

    const AppSettings& settings() const { return app_settings; }
    // A draw server address saved in "设置": the next download goes there. Downloads
    // already running keep the address they started with.
    void set_draw_server(const QString& base_url);
    const QString& data_dir() const { return data_directory; }

    // How long a download may wait; tests shorten it.
    const FetchLimits& fetch_limits() const { return download_limits; }
    void set_fetch_limits(const FetchLimits& limits) { download_limits = limits; }

    // A kind picked in "数据类型:", even the one already picked: announced, then checked.
    void select_kind(LotteryKind selected);
    // The data check: does the selected kind's slot hold a table with rows? "开始统计"
    // and "开始历史验证" follow the answer.
    void check_data_available();

    // A table on its way from the server, a picked file or the kept file: the blue status
    // at the start, then either the red status, or the table's arrival: its announcement,
    // the green status, the enabling rule and the data checks, in this order. A failure
    // leaves the slot alone.
    void loading_started(LotteryKind kind, TableSource source);
    void loading_failed(LotteryKind kind, TableSource source);
    void table_arrived(LotteryKind kind, DrawTablePtr table, TableSource source);

    const QString& status_text() const { return status; }
    StatusColour status_colour() const { return colour; }
    void set_status(const QString& text, StatusColour status_colour);

    bool is_enabled(Command command) const { return command_enabled(command, facts); }

    // A statistics run begins: the result area is emptied before its boxes open.
    void begin_statistics_run();
    // A run with results: it becomes current, goes into the history, enables its
    // commands, and its report (built with `options`) is announced for the result area.
    void finish_statistics_run(std::shared_ptr<const StatisticsRun> run, DrawTablePtr table,
                               const ReportOptions& options);

    // The back-test's steps: its start (blue status, button off), its run made current,
    // then (once its report is in the result area) the run's last steps; or its failure
    // (red status, button back on).
    void begin_backtest();
    void finish_backtest(std::shared_ptr<const ValidationRun> run, std::shared_ptr<const ChanceComparison> comparison,
                         std::shared_ptr<const BacktestMoney> money = nullptr);
    void backtest_report_in(const ValidationRun& run);
    void backtest_failed();

Q_SIGNALS:
    void status_changed(const QString& text, StatusColour colour);
    // A command's button turns on or off; also sent, unchanged, to the commands an event
    // decides again (a run finishing re-enables its export even while one is written).
    void command_enabling(Command command, bool enabled);

private:
    // Runs the enabling rule: announces every command whose state changed, and those in
    // `decided` even when it did not.
    void update_enabling(std::initializer_list<Command> decided = {});

    AppSettings app_settings;
    QString data_directory;
    FetchLimits download_limits;
    DrawData* draw_data = nullptr;
    StatisticsState* statistics_state = nullptr;
    BacktestState* backtest_state = nullptr;
    TrackingState* tracking_state = nullptr;
    QString status;
    StatusColour colour = StatusColour::Gray;
    EnablingFacts facts;
    std::array<bool, all_commands.size()> announced{};
};

}  // namespace dc
