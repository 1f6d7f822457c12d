/*
 * Turns one position's statistics into the bars, title and tooltip text of its chart. chart_bars
 * keeps the order of `all_stats` and asks bar_colour about each digit, which looks through the hot
 * codes first and then the front of the cold ones.
 */
#include "app/views/chart_bars.h"

#include "common/decimal_format.h"

#include <algorithm>

namespace dc {

namespace {

// Only this many cold codes are coloured, whatever the list holds.
constexpr std::size_t coloured_cold_codes = 3;

bool has_code(std::vector<DigitStat>::const_iterator first, std::vector<DigitStat>::const_iterator last,
              const QString& code) {
    return std::any_of(first, last, [&](const DigitStat& s) { return s.code == code; });
}

}  // namespace

BarColour bar_colour(const PositionStats& stats, const QString& code) {
    // Hot codes may repeat their first entry as filler; a membership test ignores that.
    if (has_code(stats.hot_codes.begin(), stats.hot_codes.end(), code))
        return BarColour::Red;
    // The minimum keeps the end inside a short list: two cold codes give begin + 2, seven give
    // begin + 3, and the last four of those stay gray unless they are hot.
    const auto cold_end =
        stats.cold_codes.begin() + static_cast<std::ptrdiff_t>(std::min(stats.cold_codes.size(), coloured_cold_codes));
    if (has_code(stats.cold_codes.begin(), cold_end, code))
        return BarColour::Blue;
    return BarColour::Gray;
}

std::vector<ChartBar> chart_bars(const PositionStats& stats) {
    std::vector<ChartBar> bars;
    bars.reserve(stats.all_stats.size());
    for (const DigitStat& digit : stats.all_stats)
        bars.push_back({digit.code, digit.count, digit.frequency, bar_colour(stats, digit.code)});
    return bars;
}

QString chart_title(const QString& position, std::int64_t period) {
    return QStringLiteral("%1统计（%2期）").arg(position).arg(period);
}

QString bar_tooltip(const ChartBar& bar) {
    // The `%` after `%3` has no number behind it, so it stays as a percent sign.
    return QStringLiteral("号码：%1\n出现次数：%2\n频率：%3%")
        .arg(bar.code)
        .arg(bar.count)
        .arg(format_fixed(bar.frequency, 1));
}

}  // namespace dc
