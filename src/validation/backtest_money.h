#pragma once

#include "common/code_mode.h"
#include "draws/draw_table.h"
#include "draws/lottery_kind.h"
#include "validation/draw_validation.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dc {

struct ValidationRun;

// One window and one selection of a back-test in yuan: as if the player had bought every
// 直选 ticket the selection spans (each digit 0-9 it holds at each position, combined) on
// every counted draw. A draw won when the selection covered it, and paid that draw's prize
// once, since every ticket is bought once.
struct MoneyRow {
    int window = 0;  // 30, 100 or 300 earlier draws
    SelectionKind selection = SelectionKind::Hot;
    CodeMode code_mode = CodeMode::Three;
    std::int64_t counted = 0;      // draws with enough earlier draws to be counted
    std::int64_t fewest_bets = 0;  // per counted draw: a short selection buys fewer
    std::int64_t most_bets = 0;
    std::int64_t bets = 0;           // over all counted draws
    std::int64_t winning_draws = 0;  // counted draws the bought tickets won
    double prizes = 0.0;             // yuan, each win at its draw's prize
    // Yuan a random pick of the same number of bets on the same draws wins on average:
    // the sum of bets × the draw's prize / 10^k.
    double expected_prizes = 0.0;

    std::int64_t stake() const;           // yuan, 2 per bet
    double net() const;                   // prizes - stake
    double return_rate() const;           // prizes / stake × 100, or 0 without a stake
    double expected_return_rate() const;  // expected_prizes / stake × 100, or 0 without a stake
};

struct BacktestMoney {
    LotteryKind kind = LotteryKind::D3;
    // In the order of the comparison's rows (validation/chance_comparison.h).
    std::vector<MoneyRow> rows;
};

// The money of every selection of `run`, `prizes[i]` being what a winning 直选 bet of the
// draw of run.results.results[i] paid. Throws std::out_of_range when `prizes` is shorter
// than the run's results.
BacktestMoney backtest_money(const ValidationRun& run, std::span<const double> prizes);

// The same with each draw's prize read from `table`, the table the run was made from:
// the engine lists its draws in the table's order, newest first.
BacktestMoney backtest_money(const ValidationRun& run, const DrawTable& table);

// The bets a selection buys on one draw: the product over the kind's positions of the
// digits 0-9 among that position's selection.
std::int64_t bets_of_selection(const DrawValidations& validations, SelectionKind selection, int window_index,
                               CodeMode mode, int positions);

}  // namespace dc
