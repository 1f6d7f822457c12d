#pragma once

#include "draws/lottery_kind.h"
#include "stats/tickets/ticket_filter.h"
#include "stats/tracking/tracked_ticket.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dc {

// What a typed ticket names, shared by the entry's reading and its scoring, so the digits
// that were counted as bets are the ones a draw is held against.
struct EntryDigits {
    std::array<DigitMask, max_positions> positions{};  // 直选: the digits allowed per position
    DigitMask digits = 0;                              // 组三, 组六: the digits played
    std::int64_t bets = 0;
    std::optional<QString> error;  // set, with no bets, when the ticket is refused
};

// `numbers` as plain_ticket_numbers leaves them. Not for 缩水选号, which holds no digits.
EntryDigits read_entry_digits(LotteryKind kind, TrackedPlay play, const QString& numbers);

}  // namespace dc
