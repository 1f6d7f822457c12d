#pragma once

#include "draws/draw_table.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace dc {

struct StatisticsRun;

inline constexpr int digits_per_position = 10;

// How long each digit has stayed away from one position (遗漏): over the range of a run
// and over the whole table.
struct PositionOmission {
    std::array<std::int64_t, digits_per_position> appearances{};  // draws of the range in which it fell
    std::array<std::int64_t, digits_per_position> current{};      // omission at the newest draw
    std::array<std::int64_t, digits_per_position> range_max{};    // largest omission over the range's draws
    std::array<std::int64_t, digits_per_position> history_max{};  // largest omission over the whole table
};

// One draw of the trend chart (走势图): the digit that fell at each position, or -1 when
// none did (a missing value, or one outside 0-9), and every digit's running omission.
struct TrendRow {
    std::int64_t issue = 0;
    std::array<std::int8_t, max_positions> drawn{};
    std::array<std::array<std::int32_t, digits_per_position>, max_positions> omission{};

    // "370", with "-" where no digit fell.
    QString drawn_text(int positions) const;
};

struct OmissionView {
    LotteryKind kind = LotteryKind::D3;
    std::vector<PositionOmission> positions;  // in the kind's position order
    std::vector<TrendRow> trend;              // the range's draws, oldest first
    std::size_t range_rows() const { return trend.size(); }
};

// The digit that fell at `position` of `row` as every view of the draws reads it: 0-9, or
// -1 for a missing value or one outside 0-9.
int drawn_digit(const DrawRow& row, int position);

// The running omissions of one position, digit by digit.
using RunningOmission = std::array<std::int64_t, digits_per_position>;
// One draw's step of them: 0 for the digit that fell (-1: none did), one more for the rest.
void advance_omission(RunningOmission& running, int digit);

// Omission of digit d at position p in draw t (oldest draw t = 0): 0 when d fell there,
// otherwise one more than in draw t - 1, and 0 before the first draw. It runs over the
// whole table, so a range that starts late still shows the real running values. The
// range is the newest `range_rows` draws (all of them when the table is shorter). One
// pass over the table per position.
OmissionView compute_omission(const DrawTable& table, std::size_t range_rows);

// The range of a statistics run: the draws its smallest period took, as the charts show.
std::size_t omission_range(const StatisticsRun& run);

// The omission view of a run's range of the table it was computed from, as the window's
// tab shows it and the command line writes it.
OmissionView compute_run_omission(const DrawTable& table, const StatisticsRun& run);

}  // namespace dc
