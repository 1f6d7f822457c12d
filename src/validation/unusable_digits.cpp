/*
 * Throws a CompassError when a digit the validation would read cannot be used. check_digits_usable
 * first scans for a bad cell and, only if there is one, walks the examined draws in row order, so
 * fail names the first problem on that path. A missing digit counts only in the examined draw
 * itself; in the windows behind it only values that are not whole do.
 */
#include "validation/unusable_digits.h"

#include <algorithm>
#include <vector>

#include "common/compass_error.h"
#include "validation/validation_constants.h"

namespace dc {
namespace {

[[noreturn]] void fail(const DrawRow& row, LotteryKind kind, int position) {
    const QString name = digit_positions(kind).at(position);
    const DigitCell& cell = row.digit(position);
    if (cell.state == DigitCell::State::Missing)
        throw CompassError(QStringLiteral("第%1期%2的开奖号码缺失").arg(row.issue()).arg(name));
    const QString text = row.field(first_digit_column + position).toString();
    throw CompassError(QStringLiteral("第%1期%2的开奖号码“%3”不是可用的整数").arg(row.issue()).arg(name, text));
}

bool any_unusable(const DrawTable& table, int positions, std::size_t end_row) {
    for (std::size_t r = 0; r < end_row; ++r)
        for (int p = 0; p < positions; ++p)
            if (!table.row(r).digit(p).has_value())
                return true;
    return false;
}

// For each position, the first row at or after r whose value is not a whole number
// (missing values do not count), or end_row when there is none.
std::vector<std::vector<std::size_t>> next_not_whole(const DrawTable& table, int positions, std::size_t end_row) {
    // The extra last entry lets the backward pass read r + 1 on the final row. With end_row 8 and
    // bad rows 2 and 5, entries 0-2 hold 2, entries 3-5 hold 5 and entries 6-8 hold 8.
    std::vector<std::vector<std::size_t>> next(positions, std::vector<std::size_t>(end_row + 1, end_row));
    for (int p = 0; p < positions; ++p)
        for (std::size_t r = end_row; r-- > 0;)
            next[p][r] = table.row(r).digit(p).state == DigitCell::State::NotWhole ? r : next[p][r + 1];
    return next;
}

}  // namespace

void check_digits_usable(const DrawTable& table, LotteryKind kind, std::size_t examined) {
    const std::size_t rows = table.row_count();
    const int positions = position_count(kind);
    examined = std::min(examined, rows);
    // Rows read at all: the examined draws and the windows behind them.
    const std::size_t end_row = std::min(rows, examined + static_cast<std::size_t>(analysis_periods.back()));
    if (!any_unusable(table, positions, end_row))
        return;

    const auto next = next_not_whole(table, positions, end_row);
    for (std::size_t i = 0; i < examined; ++i) {
        for (int p = 0; p < positions; ++p)
            if (!table.row(i).digit(p).has_value())
                fail(table.row(i), kind, p);
        // With too few earlier draws the windows are not checked, though the draw's own digits
        // already were.
        if (rows - 1 - i < static_cast<std::size_t>(minimum_window))
            continue;
        for (int period : analysis_periods) {
            // The window of draw i runs from row i + 1 to i + period, cut at the last row: draw 0
            // with period 30 covers rows 1 to 30. This end stays below end_row, so the "none"
            // value of next never passes for a bad row.
            const std::size_t last = std::min(i + period, rows - 1);
            for (int p = 0; p < positions; ++p)
                if (next[p][i + 1] <= last)
                    fail(table.row(next[p][i + 1]), kind, p);
        }
    }
}

}  // namespace dc
