/*
 * Replays ticket sets over short 3D histories and compares wins, p-value, stake, prizes and report
 * lines with figures worked out by hand. history_of turns HandDraw rows into feed text for
 * parse_feed, filter_tickets makes the sets, backtest_ticket_set scores them and
 * ticket_backtest_lines words the outcome. binomial_mass gives the p-values by a second route.
 */
#include "draws/feed_parser.h"
#include "stats/tickets/ticket_filter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dc {
namespace {

struct HandDraw {
    const char* digits;
    const char* direct_prize;  // "单选金额"; "-" or "0" for none
    const char* group_three_prize = "-";
    const char* group_six_prize = "-";
};

// A 3D history, newest first, with each draw's own prizes as given.
DrawTable history_of(const std::vector<HandDraw>& newest_first) {
    // Walks the list from its back, so the feed starts with the oldest draw. The loop head
    // compares before it decrements, so the body never sees a wrapped unsigned index and an empty
    // list gives an empty feed.
    QString feed;
    for (std::size_t i = newest_first.size(); i-- > 0;) {
        const HandDraw& draw = newest_first[i];
        // The oldest draw gets 2024001: with 11 draws, i = 10 gives 2024001 and i = 0 gives
        // 2024011.
        QStringList fields{QString::number(2024001 + static_cast<int>(newest_first.size() - 1 - i)), "2024-01-01"};
        for (const char* c = draw.digits; *c != 0; ++c)
            fields << QString(QChar::fromLatin1(*c));
        // These fields are told apart by position alone, so the digits must be three characters
        // and the prizes must keep their places among the fillers.
        fields << "0"
               << "0"
               << "0"
               << "1"
               << "1"
               << "1000"
               << "1" << draw.direct_prize << "1" << draw.group_three_prize << "1" << draw.group_six_prize;
        feed += fields.join(u' ') + u'\n';
    }
    return parse_feed(feed, LotteryKind::D3);
}

// C(n, j) p^j (1 - p)^(n - j), summed by hand for the tails.
double binomial_mass(int n, int j, double p) {
    // Each pass leaves the whole number C(n - j + i, i): for n = 10 and j = 2 that is 9, then 9 ×
    // 10 / 2 = 45. With j = 0 the loop is skipped and 1 stands.
    double coefficient = 1;
    for (int i = 1; i <= j; ++i)
        coefficient = coefficient * (n - j + i) / i;
    return coefficient * std::pow(p, j) * std::pow(1 - p, n - j);
}

TEST(TicketBacktestTest, CountsTheWinsOfADirectSetWithTheDrawsOwnOrTheFixedPrize) {
    TicketConditions conditions;
    conditions.positions[0] = 1;  // 百位 0: the 100 tickets 000-099
    const TicketSet set = filter_tickets(conditions);
    // Three wins: one pays its own 1200, one has no prize ("-") and one a zero: 1040 each.
    const DrawTable table = history_of({{"012", "1200"},
                                        {"512", "-"},
                                        {"099", "-"},
                                        {"612", "-"},
                                        {"712", "-"},
                                        {"000", "0"},
                                        {"812", "-"},
                                        {"912", "-"},
                                        {"312", "-"},
                                        {"412", "-"},
                                        {"055", "-"}});
    const TicketBacktest backtest = backtest_ticket_set(set, table, 10);  // the oldest draw, "055", is left out
    EXPECT_EQ(backtest.draws, 10);
    EXPECT_EQ(backtest.wins, 3);
    EXPECT_DOUBLE_EQ(backtest.expected_wins, 1.0);
    const double at_least_three = 1 - binomial_mass(10, 0, 0.1) - binomial_mass(10, 1, 0.1) - binomial_mass(10, 2, 0.1);
    // The p-value is two-sided: the upper tail of 0.0702 doubled gives 0.1404.
    EXPECT_NEAR(backtest.p_value, 2 * at_least_three, 1e-12);
    EXPECT_EQ(backtest.stake_yuan, 2000);
    EXPECT_DOUBLE_EQ(backtest.prizes_yuan, 3280);
    EXPECT_DOUBLE_EQ(backtest.net_yuan, 1280);
    EXPECT_DOUBLE_EQ(backtest.return_rate, 1.64);
    // A random 100 tickets: 100/1000 of each draw's prize, 9 × 1040 + 1200 = 10560 in all.
    EXPECT_DOUBLE_EQ(backtest.game_return_rate, 1056.0 / 2000.0);
    EXPECT_EQ(ticket_backtest_lines(backtest),
              (QStringList{QStringLiteral("最近10期：中奖3期，随机期望1.00期，p = 0.1404"),
                           QStringLiteral("投入2000元，奖金3280元，净1280元，返奖率164.00%（随机选号约52.80%）")}));
}

TEST(TicketBacktestTest, PaysGroupWinsByTheirFormAndNeverOnALeopard) {
    TicketConditions conditions;
    conditions.play = TicketPlay::Group;
    conditions.kill = static_cast<DigitMask>(all_digits & ~0b1110);            // the digits 1, 2, 3
    conditions.values[static_cast<std::size_t>(Indicator::Sum)] = {"4", "6"};  // 112 and 123
    TicketSet set = filter_tickets(conditions);
    // 222 also sums to 6 but is a 豹子, which group play leaves out.
    ASSERT_EQ(set.numbers, (std::vector<std::int32_t>{112, 123}));
    set.multiple = 2;
    const DrawTable table = history_of({{"321", "-", "-", "180"}, {"121", "-", "-", "-"}, {"111", "-"}, {"456", "-"}});
    const TicketBacktest backtest = backtest_ticket_set(set, table, 300);
    EXPECT_EQ(backtest.draws, 4);
    // 321 wins as 123 in another order and 121 as 112; 111 and 456 match no number of the set.
    EXPECT_EQ(backtest.wins, 2);
    // 112 has 3 orders and 123 has 6, so 9 of 1000 outcomes win.
    EXPECT_DOUBLE_EQ(backtest.expected_wins, 4 * 0.009);
    const double at_least_two = 1 - binomial_mass(4, 0, 0.009) - binomial_mass(4, 1, 0.009);
    EXPECT_NEAR(backtest.p_value, 2 * at_least_two, 1e-12);
    EXPECT_EQ(backtest.stake_yuan, 2 * 2 * 2 * 4);
    // Per draw (6 × 组六 prize + 3 × 组三 prize) / 1000 × 2: (1080 + 1038 + 3 × 2076) / 1000 × 2 = 16.692.
    EXPECT_NEAR(backtest.game_return_rate, 16.692 / 32, 1e-12);
    // 321 pays its own 180; 121 has no prize of its own and pays the fixed 346.
    EXPECT_DOUBLE_EQ(backtest.prizes_yuan, 2 * (180 + 346));
    EXPECT_EQ(ticket_backtest_lines(backtest),
              (QStringList{QStringLiteral("最近4期：中奖2期，随机期望0.04期，p = 0.0010"),
                           QStringLiteral("投入32元，奖金1052元，净1020元，返奖率3287.50%（随机选号约52.16%）")}));
}

TEST(TicketBacktestTest, SaysSoWhenThereIsNoDrawToTest) {
    const TicketSet set = filter_tickets(TicketConditions{});
    // A draw without all its digits is not counted.
    const TicketBacktest backtest = backtest_ticket_set(set, history_of({{"1-3", "-"}}), 300);
    EXPECT_EQ(backtest.draws, 0);
    // Without draws there is no evidence against chance, so the p-value is 1, and one line
    // replaces the usual two.
    EXPECT_EQ(backtest.p_value, 1);
    EXPECT_EQ(ticket_backtest_lines(backtest), QStringList{QStringLiteral("没有可回测的开奖")});
}

}  // namespace
}  // namespace dc
