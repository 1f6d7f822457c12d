/*
 * Builds the statistics of one period. It takes the first rows of the table, tallies each
 * position's cells over them, ranks the tally into hot, cold and full lists, and joins the
 * positions' hot strings into one combination.
 */
#include "stats/period_statistics.h"

#include "stats/digit_ranking.h"

#include <QStringList>
#include <algorithm>

namespace dc {
namespace {

constexpr int cold_code_count = 3;

PositionStats position_stats(std::span<const DrawRow> window, int position, CodeMode code_mode) {
    CodeTally tally;
    std::int64_t total_count = 0;
    for (const DrawRow& row : window) {
        // A missing cell, or a text digit that is no whole number, is left out.
        const DigitCell& cell = row.digit(position);
        if (!cell.has_value())
            continue;
        // The tally and the total grow together, so frequencies are shares of the values counted,
        // not of the rows: 20 draws with 2 missing cells divide by 18.
        tally.add(cell.value);
        ++total_count;
    }
    PositionStats stats;
    stats.total_count = total_count;
    stats.hot_codes = rank_hot_codes(tally, total_count, code_count(code_mode));
    stats.cold_codes = rank_cold_codes(tally, total_count, cold_code_count);
    stats.all_stats = rank_all_digits(tally, total_count);
    for (const DigitStat& hot : stats.hot_codes)
        stats.hot_str += hot.code;
    return stats;
}

}  // namespace

std::optional<PeriodResult> calculate_for_period(const DrawTable* table, std::int64_t period, LotteryKind kind,
                                                 CodeMode code_mode) {
    if (table == nullptr || table->empty())
        return std::nullopt;
    PeriodResult result;
    result.period = period;
    // The requested period is kept beside the clamped one: asking for 1000 from a table of 240
    // rows stores 1000 and 240.
    result.actual_period = std::min<std::int64_t>(period, static_cast<std::int64_t>(table->row_count()));
    result.kind = kind;
    result.code_mode = code_mode;
    const auto window = table->first_rows(static_cast<std::size_t>(result.actual_period));
    QStringList hot_strings;
    for (int p = 0; p < position_count(kind); ++p) {
        PositionStats stats = position_stats(window, p, code_mode);
        // A position without values still adds its empty string, so the combination keeps one slot
        // per position, as in 370//846.
        hot_strings.push_back(stats.hot_str);
        result.positions.push_back(std::move(stats));
    }
    result.combination = hot_strings.join(u'/');
    return result;
}

}  // namespace dc
