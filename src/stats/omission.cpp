/*
 * Follows, position by position, how many draws each digit has stayed away, and gathers the trend
 * rows and maxima for a range of the newest draws. The table is stored newest first but walked
 * oldest first, since each omission builds on the draw before it. The helpers that read a digit
 * and advance the counters hold the rules for a missing digit: it is -1, and every counter runs
 * on.
 */
#include "stats/omission.h"

#include "stats/statistics_run.h"

#include <algorithm>

namespace dc {

int drawn_digit(const DrawRow& row, int position) {
    const DigitCell& cell = row.digit(position);
    // The range is tested before the cast to int, so callers may use any result other than -1 as
    // an array index.
    return cell.has_value() && cell.value >= 0 && cell.value < digits_per_position ? static_cast<int>(cell.value) : -1;
}

QString TrendRow::drawn_text(int positions) const {
    QString text;
    for (int p = 0; p < positions; ++p)
        text += drawn[static_cast<std::size_t>(p)] < 0 ? QChar(u'-') : QChar(u'0' + drawn[static_cast<std::size_t>(p)]);
    return text;
}

void advance_omission(RunningOmission& running, int digit) {
    // A digit of -1 equals no d, so all ten counters grow by one.
    for (int d = 0; d < digits_per_position; ++d)
        running[d] = d == digit ? 0 : running[d] + 1;
}

OmissionView compute_omission(const DrawTable& table, std::size_t range_rows) {
    const int positions = position_count(table.kind());
    const std::vector<DrawRow>& rows = table.rows();  // newest first
    const std::size_t total = rows.size();
    const std::size_t range = std::min(range_rows, total);
    // With 500 draws and a range of 100 this is 400: the draw t = 400 fills trend[0], and t = 499,
    // the newest, fills trend[99].
    const std::size_t range_start = total - range;  // in oldest-first numbering

    OmissionView view;
    view.kind = table.kind();
    view.positions.resize(static_cast<std::size_t>(positions));
    view.trend.resize(range);
    // Turns the order round: for a range of 3, trend[0] takes rows[2] and trend[2] takes rows[0].
    for (std::size_t i = 0; i < range; ++i)
        view.trend[i].issue = rows[range - 1 - i].issue();

    for (int p = 0; p < positions; ++p) {
        PositionOmission& stats = view.positions[static_cast<std::size_t>(p)];
        RunningOmission running{};
        for (std::size_t t = 0; t < total; ++t) {
            const int digit = drawn_digit(rows[total - 1 - t], p);
            advance_omission(running, digit);
            for (int d = 0; d < digits_per_position; ++d)
                stats.history_max[d] = std::max(stats.history_max[d], running[d]);
            // Draws before the range still have to pass the steps above, or the running values and
            // the history maximum would start too late.
            if (t < range_start)
                continue;
            TrendRow& row = view.trend[t - range_start];
            row.drawn[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(digit);
            for (int d = 0; d < digits_per_position; ++d) {
                row.omission[static_cast<std::size_t>(p)][d] = static_cast<std::int32_t>(running[d]);
                stats.range_max[d] = std::max(stats.range_max[d], running[d]);
            }
            // A missing digit is -1 and must not be used as an index.
            if (digit >= 0)
                ++stats.appearances[digit];
        }
        // After the last step the counters stand at the newest draw.
        stats.current = running;
    }
    return view;
}

std::size_t omission_range(const StatisticsRun& run) {
    // A run without results gives a range of 0: the trend is then empty, while current and history
    // values still cover the whole table.
    return run.period_results.empty() ? 0 : static_cast<std::size_t>(run.period_results.smallest().actual_period);
}

OmissionView compute_run_omission(const DrawTable& table, const StatisticsRun& run) {
    return compute_omission(table, omission_range(run));
}

}  // namespace dc
