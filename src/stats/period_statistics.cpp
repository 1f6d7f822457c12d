#include "stats/period_statistics.h"

#include "stats/digit_ranking.h"

#include <QStringList>
#include <algorithm>

namespace dc {
namespace {

constexpr int cold_code_count = 3;

PositionStats position_stats(std::span<const DrawRow> window, int position, int top_n) {
    CodeTally tally;
    std::int64_t total_count = 0;
    for (const DrawRow& row : window) {
        // A missing cell, or a text digit that is no whole number, is left out.
        const DigitCell& cell = row.digit(position);
        if (!cell.has_value())
            continue;
        tally.add(cell.value);
        ++total_count;
    }
    PositionStats stats;
    stats.total_count = total_count;
    stats.hot_codes = rank_hot_codes(tally, total_count, top_n);
    stats.cold_codes = rank_cold_codes(tally, total_count, cold_code_count);
    stats.all_stats = rank_all_digits(tally, total_count);
    for (const DigitStat& hot : stats.hot_codes)
        stats.hot_str += hot.code;
    return stats;
}

}  // namespace

std::optional<PeriodResult> calculate_for_period(const DrawTable* table, std::int64_t period,
                                                 LotteryKind data_type, int top_n) {
    if (table == nullptr || table->empty())
        return std::nullopt;
    PeriodResult result;
    result.period = period;
    result.actual_period = std::min<std::int64_t>(period, static_cast<std::int64_t>(table->row_count()));
    result.data_type = data_type;
    result.top_n = top_n;
    const auto window = table->first_rows(static_cast<std::size_t>(result.actual_period));
    QStringList hot_strings;
    const QStringList& positions = digit_positions(data_type);
    for (int p = 0; p < positions.size(); ++p) {
        PositionStats stats = position_stats(window, p, top_n);
        hot_strings.push_back(stats.hot_str);
        result.positions.emplace_back(positions[p], std::move(stats));
    }
    result.combination = hot_strings.join(u'/');
    return result;
}

}  // namespace dc
