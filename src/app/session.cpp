#include "app/session.h"

#include "history/history_file.h"
#include "validation/chance_comparison.h"
#include "validation/validation_run.h"

#include <QDir>
#include <cstdio>

namespace dc {

namespace {

// Background problems leave one line on standard output and the program goes on.
void print_line(const QString& text) {
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

}  // namespace

Session::Session(AppSettings settings, QString data_dir, QObject* parent)
    : QObject(parent), app_settings(std::move(settings)), data_directory(std::move(data_dir)),
      history_file(QDir(data_directory).filePath(QStringLiteral("statistics_history.json"))) {}

Session::~Session() = default;

void Session::select_kind(LotteryKind selected) {
    kind = selected;
}

void Session::check_data_available() {
    Q_EMIT data_availability_checked(slots->has_data(kind));
}

void Session::set_status(const QString& text, StatusColour status_colour) {
    status = text;
    colour = status_colour;
    Q_EMIT status_changed(status, colour);
}

void Session::set_current_run(std::shared_ptr<const StatisticsRun> run, DrawTablePtr table) {
    statistics_run = std::move(run);
    statistics_table = std::move(table);
    Q_EMIT statistics_run_changed();
}

void Session::set_current_validation(std::shared_ptr<const ValidationRun> run,
                                     std::shared_ptr<const ChanceComparison> comparison) {
    validation_run = std::move(run);
    chance_comparison = std::move(comparison);
    Q_EMIT validation_run_changed();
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
