/*
 * Turns a finished back-test into yuan, one row per window and selection. backtest_money gathers
 * or takes one prize per draw, and money_row walks the draws, adding up bets, winnings and what
 * the same bets would win by chance. The rates are derived from those sums on request. Results and
 * prizes are matched by index, so both must keep the same order.
 */
#include "validation/backtest_money.h"

#include "stats/tickets/ticket_prizes.h"
#include "validation/chance_comparison.h"
#include "validation/validation_constants.h"
#include "validation/validation_run.h"

#include <algorithm>
#include <stdexcept>

namespace dc {

namespace {

bool is_digit(std::int64_t value) {
    return value >= 0 && value <= 9;
}

// A ticket names digits 0-9 only, so a drawn number with any other value wins nothing,
// even where the selection held it.
bool drawn_as_ticket(const DrawDigits& codes) {
    for (int p = 0; p < codes.size(); ++p)
        if (!is_digit(codes.value(p)))
            return false;
    return true;
}

MoneyRow money_row(const ValidationRun& run, std::span<const double> prizes, int window_index,
                   ComparedSelection selection, int positions, double numbers) {
    MoneyRow row{analysis_periods[window_index], selection.kind, selection.mode};
    const std::vector<DrawValidation>& results = run.results.results;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const DrawValidation& draw = results[i];
        // Uncounted draws are skipped here instead of being removed beforehand, which keeps i in
        // step with prizes.
        if (draw.validations.empty())
            continue;
        const std::int64_t bets =
            bets_of_selection(draw.validations, selection.kind, window_index, selection.mode, positions);
        const double prize = prizes[i];
        // The first counted draw sets the minimum; starting from the default 0 would keep it at 0
        // for good.
        row.fewest_bets = row.counted == 0 ? bets : std::min(row.fewest_bets, bets);
        row.most_bets = std::max(row.most_bets, bets);
        ++row.counted;
        row.bets += bets;
        // With 27 bets, a prize of 1000 yuan and 1000 possible numbers, this draw adds 27 yuan.
        row.expected_prizes += static_cast<double>(bets) * prize / numbers;
        // A hit alone is not enough: a position without any digit 0-9 leaves no ticket to buy, and
        // a drawn number outside 0-9 cannot be on one.
        if (bets > 0 && draw.validations.hit(selection.kind, window_index, selection.mode) &&
            drawn_as_ticket(draw.codes)) {
            ++row.winning_draws;
            row.prizes += prize;
        }
    }
    return row;
}

}  // namespace

std::int64_t MoneyRow::stake() const {
    return bets * bet_price_yuan;
}

double MoneyRow::net() const {
    return prizes - static_cast<double>(stake());
}

double MoneyRow::return_rate() const {
    // Guards the division when no draw was counted or when no counted draw had a bet to buy.
    return bets == 0 ? 0.0 : prizes / static_cast<double>(stake()) * 100.0;
}

double MoneyRow::expected_return_rate() const {
    return bets == 0 ? 0.0 : expected_prizes / static_cast<double>(stake()) * 100.0;
}

std::int64_t bets_of_selection(const DrawValidations& validations, SelectionKind selection, int window_index,
                               CodeMode mode, int positions) {
    // Three digits at each of three positions give 27 bets; if one position holds only two, 18.
    // One empty position makes the product 0.
    std::int64_t bets = 1;
    for (int p = 0; p < positions; ++p) {
        const DigitSelection chosen = validations.selection(selection, window_index, mode, p);
        std::int64_t digits = 0;
        for (int i = 0; i < chosen.size; ++i)
            digits += is_digit(chosen.digits[static_cast<std::size_t>(i)]) ? 1 : 0;
        bets *= digits;
    }
    return bets;
}

BacktestMoney backtest_money(const ValidationRun& run, std::span<const double> prizes) {
    // Checked once up front because money_row indexes prizes without a check. Extra prizes are
    // ignored.
    if (prizes.size() < run.results.results.size())
        throw std::out_of_range("fewer prizes than draws in the back-test");
    BacktestMoney money{run.kind, {}};
    const int positions = position_count(run.kind);
    const auto numbers = static_cast<double>(digit_tuple_count(position_count(run.kind)));
    // Windows outside and selections inside, as in compare_with_chance, so row r means the same
    // selection in both results.
    for (int w = 0; w < analysis_period_count; ++w)
        for (const ComparedSelection& selection : compared_selections(run.validate_cold))
            money.rows.push_back(money_row(run, prizes, w, selection, positions, numbers));
    return money;
}

BacktestMoney backtest_money(const ValidationRun& run, const DrawTable& table) {
    std::vector<double> prizes;
    prizes.reserve(run.results.results.size());
    // Row i is taken as the draw of result i, so the table must be the one the run was made from,
    // in unchanged order.
    for (std::size_t i = 0; i < run.results.results.size(); ++i)
        prizes.push_back(draw_prize(run.kind, table.row(i), PrizeClass::Direct));
    return backtest_money(run, prizes);
}

}  // namespace dc
