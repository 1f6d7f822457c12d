#include "app/session.h"

#include "common/clock.h"
#include "common/data_folders.h"
#include "draws/draw_download.h"
#include "draws/import/draw_import.h"
#include "history/history_file.h"
#include "validation/chance_comparison.h"
#include "validation/validation_messages.h"
#include "validation/validation_run.h"

#include <QDir>
#include <algorithm>
#include <cstdio>

namespace dc {

namespace {

// Background problems leave one line on standard output and the program goes on.
void print_line(const QString& text) {
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

std::size_t index_of(Command command) {
    return static_cast<std::size_t>(command);
}

std::size_t index_of(LotteryKind kind) {
    return static_cast<std::size_t>(kind);
}

// P3 and P5 share their first three digits in most years, so each is checked beside the
// other; 3D has no partner.
std::optional<LotteryKind> compared_kind(LotteryKind kind) {
    switch (kind) {
    case LotteryKind::P3: return LotteryKind::P5;
    case LotteryKind::P5: return LotteryKind::P3;
    case LotteryKind::D3: break;
    }
    return std::nullopt;
}

// The kind's table when it has rows.
DrawTablePtr rows_of(const DrawSlots& slots, LotteryKind kind) {
    DrawTablePtr table = slots.get(kind);
    return table && !table->empty() ? table : nullptr;
}

QString import_started_status(LotteryKind kind) {
    return QStringLiteral("正在导入%1数据...").arg(kind_text(kind));
}

}  // namespace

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

Session::Session(AppSettings settings, QString data_dir, QObject* parent)
    : QObject(parent), app_settings(std::move(settings)), data_directory(std::move(data_dir)),
      history_file(QDir(data_directory).filePath(history_file_name())), status(QStringLiteral("请先更新数据")) {}

Session::~Session() = default;

void Session::update_enabling(std::initializer_list<Command> decided) {
    for (Command command : all_commands) {
        const bool enabled = command_enabled(command, facts);
        bool& before = announced[index_of(command)];
        if (enabled != before || std::find(decided.begin(), decided.end(), command) != decided.end()) {
            before = enabled;
            Q_EMIT command_enabling(command, enabled);
        }
    }
}

void Session::set_draw_server(const QString& base_url) {
    app_settings.draw_server_base_url = without_trailing_slash(base_url.trimmed());
}

void Session::select_kind(LotteryKind selected) {
    kind = selected;
    Q_EMIT kind_selected(kind);
    check_data_available();
}

void Session::check_data_available() {
    facts.kind_has_data = slots->has_data(kind);
    // The check decides both analysis buttons afresh, a back-test still running or not.
    facts.backtest = BacktestStep::None;
    update_enabling({Command::Statistics, Command::Backtest});
}

void Session::download_started(LotteryKind downloaded) {
    set_status(download_started_status(downloaded), StatusColour::Blue);
}

void Session::download_failed(LotteryKind downloaded) {
    set_status(download_failed_status(downloaded), StatusColour::Red);
}

void Session::download_published(LotteryKind downloaded, std::size_t rows) {
    table_published(downloaded, download_succeeded_status(downloaded, rows));
}

void Session::import_started(LotteryKind imported) {
    set_status(import_started_status(imported), StatusColour::Blue);
}

void Session::import_failed(LotteryKind imported) {
    set_status(import_failed_status(imported), StatusColour::Red);
}

void Session::import_published(LotteryKind imported, std::size_t rows) {
    table_published(imported, import_succeeded_status(imported, rows));
}

void Session::table_published(LotteryKind published, const QString& status_text) {
    Q_EMIT draw_table_published(published);
    set_status(status_text, StatusColour::Green);
    check_data_available();
    // After the steps the user waits for: what the check finds only changes the text of
    // "数据检查", never the status line or a box.
    check_draw_data(published);
    if (const auto partner = compared_kind(published); partner && rows_of(*slots, *partner)) {
        check_draw_data(*partner);
    }
}

const std::optional<DataCheck>& Session::data_check(LotteryKind checked) const {
    return data_checks[index_of(checked)];
}

void Session::check_draw_data(LotteryKind checked) {
    // Each table taken once: a worker may publish another meanwhile.
    const DrawTablePtr table = rows_of(*slots, checked);
    const auto partner = compared_kind(checked);
    const DrawTablePtr other = partner ? rows_of(*slots, *partner) : nullptr;
    std::optional<DataCheck>& check = data_checks[index_of(checked)];
    check.reset();
    if (table) {
        check = check_draw_table(*table, other.get());
    }
    Q_EMIT data_check_changed(checked);
}

void Session::set_status(const QString& text, StatusColour status_colour) {
    status = text;
    colour = status_colour;
    Q_EMIT status_changed(status, colour);
}

void Session::begin_statistics_run() {
    Q_EMIT statistics_run_started();
}

void Session::finish_statistics_run(std::shared_ptr<const StatisticsRun> run, DrawTablePtr table,
                                    const ReportOptions& options) {
    statistics_run = std::move(run);
    statistics_table = std::move(table);
    Q_EMIT statistics_run_changed();
    const StatisticsRun& current = *statistics_run;
    save_to_history(current);
    facts.statistics_run = true;
    update_enabling({Command::ExportResults, Command::Recommend});
    Q_EMIT statistics_report_ready(current, format_statistics_output(current, options, local_timestamp()), options);
}

void Session::begin_backtest() {
    set_status(validation_running_status(), StatusColour::Blue);
    // Off at once, so a second click cannot start a second back-test.
    facts.backtest = BacktestStep::Started;
    update_enabling({Command::Backtest});
}

void Session::finish_backtest(std::shared_ptr<const ValidationRun> run,
                              std::shared_ptr<const ChanceComparison> comparison, const QString& report_text) {
    // Current before any control changes, so an export never meets the old run beside
    // the new report.
    validation_run = std::move(run);
    chance_comparison = std::move(comparison);
    Q_EMIT validation_run_changed();
    Q_EMIT backtest_report_ready(validation_run, report_text);
}

void Session::backtest_report_in(const ValidationRun& run) {
    Q_EMIT backtest_report_shown();
    facts.backtest_shown = true;
    update_enabling({Command::ExportBacktest});
    set_status(validation_done_status(run.validation_periods), StatusColour::Green);
    facts.backtest = BacktestStep::Ended;
    update_enabling({Command::Backtest});
}

void Session::backtest_failed() {
    // In this order, so the box that follows opens over a red status and a usable button.
    set_status(validation_failed_status(), StatusColour::Red);
    facts.backtest = BacktestStep::Ended;
    update_enabling({Command::Backtest});
}

void Session::load_history() {
    HistoryLoad load = load_history_file(history_file);
    history_records = std::move(load.records);
    if (load.error) {
        history_records.clear();
        print_line(QStringLiteral("加载历史记录失败: %1").arg(*load.error));
    }
}

void Session::save_to_history(const StatisticsRun& run) const {
    // A failed save never stops the run; the line on standard output is all it leaves.
    if (const auto error = append_to_history_file(history_file, make_history_record(run))) {
        print_line(QStringLiteral("保存历史记录失败: %1").arg(*error));
    }
}

}  // namespace dc
