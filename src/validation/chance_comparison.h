#pragma once

#include "common/code_mode.h"
#include "draws/lottery_kind.h"
#include "validation/draw_validation.h"

#include <cstdint>
#include <vector>

namespace dc {

struct ValidationRun;

// One window and one selection of a back-test beside a random pick of the same size.
// A random pick is independent, uniform digits: draw i falls in the selection with
// probability e(i), the product over the kind's positions of (selected digits) / 10.
struct ChanceRow {
    int window = 0;  // 30, 100 or 300 earlier draws
    SelectionKind selection = SelectionKind::Hot;
    CodeMode code_mode = CodeMode::Three;
    std::int64_t counted = 0;    // n: draws with enough earlier draws to be counted
    std::int64_t hits = 0;       // k: counted draws the selection covered
    double expected_hits = 0.0;  // E: the sum of e(i)
    double p_value = 1.0;        // two-sided, from the exact distribution of the hits of a random pick
    double holm_p = 1.0;         // p_value after Holm's correction over all the rows of the comparison

    double hit_rate() const;       // k / n × 100, or 0 without counted draws
    double expected_rate() const;  // E / n × 100, or 0 without counted draws
};

// The moving hit rate of one window's three hot codes, oldest draw first.
struct MovingRatePoint {
    std::int64_t issue = 0;
    double hit_rate = 0.0;       // percent, over the last `moving_window` counted draws
    double expected_rate = 0.0;  // percent, the mean e(i) of the same draws
};
inline constexpr int moving_window = 100;

struct ChanceComparison {
    LotteryKind kind = LotteryKind::D3;
    std::int64_t validation_periods = 0;  // N, as the run was asked
    std::int64_t counted = 0;             // n
    // Window 30, 100, 300; within each 热码3码, 热码4码, then with cold codes 冷码3码, 冷码4码.
    std::vector<ChanceRow> rows;
    // Per window (in the order above), the moving rates of 热码3码.
    std::vector<std::vector<MovingRatePoint>> moving_rates;
};

// A row's selection within its window.
struct ComparedSelection {
    SelectionKind kind;
    CodeMode mode;
};
// The selections of each window, in the order of the rows: 热码3码, 热码4码, then with
// cold codes 冷码3码, 冷码4码.
std::vector<ComparedSelection> compared_selections(bool with_cold);

// Compares every selection of `run` with chance, from the selections and verdicts the
// engine kept for each draw. The rows are one family for Holm's correction: each row's
// holm_p adjusts its p_value for the number of rows in the table.
ChanceComparison compare_with_chance(const ValidationRun& run);

// e(i) of one draw: 1.0 multiplied by (digits 0-9 among the selection) / 10.0 at each
// position of the kind, in position order.
double chance_of_selection(const DrawValidations& validations, SelectionKind selection, int window_index, CodeMode mode,
                           int positions);

}  // namespace dc
