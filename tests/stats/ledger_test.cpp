/*
 * Scores short ticket lists against a table of priced D3 draws and checks the three results of
 * score_ledger: a score per ticket, the totals, and the running net for the chart. The totals then
 * go through ledger_total_lines, whose text is compared word for word. The last test fills in the
 * totals itself, so it checks the wording and rounding apart from the scoring.
 */
#include "stats/tracking/ledger.h"

#include "priced_draws.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TrackedTicket ticket_of(LotteryKind kind, TrackedPlay play, const char* numbers, int multiple, std::int64_t issue) {
    TrackedTicket ticket;
    ticket.kind = kind;
    ticket.play = play;
    ticket.numbers = QString::fromUtf8(numbers);
    ticket.multiple = multiple;
    ticket.issue = issue;
    return ticket;
}

// The two null tables stand for kinds without draws; a ticket of such a kind counts as waiting and
// is no error.
TablesByKind d3_only() {
    return {test::d3_priced_draws(), nullptr, nullptr};
}

TEST(LedgerTest, TotalsTheScoredEntriesAndTheOnesStillWaiting) {
    const std::vector<TrackedTicket> tickets{
        // 135 drawn, its own 1200 × 2; stake 4; chance 1/1000 × 1040 × 2 = 2.08.
        ticket_of(LotteryKind::D3, TrackedPlay::DirectSingle, "135", 2, 2026002),
        // The 豹子 777, named in the short form: 4 bets lost; stake 8; chance 4 × 6/1000 × 173 = 4.152.
        ticket_of(LotteryKind::D3, TrackedPlay::GroupSix, "1345", 1, 26001),
        // Not drawn yet.
        ticket_of(LotteryKind::D3, TrackedPlay::DirectSingle, "123", 1, 2026099),
        // No P5 table at all.
        ticket_of(LotteryKind::P5, TrackedPlay::DirectSingle, "12345", 3, 26001),
    };
    const LedgerScores ledger = score_ledger(tickets, d3_only());

    // Scores keep the tickets' order and length, with an empty optional for a waiting ticket, so
    // index i here is ticket i.
    ASSERT_EQ(ledger.scores.size(), 4u);
    ASSERT_TRUE(ledger.scores[0].has_value());
    EXPECT_DOUBLE_EQ(ledger.scores[0]->prize_yuan, 2400);
    ASSERT_TRUE(ledger.scores[1].has_value());
    EXPECT_DOUBLE_EQ(ledger.scores[1]->net_yuan, -8);
    EXPECT_FALSE(ledger.scores[2].has_value());
    EXPECT_FALSE(ledger.scores[3].has_value());

    // Stakes are 2 yuan a bet: 4 + 8 = 12 scored, and 2 + 2 · 3 = 8 waiting, which stays out of
    // the net. The return rate is a plain ratio, 2400 / 12 = 200, and becomes a percentage only in
    // the text.
    const LedgerTotals& totals = ledger.totals;
    EXPECT_EQ(totals.scored_entries, 2);
    EXPECT_EQ(totals.pending_entries, 2);
    EXPECT_EQ(totals.stake_yuan, 12);
    EXPECT_EQ(totals.pending_stake_yuan, 8);
    EXPECT_DOUBLE_EQ(totals.prizes_yuan, 2400);
    EXPECT_DOUBLE_EQ(totals.net_yuan, 2388);
    EXPECT_DOUBLE_EQ(totals.return_rate, 200);
    EXPECT_NEAR(totals.expected_prizes_yuan, 6.232, 1e-9);
    EXPECT_NEAR(totals.expected_net_yuan, -5.768, 1e-9);

    // The expected return rate is worked from the totals: 6.232 / 12 = 51.93%.
    EXPECT_EQ(ledger_total_lines(totals),
              (QStringList{QStringLiteral("已开奖2笔：投入12元，奖金2400.00元，净2388.00元，返奖率20000.00%"),
                           QStringLiteral("按随机期望：奖金6.23元，净-5.77元（返奖率约51.93%）"),
                           QStringLiteral("待开奖2笔，投入8元")}));
}

// The order must come from the draw, not the number as typed: 26001 names the same draw as
// 2026001, and sorting the raw numbers would put it first. Entries of one draw keep their given
// order, so the win comes before the loss: 1040 − 2 = 1038, then 1036, then 1034. Each point still
// carries the issue as its ticket wrote it.
TEST(LedgerTest, ChartsTheScoredEntriesByDrawThenInTheOrderGiven) {
    // Each 1 bet × 1: stake 2, chance 1.04, so the expected net falls 0.96 an entry.
    const std::vector<TrackedTicket> tickets{
        ticket_of(LotteryKind::D3, TrackedPlay::DirectSingle, "000", 1, 2026002),  // lost
        ticket_of(LotteryKind::D3, TrackedPlay::DirectSingle, "123", 1, 2026099),  // waiting: no point
        ticket_of(LotteryKind::D3, TrackedPlay::DirectSingle, "777", 1, 2026001),  // won the fixed 1040
        ticket_of(LotteryKind::D3, TrackedPlay::DirectSingle, "000", 1, 26001),    // lost, same draw as the last
    };
    const std::vector<LedgerPoint> points = score_ledger(tickets, d3_only()).cumulative;
    ASSERT_EQ(points.size(), 3u);
    const std::vector<std::int64_t> issues{2026001, 26001, 2026002};
    const std::vector<double> nets{1038, 1036, 1034};
    const std::vector<double> expected_nets{-0.96, -1.92, -2.88};
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].issue, issues[i]);
        EXPECT_DOUBLE_EQ(points[i].net_yuan, nets[i]);
        EXPECT_NEAR(points[i].expected_net_yuan, expected_nets[i], 1e-9);
    }
}

// With nothing staked both rates read 0 where a plain division would be 0 / 0, and without waiting
// entries the third line is left out.
TEST(LedgerTest, ShowsAnEmptyLedgerWithoutAWaitingLine) {
    const LedgerScores ledger = score_ledger({}, TablesByKind{});
    EXPECT_TRUE(ledger.scores.empty());
    EXPECT_TRUE(ledger.cumulative.empty());
    EXPECT_EQ(ledger.totals.return_rate, 0);
    EXPECT_EQ(ledger_total_lines(ledger.totals),
              (QStringList{QStringLiteral("已开奖0笔：投入0元，奖金0.00元，净0.00元，返奖率0.00%"),
                           QStringLiteral("按随机期望：奖金0.00元，净0.00元（返奖率约0.00%）")}));
}

TEST(LedgerTest, KeepsFenInTheAmounts) {
    LedgerTotals totals;
    totals.scored_entries = 1;
    totals.stake_yuan = 4;
    totals.prizes_yuan = 1234.5;
    totals.net_yuan = 1230.5;
    totals.return_rate = 308.625;
    totals.expected_prizes_yuan = 2.08;
    totals.expected_net_yuan = -1.92;
    EXPECT_EQ(ledger_total_lines(totals),
              (QStringList{QStringLiteral("已开奖1笔：投入4元，奖金1234.50元，净1230.50元，返奖率30862.50%"),
                           QStringLiteral("按随机期望：奖金2.08元，净-1.92元（返奖率约52.00%）")}));
}

}  // namespace
}  // namespace dc
