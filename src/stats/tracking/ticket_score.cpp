#include "draws/issue_calendar.h"
#include "stats/tickets/ticket_prizes.h"
#include "stats/tickets/ticket_space.h"
#include "stats/tracking/ticket_entry_digits.h"
#include "stats/tracking/tracked_ticket.h"

#include <algorithm>

namespace dc {

namespace {

using DrawnDigits = std::array<int, max_positions>;

// The draw's digits in position order, or nothing when one is missing: such a draw
// cannot be held against any ticket.
std::optional<DrawnDigits> drawn_digits(const DrawRow& draw, int count) {
    DrawnDigits digits{};
    for (int p = 0; p < count; ++p) {
        const DigitCell& cell = draw.digit(p);
        if (!cell.has_value() || cell.value < 0 || cell.value > 9)
            return std::nullopt;
        digits[static_cast<std::size_t>(p)] = static_cast<int>(cell.value);
    }
    return digits;
}

bool in(DigitMask mask, int digit) {
    return (mask & (1U << digit)) != 0;
}

// Three digits ascending, sorted by hand as the back-test does (GCC's bounds warning).
DrawnDigits ascending_three(DrawnDigits d) {
    if (d[0] > d[1])
        std::swap(d[0], d[1]);
    if (d[1] > d[2])
        std::swap(d[1], d[2]);
    if (d[0] > d[1])
        std::swap(d[0], d[1]);
    return d;
}

std::optional<PrizeClass> typed_win(const TrackedTicket& ticket, const DrawnDigits& drawn, int count) {
    const EntryDigits entry = read_entry_digits(ticket.kind, ticket.play, plain_ticket_numbers(ticket.numbers));
    if (entry.error)
        return std::nullopt;
    if (ticket.play == TrackedPlay::DirectSingle || ticket.play == TrackedPlay::DirectCompound) {
        for (int p = 0; p < count; ++p)
            if (!in(entry.positions[static_cast<std::size_t>(p)], drawn[static_cast<std::size_t>(p)]))
                return std::nullopt;
        return PrizeClass::Direct;
    }
    const DrawnDigits d = ascending_three(drawn);
    if (!in(entry.digits, d[0]) || !in(entry.digits, d[1]) || !in(entry.digits, d[2]))
        return std::nullopt;
    const bool leopard = d[0] == d[2];
    const bool pair = !leopard && (d[0] == d[1] || d[1] == d[2]);
    if (ticket.play == TrackedPlay::GroupThree && pair)
        return PrizeClass::GroupThree;
    if (ticket.play == TrackedPlay::GroupSix && !leopard && !pair)
        return PrizeClass::GroupSix;
    return std::nullopt;
}

// As the back-test of "选号缩水" decides: the draw read as one number of the set's play.
std::optional<PrizeClass> filtered_win(const TicketSet& set, const DrawnDigits& drawn, int count) {
    const bool group = set.play == TicketPlay::Group;
    const DrawnDigits d = group ? ascending_three(drawn) : drawn;
    if (group && d[0] == d[2])
        return std::nullopt;  // a 豹子 wins no group ticket
    std::int32_t number = 0;
    for (int p = 0; p < count; ++p)
        number = number * 10 + d[static_cast<std::size_t>(p)];
    if (!std::binary_search(set.numbers.begin(), set.numbers.end(), number))
        return std::nullopt;
    if (!group)
        return PrizeClass::Direct;
    return is_group_three(number) ? PrizeClass::GroupThree : PrizeClass::GroupSix;
}

std::optional<PrizeClass> winning_class(const TrackedTicket& ticket, const DrawRow& draw) {
    const int count = ticket_digit_count(ticket.kind);
    const std::optional<DrawnDigits> drawn = drawn_digits(draw, count);
    if (!drawn)
        return std::nullopt;
    if (ticket.play == TrackedPlay::FilterSet)
        return filtered_win(ticket.filtered, *drawn, count);
    return typed_win(ticket, *drawn, count);
}

}  // namespace

TicketScore score_ticket(const TrackedTicket& ticket, const DrawRow& draw) {
    TicketScore score;
    if (const std::optional<PrizeClass> prize = winning_class(ticket, draw)) {
        score.winning_bets = 1;
        score.prize_yuan = draw_prize(ticket.kind, draw, *prize) * ticket.multiple;
    }
    score.net_yuan = score.prize_yuan - static_cast<double>(ticket_stake_yuan(ticket));
    return score;
}

const DrawRow* find_draw(const DrawTable& table, std::int64_t issue) {
    const std::int64_t key = issue_key(issue);
    const std::vector<DrawRow>& rows = table.rows();
    // The rows stand newest first by issue_key, so those after `key` come before it.
    const auto at = std::partition_point(rows.begin(), rows.end(),
                                         [key](const DrawRow& row) { return issue_key(row.issue()) > key; });
    return at != rows.end() && issue_key(at->issue()) == key ? &*at : nullptr;
}

}  // namespace dc
