#pragma once

#include "draws/draw_table.h"
#include "stats/tickets/ticket_filter.h"

namespace dc {

// A bet's price and the fixed prizes per winning bet, for draws whose feed gives no prize.
inline constexpr int bet_price_yuan = 2;
inline constexpr double fixed_direct_prize_3 = 1040;
inline constexpr double fixed_group_three_prize = 346;
inline constexpr double fixed_group_six_prize = 173;
inline constexpr double fixed_direct_prize_5 = 100000;

// How a winning ticket is paid.
enum class PrizeClass { Direct, GroupThree, GroupSix };

// The fixed prize of one winning bet.
double fixed_prize(LotteryKind kind, PrizeClass prize);

// The draw's own prize of one winning bet where its feed column holds a positive number,
// the fixed prize otherwise.
double draw_prize(LotteryKind kind, const DrawRow& row, PrizeClass prize);

}  // namespace dc
