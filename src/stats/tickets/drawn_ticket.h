#pragma once

#include "draws/draw_table.h"
#include "stats/tickets/ticket_filter.h"
#include "stats/tickets/ticket_prizes.h"

#include <cstdint>
#include <optional>

namespace dc {

// A draw read as a ticket: what every scoring of bought tickets against a draw agrees on.

// Whether each of the first `digit_count` digits of the draw is a digit 0-9.
bool draw_has_digits(const DrawRow& row, int digit_count);

// The draw's digits read as one ticket of the play, or -1 when a digit is missing or, for
// 组选, all three are equal (a 豹子 no group ticket wins).
std::int32_t drawn_ticket(const DrawRow& row, int digit_count, TicketPlay play);

// How the draw pays `set` when one of its tickets wins, or nothing.
std::optional<PrizeClass> ticket_set_win(const TicketSet& set, const DrawRow& row);

}  // namespace dc
