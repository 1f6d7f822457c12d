/*
 * Checks a tracked ticket from entry to score: naming its play, reading typed numbers, counting
 * bets, stake and expected prize, and settling it against a draw. The entry tests give the same
 * text to read_ticket_entry and to a stored ticket, whose counts must agree. The scoring test
 * looks up a draw with find_draw in the tables of priced_draws.h and passes it to score_ticket.
 * Tickets come from ticket_of for typed plays and from filtered_ticket for sets of numbers. A bet
 * costs 2 yuan per multiple.
 */
#include "stats/tracking/tracked_ticket.h"

#include "priced_draws.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// The text is stored as typed and not checked, so a ticket that entry would refuse can be built
// too. The issue stays 0 in the tests that score nothing.
TrackedTicket ticket_of(LotteryKind kind, TrackedPlay play, const char16_t* numbers, int multiple = 1,
                        std::int64_t issue = 0) {
    TrackedTicket ticket;
    ticket.kind = kind;
    ticket.play = play;
    ticket.numbers = QString::fromUtf16(numbers);
    ticket.multiple = multiple;
    ticket.issue = issue;
    return ticket;
}

// The tickets are integers. The group sets here write their digits ascending, so 355 stands for
// its three orders. The text in ticket.numbers is left unset, as this play takes its numbers from
// the filtered set.
TrackedTicket filtered_ticket(LotteryKind kind, TicketPlay play, std::vector<std::int32_t> numbers, int multiple,
                              std::int64_t issue = 0) {
    TrackedTicket ticket;
    ticket.kind = kind;
    ticket.play = TrackedPlay::FilterSet;
    ticket.filtered.kind = kind;
    ticket.filtered.play = play;
    ticket.filtered.numbers = std::move(numbers);
    ticket.filtered.multiple = 1;  // the filter's own multiple, which the ticket's replaces
    ticket.multiple = multiple;
    ticket.issue = issue;
    return ticket;
}

TEST(TrackedTicketTest, NamesEachPlayAndReadsTheNameBack) {
    // The names run parallel to all_tracked_plays, so a play added there needs its name here at
    // the same index.
    const std::vector<const char16_t*> names{u"直选单式", u"直选复式", u"组三", u"组六", u"缩水选号"};
    for (std::size_t i = 0; i < all_tracked_plays.size(); ++i) {
        EXPECT_EQ(tracked_play_text(all_tracked_plays[i]), QString::fromUtf16(names[i]));
        EXPECT_EQ(tracked_play_from_text(QString::fromUtf16(names[i])), all_tracked_plays[i]);
    }
    // An unknown or empty name reads as no play instead of falling back to one.
    EXPECT_EQ(tracked_play_from_text(u"组选"), std::nullopt);
    EXPECT_EQ(tracked_play_from_text(u""), std::nullopt);
}

// bets leaves the multiple out, while stake and expected_prize include it: one P5 bet at multiple
// 3 is 1 bet, 6 yuan and an expected 3 yuan.
struct BetCase {
    LotteryKind kind;
    TrackedPlay play;
    const char16_t* numbers;
    int multiple;
    std::int64_t bets;
    std::int64_t stake;
    double expected_prize;  // at the fixed prizes, worked by hand
};

// The expected prize is bets × winning orders / outcomes × fixed prize × multiple, with 1 order
// for a direct bet, 3 for 组三 and 6 for 组六. 组三 on n digits makes n(n − 1) bets because either digit
// of two may be the doubled one: "12" gives 112 and 122.
TEST(TrackedTicketTest, CountsTheBetsStakeAndExpectedPrizeOfEachPlay) {
    using enum TrackedPlay;
    const std::vector<BetCase> cases{
        // 1/1000 × 1040.
        {LotteryKind::D3, DirectSingle, u"123", 1, 1, 2, 1.04},
        {LotteryKind::P3, DirectSingle, u"111", 1, 1, 2, 1.04},
        // 1/100000 × 100000 × 3.
        {LotteryKind::P5, DirectSingle, u"12345", 3, 1, 6, 3},
        // 2 × 3 × 2 = 12 bets; 12/1000 × 1040 × 2.
        {LotteryKind::D3, DirectCompound, u"13/579/02", 2, 12, 48, 24.96},
        {LotteryKind::D3, DirectCompound, u" 1 3 / 579 /0 2 ", 1, 12, 24, 12.48},
        {LotteryKind::D3, DirectCompound, u"13／579／02", 1, 12, 24, 12.48},
        {LotteryKind::P3, DirectCompound, u"1/2/3", 1, 1, 2, 1.04},
        // 2^5 = 32 bets; 32/100000 × 100000.
        {LotteryKind::P5, DirectCompound, u"01/23/45/67/89", 1, 32, 64, 32},
        // n(n−1): 4 × 3 = 12 bets; 12 × 3/1000 × 346.
        {LotteryKind::D3, GroupThree, u"0145", 1, 12, 24, 12.456},
        {LotteryKind::P3, GroupThree, u"12", 1, 2, 4, 2.076},
        {LotteryKind::D3, GroupThree, u"0123456789", 1, 90, 180, 93.42},
        // C(n,3): 4 bets; 4 × 6/1000 × 173 × 5.
        {LotteryKind::P3, GroupSix, u"0145", 5, 4, 40, 20.76},
        {LotteryKind::D3, GroupSix, u"123", 1, 1, 2, 1.038},
        {LotteryKind::D3, GroupSix, u"0123456789", 1, 120, 240, 124.56},
    };
    for (const BetCase& c : cases) {
        const TrackedTicket ticket = ticket_of(c.kind, c.play, c.numbers, c.multiple);
        SCOPED_TRACE(ticket.numbers.toStdString());
        // Entry and stored ticket are counted by separate calls, which must agree, or the count
        // shown while typing would differ from the one tracked.
        const TicketEntryReading reading = read_ticket_entry(c.kind, c.play, ticket.numbers, c.multiple);
        EXPECT_EQ(reading.error, std::nullopt);
        EXPECT_EQ(reading.bets, c.bets);
        EXPECT_EQ(ticket_bets(ticket), c.bets);
        EXPECT_EQ(ticket_stake_yuan(ticket), c.stake);
        EXPECT_NEAR(ticket_expected_prize_yuan(ticket), c.expected_prize, 1e-9);
    }
}

TEST(TrackedTicketTest, ShowsTheBetsAndStakeWhileTyping) {
    // 2 × 3 × 2 = 12 bets. The multiple goes to both calls because the reading's bets do not
    // include it: 12 × 2 yuan × 3 = 72.
    const TicketEntryReading reading = read_ticket_entry(LotteryKind::D3, TrackedPlay::DirectCompound, "13/579/02", 3);
    EXPECT_EQ(ticket_entry_line(reading, 3), QStringLiteral("共12注，投入72元"));
}

struct RefusalCase {
    LotteryKind kind;
    TrackedPlay play;
    const char16_t* numbers;
    int multiple;
    const char16_t* reason;
};

// Spaces alone count as no input. An empty position is refused, even the last one after a closing
// "/". Repeated digits are refused rather than merged, and the message names the digit. The
// multiple's bounds are inclusive: 0 and 100 are the nearest values outside 1-99.
TEST(TrackedTicketTest, RefusesATicketItCannotCountAndSaysWhy) {
    using enum TrackedPlay;
    const std::vector<RefusalCase> cases{
        {LotteryKind::D3, DirectSingle, u"", 1, u"请输入号码"},
        {LotteryKind::D3, DirectSingle, u"   ", 1, u"请输入号码"},
        {LotteryKind::D3, DirectSingle, u"12", 1, u"直选单式需要3位数字"},
        {LotteryKind::P3, DirectSingle, u"1234", 1, u"直选单式需要3位数字"},
        {LotteryKind::P5, DirectSingle, u"123", 1, u"直选单式需要5位数字"},
        {LotteryKind::D3, DirectSingle, u"12a", 1, u"“a”不是 0-9 中的数字"},
        {LotteryKind::D3, DirectSingle, u"1/2/3", 1, u"直选单式不用“/”分开各位；每位多个号码请选直选复式"},
        {LotteryKind::D3, DirectCompound, u"13/579", 1, u"直选复式需要3个位置，用/分开"},
        {LotteryKind::D3, DirectCompound, u"1/3/5/7", 1, u"直选复式需要3个位置，用/分开"},
        {LotteryKind::P5, DirectCompound, u"1/2/3", 1, u"直选复式需要5个位置，用/分开"},
        {LotteryKind::D3, DirectCompound, u"13//02", 1, u"直选复式的十位没有号码"},
        {LotteryKind::P5, DirectCompound, u"1/2/3/4/", 1, u"直选复式的第五位没有号码"},
        {LotteryKind::D3, DirectCompound, u"13/5x/02", 1, u"“x”不是 0-9 中的数字"},
        {LotteryKind::D3, DirectCompound, u"13/595/02", 1, u"直选复式的十位有重复的号码5"},
        {LotteryKind::D3, GroupThree, u"1", 1, u"组三需要至少2个不同的号码"},
        {LotteryKind::D3, GroupThree, u"1123", 1, u"组三有重复的号码1"},
        {LotteryKind::P3, GroupThree, u"1,2", 1, u"“,”不是 0-9 中的数字"},
        {LotteryKind::P5, GroupThree, u"0145", 1, u"组三只适用于3D和P3"},
        {LotteryKind::P3, GroupSix, u"12", 1, u"组六需要至少3个不同的号码"},
        {LotteryKind::D3, GroupSix, u"1233", 1, u"组六有重复的号码3"},
        {LotteryKind::P5, GroupSix, u"0145", 1, u"组六只适用于3D和P3"},
        {LotteryKind::D3, DirectSingle, u"123", 0, u"倍数需要在1-99之间"},
        {LotteryKind::D3, GroupSix, u"0145", 100, u"倍数需要在1-99之间"},
        {LotteryKind::D3, FilterSet, u"", 1, u"缩水选号从“选号缩水”的结果加入，无需输入号码"},
    };
    for (const RefusalCase& c : cases) {
        const QString numbers = QString::fromUtf16(c.numbers);
        SCOPED_TRACE(numbers.toStdString());
        const TicketEntryReading reading = read_ticket_entry(c.kind, c.play, numbers, c.multiple);
        // A refused entry counts 0 bets, and its line shows the reason in place of the count and
        // stake.
        EXPECT_EQ(reading.bets, 0);
        EXPECT_EQ(reading.error, QString::fromUtf16(c.reason));
        EXPECT_EQ(ticket_entry_line(reading, c.multiple), QString::fromUtf16(c.reason));
    }
}

TEST(TrackedTicketTest, BuysNothingWithATicketTheEntryWouldRefuse) {
    // A hand-edited tracking file may hold one; it must not count as bets bought.
    const TrackedTicket ticket = ticket_of(LotteryKind::P5, TrackedPlay::GroupSix, u"0145", 2);
    // As a 3D ticket the same digits would make C(4,3) = 4 bets; P5 has no 组六, so the count is 0
    // whatever the multiple.
    EXPECT_EQ(ticket_bets(ticket), 0);
    EXPECT_EQ(ticket_stake_yuan(ticket), 0);
    EXPECT_EQ(ticket_expected_prize_yuan(ticket), 0);
}

TEST(TrackedTicketTest, TakesAFilteredSetWithTheTicketsOwnMultiple) {
    const TrackedTicket ticket = filtered_ticket(LotteryKind::D3, TicketPlay::Group, {112, 123}, 2);
    // The stake shows which multiple is used: 2 bets × 2 yuan × the ticket's 2 = 8, where the
    // filter's own 1 would give 4.
    EXPECT_EQ(ticket_bets(ticket), 2);
    EXPECT_EQ(ticket_stake_yuan(ticket), 8);
    // (3/1000 × 346 for 112 + 6/1000 × 173 for 123) × 2.
    EXPECT_NEAR(ticket_expected_prize_yuan(ticket), 4.152, 1e-9);

    const TicketEntryReading reading = read_filter_set_entry(ticket.filtered, 2);
    EXPECT_EQ(reading.bets, 2);
    EXPECT_EQ(reading.error, std::nullopt);
    // An empty set is refused with a message of its own, while the multiple keeps the bounds of
    // typed entries.
    EXPECT_EQ(read_filter_set_entry(TicketSet{}, 1).error, QStringLiteral("缩水结果中没有号码"));
    EXPECT_EQ(read_filter_set_entry(ticket.filtered, 100).error, QStringLiteral("倍数需要在1-99之间"));
}

// winning_bets leaves the multiple out, while prize and net include it. net is the prize less the
// whole stake, so a losing ticket shows its stake as a negative number.
struct ScoreCase {
    const char* name;
    TrackedTicket ticket;
    std::int64_t winning_bets;
    double prize;
    double net;
};

TEST(TrackedTicketTest, ScoresEachPlayAgainstItsDrawWithTheDrawsOwnOrTheFixedPrize) {
    using enum TrackedPlay;
    const DrawTablePtr d3 = test::d3_priced_draws();
    const DrawTablePtr p5 = test::p5_priced_draws();
    // 组三 on "35" at multiple 3 is 2 bets for 12 yuan; 355 pays its own 350 × 3 = 1050, net 1038. A
    // draw with a digit missing lets no bet win and returns no stake, so 1000 bets lose 2000. A 豹子
    // can win for direct play but not for 组三, 组六 or a filtered group set, even one holding 777.
    const std::vector<ScoreCase> cases{
        {"a single pays the draw's own prize per multiple",
         ticket_of(LotteryKind::D3, DirectSingle, u"135", 2, 2026002), 1, 2400, 2396},
        {"a single in another order loses", ticket_of(LotteryKind::D3, DirectSingle, u"531", 1, 2026002), 0, 0, -2},
        {"a direct column of 0 pays the fixed prize", ticket_of(LotteryKind::D3, DirectSingle, u"777", 1, 2026001), 1,
         1040, 1038},
        // 12 bets, one of them 1-3-5.
        {"a compound wins with one bet", ticket_of(LotteryKind::D3, DirectCompound, u"13/359/05", 1, 2026002), 1, 1200,
         1176},
        {"a compound with no prize of its own", ticket_of(LotteryKind::D3, DirectCompound, u"13/359/05", 1, 2026003), 1,
         1040, 1016},
        {"a compound missing one position's digit",
         ticket_of(LotteryKind::D3, DirectCompound, u"13/359/04", 1, 2026003), 0, 0, -24},
        // 2 bets × 3.
        {"组三 on a pair", ticket_of(LotteryKind::D3, GroupThree, u"35", 3, 2026003), 1, 1050, 1038},
        {"组三 on three different digits", ticket_of(LotteryKind::D3, GroupThree, u"135", 1, 2026002), 0, 0, -12},
        {"组三 on a 豹子", ticket_of(LotteryKind::D3, GroupThree, u"0123456789", 1, 2026001), 0, 0, -180},
        {"组三 without the pair's second digit", ticket_of(LotteryKind::D3, GroupThree, u"36", 1, 2026003), 0, 0, -4},
        {"组六 with its own prize", ticket_of(LotteryKind::D3, GroupSix, u"1345", 1, 2026002), 1, 180, 172},
        {"组六 at the fixed prize", ticket_of(LotteryKind::D3, GroupSix, u"246", 1, 2026005), 1, 173, 171},
        {"组六 in any order", ticket_of(LotteryKind::D3, GroupSix, u"135", 1, 2026006), 1, 173, 171},
        {"组六 on a pair", ticket_of(LotteryKind::D3, GroupSix, u"345", 1, 2026003), 0, 0, -2},
        {"组六 on a 豹子", ticket_of(LotteryKind::D3, GroupSix, u"0123456789", 1, 2026001), 0, 0, -240},
        {"every direct bet on a draw with a digit missing",
         ticket_of(LotteryKind::D3, DirectCompound, u"0123456789/0123456789/0123456789", 1, 2026004), 0, 0, -2000},
        {"a filtered direct set", filtered_ticket(LotteryKind::D3, TicketPlay::Direct, {135, 246}, 1, 2026002), 1, 1200,
         1196},
        {"a filtered direct set in another order",
         filtered_ticket(LotteryKind::D3, TicketPlay::Direct, {135}, 1, 2026006), 0, 0, -2},
        {"a filtered group set on 组六", filtered_ticket(LotteryKind::D3, TicketPlay::Group, {135, 355}, 2, 2026002), 1,
         360, 352},
        {"a filtered group set on 组三", filtered_ticket(LotteryKind::D3, TicketPlay::Group, {135, 355}, 1, 2026003), 1,
         350, 346},
        {"a filtered group set on another order",
         filtered_ticket(LotteryKind::D3, TicketPlay::Group, {135}, 1, 2026006), 1, 173, 171},
        {"a filtered group set on a 豹子", filtered_ticket(LotteryKind::D3, TicketPlay::Group, {777}, 1, 2026001), 0, 0,
         -2},
        {"P5 at the fixed prize", ticket_of(LotteryKind::P5, DirectSingle, u"12345", 1, 26001), 1, 100000, 99998},
        {"P5 with its own prize", ticket_of(LotteryKind::P5, DirectCompound, u"5/4/3/2/01", 2, 26002), 1, 198000,
         197992},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An issue alone does not settle the draw: 26001 would be found in both tables, as
        // find_draw takes either issue form. The ticket's kind picks the table.
        const DrawTable& table = c.ticket.kind == LotteryKind::P5 ? *p5 : *d3;
        const DrawRow* draw = find_draw(table, c.ticket.issue);
        // Stops the test on a missing draw, as the pointer is dereferenced next.
        ASSERT_NE(draw, nullptr);
        const TicketScore score = score_ticket(c.ticket, *draw);
        EXPECT_EQ(score.winning_bets, c.winning_bets);
        EXPECT_DOUBLE_EQ(score.prize_yuan, c.prize);
        EXPECT_DOUBLE_EQ(score.net_yuan, c.net);
    }
}

TEST(TrackedTicketTest, FindsTheDrawByEitherIssueForm) {
    const DrawTablePtr d3 = test::d3_priced_draws();
    const DrawTablePtr p5 = test::p5_priced_draws();
    // Each pair is the issue asked for and the issue found: 26001 and 2026001 reach the same draw,
    // which keeps its stored form.
    const std::vector<std::pair<std::int64_t, std::int64_t>> found{
        {2026001, 2026001}, {26001, 2026001}, {2026004, 2026004}, {26006, 2026006}, {2026003, 2026003}};
    for (const auto& [asked, issue] : found) {
        SCOPED_TRACE(asked);
        const DrawRow* draw = find_draw(*d3, asked);
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->issue(), issue);
    }
    // 2026000 and 2026007 lie just outside the table; 2025003 and 2027003 share their last three
    // digits with a stored draw, so the year must count.
    for (const std::int64_t missing : {2026000, 2026007, 2025003, 2027003, 26000, 0})
        EXPECT_EQ(find_draw(*d3, missing), nullptr) << missing;
    // The other way round: a draw stored with a two-digit year is found by the long form and still
    // reports 26002.
    ASSERT_NE(find_draw(*p5, 2026002), nullptr);
    EXPECT_EQ(find_draw(*p5, 2026002)->issue(), 26002);
    EXPECT_EQ(find_draw(DrawTable(LotteryKind::D3, {}), 2026001), nullptr);
}

}  // namespace
}  // namespace dc
