#pragma once

#include "draws/draw_table.h"
#include "draws/lottery_kind.h"

namespace dc {

// A bet costs this many yuan in every kind.
inline constexpr int yuan_per_bet = 2;

// The 直选 prize the game fixes per winning bet: 1040 yuan for 3D and P3, 100,000 for P5.
double fixed_straight_prize(LotteryKind kind);

// What one winning 直选 bet of `row`'s draw paid: the draw's own figure ("单选金额" in 3D,
// "直选金额" in P3, "单注奖金" in P5) when it is a positive number, otherwise the fixed
// prize, since a feed may leave the field empty or write a placeholder there.
double straight_prize(const DrawRow& row, LotteryKind kind);

// 10^k: the 直选 numbers of the kind, 1000 or 100,000.
double straight_numbers(LotteryKind kind);

}  // namespace dc
