/*
 * Replays one fixed ticket set over the rows that first_rows returns and sets its results beside
 * chance. A single loop counts draws, wins and prizes, and the expected wins, p-value, stake, net
 * and rates are worked out from those counts afterwards, so they depend on the loop having
 * finished. The win chance comes from summarize, which keeps the back-test in step with the
 * summary lines. The text function formats the finished result and does no counting of its own.
 */
#include "common/decimal_format.h"
#include "stats/chance/significance.h"
#include "stats/tickets/drawn_ticket.h"
#include "stats/tickets/ticket_prizes.h"
#include "stats/tickets/ticket_space.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>

namespace dc {

namespace {

// The two-sided p-value of `wins` among `draws` draws each won with `chance`, by the rule
// of "回测与随机对比": min(1, 2 · min(P(X <= wins), P(X >= wins))).
double binomial_two_sided_p(std::int64_t draws, std::int64_t wins, double chance) {
    // An empty set has chance 0 and a direct set of all 1000 three-digit tuples has chance 1;
    // neither leaves anything to test, so p is 1.
    if (draws == 0 || chance <= 0 || chance >= 1)
        return 1;
    const boost::math::binomial_distribution<double> counts(static_cast<double>(draws), chance);
    const double at_most = boost::math::cdf(counts, static_cast<double>(wins));
    // The complement at wins - 1 is P(X > wins - 1), which equals P(X >= wins). With no wins the
    // argument would be -1, outside the distribution's range, so the certain 1 is given directly.
    const double at_least = wins == 0 ? 1.0 : boost::math::cdf(boost::math::complement(counts, wins - 1.0));
    // Both tails include `wins` itself, so doubling can pass 1: one win in two draws at chance 0.5
    // gives tails of 0.75 each, and 1.5 is capped to 1.
    return std::min(1.0, 2.0 * std::min(at_most, at_least));
}

struct GroupCounts {
    double sixes = 0;
    double threes = 0;
};

}  // namespace

TicketBacktest backtest_ticket_set(const TicketSet& set, const DrawTable& table, std::size_t draws) {
    TicketBacktest backtest;
    const int digit_count = ticket_digit_count(set.kind);
    const double tuples = static_cast<double>(digit_tuple_count(digit_count));
    const TicketSetSummary summary = summarize(set);
    const bool group = set.play == TicketPlay::Group;
    GroupCounts counts;
    if (group) {
        counts.threes = static_cast<double>(std::count_if(set.numbers.begin(), set.numbers.end(), is_group_three));
        counts.sixes = static_cast<double>(set.numbers.size()) - counts.threes;
    }
    const double multiple = set.multiple;
    double random_prizes = 0;
    for (const DrawRow& row : table.first_rows(draws)) {
        // A skipped row counts neither as a draw nor towards the stake, so backtest.draws can end
        // below the number asked for.
        if (!draw_has_digits(row, digit_count))
            continue;
        ++backtest.draws;
        // The average prize over all equally likely tuples, at this row's own prizes. At the fixed
        // prizes one 组三 number adds 3 × 346 / 1000 = 1.038 yuan, and one 组六 number 6 × 173 / 1000,
        // the same.
        if (group)
            random_prizes += (group_six_tuples * counts.sixes * draw_prize(set.kind, row, PrizeClass::GroupSix) +
                              group_three_tuples * counts.threes * draw_prize(set.kind, row, PrizeClass::GroupThree)) /
                             tuples * multiple;
        else
            random_prizes +=
                static_cast<double>(summary.bets) * draw_prize(set.kind, row, PrizeClass::Direct) / tuples * multiple;
        const std::optional<PrizeClass> prize = ticket_set_win(set, row);
        if (!prize)
            continue;
        // A draw adds at most one win whatever the multiple, which scales the prize alone; the
        // binomial test needs wins counted per draw.
        ++backtest.wins;
        backtest.prizes_yuan += draw_prize(set.kind, row, *prize) * multiple;
    }
    backtest.expected_wins = summary.win_chance * static_cast<double>(backtest.draws);
    backtest.p_value = binomial_two_sided_p(backtest.draws, backtest.wins, summary.win_chance);
    // The summary's stake already includes the multiple, so it is only scaled by the draws
    // counted.
    backtest.stake_yuan = summary.stake_yuan * backtest.draws;
    backtest.net_yuan = backtest.prizes_yuan - static_cast<double>(backtest.stake_yuan);
    // An empty set or no counted draws stakes nothing; the rates then keep their 0 instead of
    // dividing by zero.
    if (backtest.stake_yuan > 0) {
        backtest.return_rate = backtest.prizes_yuan / static_cast<double>(backtest.stake_yuan);
        backtest.game_return_rate = random_prizes / static_cast<double>(backtest.stake_yuan);
    }
    return backtest;
}

QStringList ticket_backtest_lines(const TicketBacktest& backtest) {
    if (backtest.draws == 0)
        return {QStringLiteral("没有可回测的开奖")};
    const QString p = p_value_text(backtest.p_value);
    // "<0.0001" reads as "p < 0.0001", a shown value as "p = 0.5231".
    const QString p_part =
        p.startsWith(u'<') ? QStringLiteral("p ") + p.left(1) + u' ' + p.mid(1) : QStringLiteral("p = ") + p;
    return {QStringLiteral("最近%1期：中奖%2期，随机期望%3期，%4")
                .arg(backtest.draws)
                .arg(backtest.wins)
                .arg(format_fixed(backtest.expected_wins, 2), p_part),
            QStringLiteral("投入%1元，奖金%2元，净%3元，返奖率%4%（随机选号约%5%）")
                .arg(backtest.stake_yuan)
                .arg(format_fixed(backtest.prizes_yuan, 0), format_fixed(backtest.net_yuan, 0),
                     format_fixed(backtest.return_rate * 100, 2), format_fixed(backtest.game_return_rate * 100, 2))};
}

}  // namespace dc
