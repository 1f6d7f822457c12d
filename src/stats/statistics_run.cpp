#include "stats/statistics_run.h"

#include "common/clock.h"
#include "common/whole_number.h"
#include "stats/period_statistics.h"

namespace dc {
namespace {

// The custom period, or nothing after showing why the entry was refused.
std::optional<std::int64_t> read_custom_period(const QString& text, UserMessages& messages) {
    const WholeNumber number = parse_whole_number(text);
    // A number too large for 64 bits is refused like any other invalid entry; one below
    // the range is a whole number that is not above 0.
    const bool below_range = number.status == WholeNumber::Status::OutOfRange && number.value < 0;
    if (!number.is_valid() && !below_range) {
        messages.push_back(error_message(QStringLiteral("错误"), QStringLiteral("请输入有效的期数！")));
        return std::nullopt;
    }
    if (number.value <= 0) {
        messages.push_back(warning_message(QStringLiteral("警告"), QStringLiteral("自定义期数必须大于0！")));
        return std::nullopt;
    }
    return number.value;
}

}  // namespace

StatisticsOutcome run_statistics(const DrawTable* table, const StatisticsRequest& request, const Clock& clock) {
    StatisticsOutcome outcome;
    if (table == nullptr || table->empty()) {
        outcome.missing_data = true;
        outcome.messages.push_back(
            error_message(QStringLiteral("错误"), QStringLiteral("请先更新%1数据！").arg(kind_text(request.kind))));
        return outcome;
    }
    PeriodResults results;
    for (std::size_t i = 0; i < standard_periods.size(); ++i)
        if (request.ticked_periods[i])
            results.insert_or_replace(
                *calculate_for_period(table, standard_periods[i], request.kind, request.code_mode));
    if (request.custom_period) {
        if (auto period = read_custom_period(request.custom_period_text, outcome.messages))
            results.insert_or_replace(*calculate_for_period(table, *period, request.kind, request.code_mode));
    }
    if (results.empty()) {
        outcome.messages.push_back(warning_message(QStringLiteral("警告"), QStringLiteral("请至少选择一种统计期数！")));
        return outcome;
    }
    outcome.run = StatisticsRun{request.kind, std::move(results), local_timestamp(clock)};
    return outcome;
}

}  // namespace dc
