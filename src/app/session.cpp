/*
 * Carries out the steps of the session's commands: each step hands new data to the part that owns
 * it, sets the status line, writes into `facts`, or does several of these in a fixed order. After
 * a change of `facts`, update_enabling runs command_enabled over the commands and signals what
 * differs from `announced`. is_enabled reads the same `facts` directly, so a fact changed without
 * a following update_enabling would leave listeners behind the rule. A back-test is spread over
 * several calls: begin_backtest, then finish_backtest and backtest_report_in, or backtest_failed.
 */
#include "app/session.h"

#include "app/backtest/backtest_state.h"
#include "app/data/draw_data.h"
#include "app/statistics/statistics_state.h"
#include "app/tracking/tracking_state.h"
#include "common/data_folders.h"
#include "validation/validation_messages.h"
#include "validation/validation_run.h"

#include <QDir>
#include <algorithm>

namespace dc {

namespace {

std::size_t index_of(Command command) {
    return static_cast<std::size_t>(command);
}

}  // namespace

// Only Backtest leaves the first switch; the other commands depend on one fact each. For Backtest
// the last step outranks the data: Started gives false even with data, Ended gives true even
// without, and None falls through to kind_has_data.
bool command_enabled(Command command, const EnablingFacts& facts) {
    switch (command) {
    case Command::Statistics: return facts.kind_has_data;
    case Command::ExportResults:
    case Command::Recommend: return facts.statistics_run;
    case Command::ExportBacktest: return facts.backtest_shown;
    case Command::Backtest: break;
    }
    switch (facts.backtest) {
    case BacktestStep::Started: return false;
    case BacktestStep::Ended: return true;
    case BacktestStep::None: break;
    }
    return facts.kind_has_data;
}

// Members are initialised in the order the header declares them, and this relies on it:
// data_directory must be filled before the two file paths are built from it, and draw_data must
// exist before TrackingState takes a reference to it. The first status is set without a signal, so
// a view has to read status_text() once for itself.
Session::Session(AppSettings settings, QString data_dir, QObject* parent)
    : QObject(parent), app_settings(std::move(settings)), data_directory(std::move(data_dir)),
      draw_data(new DrawData(this)),
      statistics_state(new StatisticsState(QDir(data_directory).filePath(history_file_name()), this)),
      backtest_state(new BacktestState(this)),
      tracking_state(new TrackingState(*draw_data, QDir(data_directory).filePath(tracking_file_name()), this)),
      status(QStringLiteral("请先更新数据")) {}

Session::~Session() = default;

void Session::update_enabling(std::initializer_list<Command> decided) {
    for (Command command : all_commands) {
        const bool enabled = command_enabled(command, facts);
        // A reference into `announced`, so the assignment below is what the next call compares
        // with. The entries start as false: the first call signals only commands that are now
        // enabled or listed in `decided`.
        bool& before = announced[index_of(command)];
        if (enabled != before || std::find(decided.begin(), decided.end(), command) != decided.end()) {
            // Stored before the signal goes out, so a slot that leads back into update_enabling
            // does not find the same change again.
            before = enabled;
            Q_EMIT command_enabling(command, enabled);
        }
    }
}

void Session::set_draw_server(const QString& base_url) {
    // Trimming comes first: in an address typed with a slash and then a space, the slash is last
    // only once the space is gone.
    app_settings.draw_server_base_url = without_trailing_slash(base_url.trimmed());
}

void Session::select_kind(LotteryKind selected) {
    draw_data->select_kind(selected);
    check_data_available();
}

void Session::check_data_available() {
    facts.kind_has_data = draw_data->has_data(draw_data->selected_kind());
    // The check decides both analysis buttons afresh, a back-test still running or not.
    facts.backtest = BacktestStep::None;
    update_enabling({Command::Statistics, Command::Backtest});
}

void Session::loading_started(LotteryKind kind, TableSource source) {
    set_status(loading_started_status(source, kind), StatusColour::Blue);
}

void Session::loading_failed(LotteryKind kind, TableSource source) {
    set_status(loading_failed_status(source, kind), StatusColour::Red);
}

// `kind` may differ from the selected kind. The table goes into the slot of its own kind, while
// the check that follows asks about the selected one, so the buttons answer for what the user has
// picked.
void Session::table_arrived(LotteryKind kind, DrawTablePtr table, TableSource source) {
    // Counted before the move below empties `table`; a null table counts as 0 rows.
    const std::size_t rows = table ? table->row_count() : 0;
    draw_data->publish(kind, std::move(table));
    set_status(loading_succeeded_status(source, kind, rows), StatusColour::Green);
    check_data_available();
    // After the steps the user waits for: what the check finds only changes the text of
    // "数据检查", never the status line or a box.
    draw_data->check_with_partner(kind);
}

void Session::set_status(const QString& text, StatusColour status_colour) {
    // Both fields are set before the signal, so a slot that reads status_text() or status_colour()
    // meets the new values.
    status = text;
    colour = status_colour;
    Q_EMIT status_changed(status, colour);
}

void Session::begin_statistics_run() {
    statistics_state->begin_run();
}

void Session::finish_statistics_run(std::shared_ptr<const StatisticsRun> run, DrawTablePtr table,
                                    const ReportOptions& options) {
    // The run becomes current before its commands turn on, so a slot reacting to the button finds
    // it in place.
    statistics_state->set_run(std::move(run), std::move(table));
    // Nothing sets this back to false: picking another kind or starting a new run leaves export
    // and recommendation enabled.
    facts.statistics_run = true;
    update_enabling({Command::ExportResults, Command::Recommend});
    statistics_state->announce_report(options);
}

void Session::begin_backtest() {
    set_status(validation_running_status(), StatusColour::Blue);
    // Off at once, so a second click cannot start a second back-test.
    facts.backtest = BacktestStep::Started;
    update_enabling({Command::Backtest});
}

void Session::finish_backtest(std::shared_ptr<const ValidationRun> run,
                              std::shared_ptr<const ChanceComparison> comparison,
                              std::shared_ptr<const BacktestMoney> money) {
    // Current before any control changes, so an export never meets the old run beside
    // the new report.
    backtest_state->set_run(std::move(run), std::move(comparison), std::move(money));
}

void Session::backtest_report_in(const ValidationRun& run) {
    facts.backtest_shown = true;
    update_enabling({Command::ExportBacktest});
    set_status(validation_done_status(run.validation_periods), StatusColour::Green);
    facts.backtest = BacktestStep::Ended;
    update_enabling({Command::Backtest});
}

void Session::backtest_failed() {
    // In this order, so the box that follows opens over a red status and a usable button.
    set_status(validation_failed_status(), StatusColour::Red);
    // backtest_shown keeps its value, so a report shown earlier can still be exported after a
    // failed run.
    facts.backtest = BacktestStep::Ended;
    update_enabling({Command::Backtest});
}

}  // namespace dc
