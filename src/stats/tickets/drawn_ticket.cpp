/*
 * Reads a draw as a ticket number and looks that number up in a set of tickets. Direct play keeps
 * the order of the digits, while group play sorts them first, so any order of the same digits
 * gives one number. A draw that can't be such a ticket is -1 and never wins.
 */
#include "stats/tickets/drawn_ticket.h"

#include "stats/tickets/ticket_space.h"

#include <algorithm>
#include <array>

namespace dc {

bool draw_has_digits(const DrawRow& row, int digit_count) {
    for (int p = 0; p < digit_count; ++p)
        if (!row.digit(p).has_value() || row.digit(p).value < 0 || row.digit(p).value > 9)
            return false;
    return true;
}

std::int32_t drawn_ticket(const DrawRow& row, int digit_count, TicketPlay play) {
    std::array<int, max_positions> digits{};
    for (int p = 0; p < digit_count; ++p) {
        const DigitCell& cell = row.digit(p);
        if (!cell.has_value() || cell.value < 0 || cell.value > 9)
            return -1;
        digits[static_cast<std::size_t>(p)] = static_cast<int>(cell.value);
    }
    // Three compare-and-swap steps sort the digits upwards: 7,3,0 becomes 3,7,0, then 3,0,7, then
    // 0,3,7. Only the first three digits are sorted, so group play needs a digit count of 3.
    if (play == TicketPlay::Group) {
        // Three digits: sorted by hand, as std::sort over part of the array trips GCC's bounds warning.
        if (digits[0] > digits[1])
            std::swap(digits[0], digits[1]);
        if (digits[1] > digits[2])
            std::swap(digits[1], digits[2]);
        if (digits[0] > digits[1])
            std::swap(digits[0], digits[1]);
        // Once sorted, the first and last digits are equal only when all three are.
        if (digits[0] == digits[2])
            return -1;
    }
    std::int32_t number = 0;
    // Leading zeros vanish in the number: 0,3,7 gives 37.
    for (int p = 0; p < digit_count; ++p)
        number = number * 10 + digits[static_cast<std::size_t>(p)];
    return number;
}

std::optional<PrizeClass> ticket_set_win(const TicketSet& set, const DrawRow& row) {
    const std::int32_t drawn = drawn_ticket(row, ticket_digit_count(set.kind), set.play);
    // The binary search needs the numbers in ascending order, which is how filter_tickets writes
    // them.
    if (drawn < 0 || !std::binary_search(set.numbers.begin(), set.numbers.end(), drawn))
        return std::nullopt;
    if (set.play == TicketPlay::Direct)
        return PrizeClass::Direct;
    return is_group_three(drawn) ? PrizeClass::GroupThree : PrizeClass::GroupSix;
}

}  // namespace dc
