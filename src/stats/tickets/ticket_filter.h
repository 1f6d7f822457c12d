#pragma once

#include "draws/draw_table.h"
#include "draws/lottery_kind.h"
#include "stats/indicators/draw_shape.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dc {

// How a ticket is played: 直选 (every digit in position order) or, for 3D and P3 only,
// 组选 (three digits in any order, not all equal: 组三 two equal, 组六 three different).
enum class TicketPlay { Direct, Group };

// "直选" or "组选".
QString ticket_play_text(TicketPlay play);

// A set of digits 0-9 as a bit mask: bit d set when digit d is in the set.
using DigitMask = std::uint16_t;
inline constexpr DigitMask all_digits = 0x3ff;

// What a ticket must satisfy. Every condition given must hold; an empty one holds for all.
struct TicketConditions {
    LotteryKind kind = LotteryKind::D3;
    TicketPlay play = TicketPlay::Direct;
    // The digits allowed at each position, in position order (直选 only; 组选 ignores it).
    std::array<DigitMask, 5> positions{all_digits, all_digits, all_digits, all_digits, all_digits};
    DigitMask dan = 0;   // 胆码: each must appear at least once
    DigitMask kill = 0;  // 杀号: none may appear
    // Per indicator, in all_indicators order: the allowed values as the tab "指标检验" writes
    // them ("13", "2:1", "组六"); empty allows every value.
    std::array<QStringList, all_indicators.size()> values;
    int multiple = 1;  // 倍数, 1-99
};

// The tickets that satisfy the conditions, ascending: 直选 as the digits in position
// order read as one number (123 for 1-2-3, 12345 for P5); 组选 as its three digits
// ascending read the same way (112, 123).
struct TicketSet {
    LotteryKind kind = LotteryKind::D3;
    TicketPlay play = TicketPlay::Direct;
    std::vector<std::int32_t> numbers;
    int multiple = 1;
};

// Every ticket of the kind and play that satisfies `conditions`. Over the whole P5 space
// (100,000 tuples) in a few milliseconds.
TicketSet filter_tickets(const TicketConditions& conditions);

// "123", "12345", "012": one ticket as the export and the list show it.
QString ticket_text(const TicketSet& set, std::size_t index);

// The bets, the stake in yuan (2 × bets × multiple), the chance that the next draw wins
// (直选 n / 10^k; 组选 the sum of 6/1000 per 组六 and 3/1000 per 组三 number), and the
// expected prize in yuan at the fixed prizes (always about 52 % / 50 % of the stake).
struct TicketSetSummary {
    std::int64_t bets = 0;
    std::int64_t stake_yuan = 0;
    double win_chance = 0;
    double expected_prize_yuan = 0;
    LotteryKind kind = LotteryKind::D3;  // for the chance line's decimals
};
TicketSetSummary summarize(const TicketSet& set);

// "共{n}注，投入{cost}元" and "按随机，下期中奖概率 {p}" as the tab and the command line show them.
QString ticket_count_line(const TicketSetSummary& summary);
QString ticket_chance_line(const TicketSetSummary& summary);
// "按随机，每期期望奖金{x}元，为投入的{r}%": the expected prize beside the stake.
QString ticket_return_line(const TicketSetSummary& summary);

// The set bought on every one of the newest `draws` draws of `table`: the draws it won,
// the wins chance expects, the exact two-sided p-value, the stake, the prizes (each draw's
// own prize where it is a positive number, the fixed prize otherwise), the net and the
// return rate beside the game's.
struct TicketBacktest {
    std::int64_t draws = 0;
    std::int64_t wins = 0;
    double expected_wins = 0;
    double p_value = 1;
    std::int64_t stake_yuan = 0;
    double prizes_yuan = 0;
    double net_yuan = 0;
    double return_rate = 0;       // prizes / stake
    double game_return_rate = 0;  // what a random set of the same bets returns on those draws
};
TicketBacktest backtest_ticket_set(const TicketSet& set, const DrawTable& table, std::size_t draws);

// The back-test's lines, as the tab and the command line print them.
QStringList ticket_backtest_lines(const TicketBacktest& backtest);

// A value SET as the command line and the entry fields take it: comma-separated values
// and ranges ("10-17,20"; ratios "2:1,1:2"; forms "组六,组三"). The values in the order of
// indicator_values, or the reason it is refused (an unknown value, a range 9-3).
struct ValueSetReading {
    QStringList values;
    std::optional<QString> error;
};
ValueSetReading read_value_set(Indicator indicator, int digit_count, const QString& text);

// A digit set written as its digits together ("0145"), or the reason it is refused.
struct DigitSetReading {
    DigitMask digits = 0;
    std::optional<QString> error;
};
DigitSetReading read_digit_set(const QString& text);

}  // namespace dc
