/*
 * Works out what a ticket set costs and what chance returns on it, then words those figures.
 * summarize does the arithmetic from the set's size, play and multiple, using the fixed prizes and
 * not those of any draw. The line functions take the finished summary, so they need neither the
 * set nor its numbers.
 */
#include "common/decimal_format.h"
#include "stats/tickets/ticket_prizes.h"
#include "stats/tickets/ticket_space.h"

#include <algorithm>

namespace dc {

TicketSetSummary summarize(const TicketSet& set) {
    TicketSetSummary summary;
    summary.kind = set.kind;
    summary.bets = static_cast<std::int64_t>(set.numbers.size());
    // The multiple raises the stake and the expected prize below, but not the win chance.
    summary.stake_yuan = bet_price_yuan * summary.bets * set.multiple;
    const double tuples = static_cast<double>(digit_tuple_count(ticket_digit_count(set.kind)));
    if (set.play == TicketPlay::Group) {
        const auto threes = std::count_if(set.numbers.begin(), set.numbers.end(), is_group_three);
        const auto sixes = summary.bets - threes;
        // The tuples of different 组选 numbers do not overlap, so their chances add up: 112 and 123
        // together win on 3 + 6 of 1000 tuples, 0.009.
        summary.win_chance =
            (group_six_tuples * static_cast<double>(sixes) + group_three_tuples * static_cast<double>(threes)) / tuples;
        summary.expected_prize_yuan = (group_six_tuples * static_cast<double>(sixes) * fixed_group_six_prize +
                                       group_three_tuples * static_cast<double>(threes) * fixed_group_three_prize) /
                                      tuples * set.multiple;
    } else {
        summary.win_chance = static_cast<double>(summary.bets) / tuples;
        // Ten 3D numbers have chance 0.01 and expect 0.01 × 1040 = 10.4 yuan on a stake of 20,
        // which is 52 %.
        summary.expected_prize_yuan = summary.win_chance * fixed_prize(set.kind, PrizeClass::Direct) * set.multiple;
    }
    return summary;
}

QString ticket_count_line(const TicketSetSummary& summary) {
    return QStringLiteral("共%1注，投入%2元").arg(summary.bets).arg(summary.stake_yuan);
}

QString ticket_chance_line(const TicketSetSummary& summary) {
    // As many decimals as digits: n / 10^k and the group sums are then shown exactly.
    return QStringLiteral("按随机，下期中奖概率 %1")
        .arg(format_fixed(summary.win_chance, ticket_digit_count(summary.kind)));
}

QString ticket_return_line(const TicketSetSummary& summary) {
    // An empty set has no stake, so its rate is shown as 0 instead of dividing by zero.
    const double rate =
        summary.stake_yuan == 0 ? 0 : summary.expected_prize_yuan / static_cast<double>(summary.stake_yuan) * 100;
    return QStringLiteral("按随机，每期期望奖金%1元，为投入的%2%")
        .arg(format_fixed(summary.expected_prize_yuan, 2), format_fixed(rate, 2));
}

}  // namespace dc
