#pragma once

#include "stats/tickets/ticket_filter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dc {

// What the filter and the back-test share about the tickets of a kind and play.

// 3 for 3D and P3, 5 for P5.
int ticket_digit_count(LotteryKind kind);

// The digits of `number` written with `digit_count` digits, in position order.
std::array<std::int8_t, max_positions> ticket_digits(std::int32_t number, int digit_count);

// Per tuple of `digit_count` digits (indexed by the tuple read as one number), the index of
// each indicator's value in indicator_values: worked out once per digit count and kept, so
// a change of condition only looks values up.
struct TupleIndicatorIndices {
    std::vector<std::array<std::int8_t, all_indicators.size()>> by_tuple;
};
const TupleIndicatorIndices& tuple_indicator_indices(int digit_count);

// Of the 1000 tuples of three digits, those a 组选 number wins on (its digits in any
// order): 3 for a 组三 number, 6 for a 组六 one.
inline constexpr int group_three_tuples = 3;
inline constexpr int group_six_tuples = 6;

// 组三 when two of the three digits are equal; `number` holds them ascending.
bool is_group_three(std::int32_t number);

}  // namespace dc
