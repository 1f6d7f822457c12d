/*
 * Treats a ticket as a number whose decimal digits are the drawn positions, and converts between
 * the two. The indicator tables are built on that equivalence: the number is also the row index,
 * so a lookup needs no search. Each table is filled on first use and then shared by later callers
 * as a constant.
 */
#include "stats/tickets/ticket_space.h"

#include <span>

namespace dc {

namespace {

TupleIndicatorIndices count_indices(int digit_count) {
    const auto tuples = static_cast<std::int32_t>(digit_tuple_count(digit_count));
    TupleIndicatorIndices indices;
    indices.by_tuple.resize(static_cast<std::size_t>(tuples));
    for (std::int32_t number = 0; number < tuples; ++number) {
        const auto digits = ticket_digits(number, digit_count);
        const DigitTuple tuple(digits.data(), static_cast<std::size_t>(digit_count));
        auto& row = indices.by_tuple[static_cast<std::size_t>(number)];
        for (std::size_t i = 0; i < all_indicators.size(); ++i)
            row[i] = static_cast<std::int8_t>(indicator_value_index(all_indicators[i], tuple));
    }
    return indices;
}

}  // namespace

QString ticket_play_text(TicketPlay play) {
    return play == TicketPlay::Group ? QStringLiteral("组选") : QStringLiteral("直选");
}

int ticket_digit_count(LotteryKind kind) {
    return position_count(kind);
}

// Fills from the last position back, so leading zeros come out by themselves: 12 with three digits
// gives 0, 1, 2. Positions past digit_count stay 0.
std::array<std::int8_t, max_positions> ticket_digits(std::int32_t number, int digit_count) {
    std::array<std::int8_t, max_positions> digits{};
    for (int p = digit_count - 1; p >= 0; --p) {
        digits[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(number % 10);
        number /= 10;
    }
    return digits;
}

// Each static is built when control first reaches it, so asking for three digits never pays for
// the 100,000 rows of five. Any count other than 3 gets the five-digit table.
const TupleIndicatorIndices& tuple_indicator_indices(int digit_count) {
    static const TupleIndicatorIndices three = count_indices(3);
    if (digit_count == 3)
        return three;
    static const TupleIndicatorIndices five = count_indices(5);
    return five;
}

// Comparing neighbours is enough because the digits ascend: 112 matches on a == b and 122 on b ==
// c. An unsorted 121 would be missed.
bool is_group_three(std::int32_t number) {
    const int a = number / 100;
    const int b = number / 10 % 10;
    const int c = number % 10;
    return a == b || b == c;
}

}  // namespace dc
