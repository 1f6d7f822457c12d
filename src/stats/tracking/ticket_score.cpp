/*
 * Scores a followed ticket against one draw and looks that draw up in a table. score_ticket asks
 * winning_class for the prize class, which goes to ticket_set_win for a 缩水选号 set and to typed_win
 * for typed numbers. The prize and the ticket's whole stake then give the net, so a ticket that
 * won nothing loses its stake.
 */
#include "draws/issue_calendar.h"
#include "stats/tickets/drawn_ticket.h"
#include "stats/tickets/ticket_prizes.h"
#include "stats/tickets/ticket_space.h"
#include "stats/tracking/ticket_entry_digits.h"
#include "stats/tracking/tracked_ticket.h"

namespace dc {

namespace {

bool in(DigitMask mask, int digit) {
    return (mask & (1U << digit)) != 0;
}

std::optional<PrizeClass> typed_win(const TrackedTicket& ticket, const DrawnDigits& drawn, int count) {
    const EntryDigits entry = read_entry_digits(ticket.kind, ticket.play, plain_ticket_numbers(ticket.numbers));
    // A ticket whose numbers are refused wins nothing; ticket_bets counts no bets for it either,
    // so its net is 0 rather than a loss.
    if (entry.error)
        return std::nullopt;
    if (ticket.play == TrackedPlay::DirectSingle || ticket.play == TrackedPlay::DirectCompound) {
        for (int p = 0; p < count; ++p)
            if (!in(entry.positions[static_cast<std::size_t>(p)], drawn[static_cast<std::size_t>(p)]))
                return std::nullopt;
        return PrizeClass::Direct;
    }
    // Only 组三 and 组六 get here, and reading them refuses P5, so three digits are enough.
    const DrawnDigits d = ascending_three(drawn);
    if (!in(entry.digits, d[0]) || !in(entry.digits, d[1]) || !in(entry.digits, d[2]))
        return std::nullopt;
    // The digits ascend, so equal ends mean all three are equal. 7 3 3 becomes 3 3 7, a pair; 5 5
    // 5 is a leopard and wins neither group play.
    const bool leopard = d[0] == d[2];
    const bool pair = !leopard && (d[0] == d[1] || d[1] == d[2]);
    if (ticket.play == TrackedPlay::GroupThree && pair)
        return PrizeClass::GroupThree;
    if (ticket.play == TrackedPlay::GroupSix && !leopard && !pair)
        return PrizeClass::GroupSix;
    return std::nullopt;
}

std::optional<PrizeClass> winning_class(const TrackedTicket& ticket, const DrawRow& draw) {
    const int count = ticket_digit_count(ticket.kind);
    const std::optional<DrawnDigits> drawn = drawn_digits(draw, count);
    if (!drawn)
        return std::nullopt;
    if (ticket.play == TrackedPlay::FilterSet)
        return ticket_set_win(ticket.filtered, draw);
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
    const std::size_t at = table.count_after(issue);
    // Rows run newest first, so the count of later draws is the index of the first row not after
    // the issue. The keys must still match, or a missing issue would return an older draw.
    return at < table.row_count() && issue_key(table.row(at).issue()) == issue_key(issue) ? &table.row(at) : nullptr;
}

}  // namespace dc
