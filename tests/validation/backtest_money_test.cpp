// The back-test in yuan: each draw's own 直选 prize or the fixed one, the bets a selection
// buys, and the table "回测资金" on small runs worked by hand.

#include "validation/backtest_money.h"
#include "draws/feed_parser.h"
#include "stats/tickets/ticket_prizes.h"
#include "support/draw_fixture.h"
#include "support/sample_feed.h"
#include "validation/backtest.h"
#include "validation/money_table.h"
#include "validation/validation_run.h"

#include <gtest/gtest.h>

#include <vector>

namespace dc {
namespace {

const QStringList no_digits;

// A feed line of `kind` whose 直选 prize field reads `prize`.
QString line_with_prize(LotteryKind kind, std::int64_t issue, const QString& prize, const QStringList& digits = {}) {
    const QString column = kind == LotteryKind::D3   ? QStringLiteral("单选金额")
                           : kind == LotteryKind::P3 ? QStringLiteral("直选金额")
                                                     : QStringLiteral("单注奖金");
    QStringList fields = test::feed_line(kind, issue, digits).split(u' ');
    fields[column_names(kind).indexOf(column)] = prize;
    return fields.join(u' ');
}

// ---- The prize of one draw ----------------------------------------------------------------

TEST(StraightPrize, TheDrawsOwnPositiveFigureElseTheFixedPrize) {
    struct Case {
        LotteryKind kind;
        const char* field;
        double prize;
    };
    const Case cases[] = {
        {LotteryKind::D3, "1040", 1040.0},   {LotteryKind::D3, "1200", 1200.0}, {LotteryKind::D3, "0", 1040.0},
        {LotteryKind::D3, "-", 1040.0},      {LotteryKind::D3, "-5", 1040.0},   {LotteryKind::P3, "987.5", 987.5},
        {LotteryKind::P3, "--", 1040.0},     {LotteryKind::P3, "0.0", 1040.0},  {LotteryKind::P5, "100000", 100000.0},
        {LotteryKind::P5, "98000", 98000.0}, {LotteryKind::P5, "无", 100000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kind_text(c.kind).toStdString() + " " + c.field);
        const DrawTable table = parse_feed(line_with_prize(c.kind, 2024001, QString::fromUtf8(c.field)), c.kind);
        EXPECT_EQ(draw_prize(c.kind, table.row(0), PrizeClass::Direct), c.prize);
    }
}

// ---- The bets of a selection ------------------------------------------------------------

DigitSelection selection_of(std::initializer_list<std::int64_t> digits) {
    DigitSelection selection;
    for (std::int64_t digit : digits)
        selection.digits[static_cast<std::size_t>(selection.size++)] = digit;
    return selection;
}

// Every window's hot selection at each position, the same for all three windows.
DrawValidations selected(const std::vector<DigitSelection>& per_position) {
    DrawValidations validations(static_cast<int>(per_position.size()), false);
    for (int w = 0; w < analysis_period_count; ++w)
        for (std::size_t p = 0; p < per_position.size(); ++p)
            validations.set_selection(SelectionKind::Hot, w, static_cast<int>(p), per_position[p]);
    return validations;
}

TEST(BetsOfSelection, TheProductOfTheDigitsZeroToNineAtEachPosition) {
    struct Case {
        const char* name;
        std::vector<DigitSelection> four_codes;
        std::int64_t three_codes;
        std::int64_t four_codes_bets;
    };
    const Case cases[] = {
        {"full", {selection_of({1, 2, 3, 4}), selection_of({5, 6, 7, 8}), selection_of({0, 9, 8, 7})}, 27, 64},
        {"short", {selection_of({1, 2}), selection_of({5}), selection_of({0, 9, 8})}, 6, 6},
        {"not digits", {selection_of({10, 2, -1, 3}), selection_of({5, 6, 7}), selection_of({0, 9, 8, 7})}, 9, 24},
        {"empty position", {selection_of({1, 2, 3, 4}), DigitSelection{}, selection_of({0, 9, 8, 7})}, 0, 0},
        {"P5 full", std::vector<DigitSelection>(5, selection_of({1, 2, 3, 4})), 243, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawValidations validations = selected(c.four_codes);
        const int positions = static_cast<int>(c.four_codes.size());
        EXPECT_EQ(bets_of_selection(validations, SelectionKind::Hot, 1, CodeMode::Three, positions), c.three_codes);
        EXPECT_EQ(bets_of_selection(validations, SelectionKind::Hot, 1, CodeMode::Four, positions), c.four_codes_bets);
    }
}

// ---- The table of a run -----------------------------------------------------------------

const std::vector<DigitSelection> full{selection_of({1, 2, 3, 4}), selection_of({5, 6, 7, 8}),
                                       selection_of({0, 9, 8, 7})};
const std::vector<DigitSelection> short_selection{selection_of({1, 2}), selection_of({5}), selection_of({0, 9, 8})};

DrawValidation counted(std::int64_t issue, const std::vector<DigitSelection>& selection, bool hit_three,
                       bool hit_four) {
    DrawValidation draw{issue, {}, selected(selection)};
    for (int w = 0; w < analysis_period_count; ++w) {
        draw.validations.set_hit(SelectionKind::Hot, w, CodeMode::Three, hit_three);
        draw.validations.set_hit(SelectionKind::Hot, w, CodeMode::Four, hit_four);
    }
    return draw;
}

DrawDigits digits_of(std::initializer_list<std::int64_t> digits) {
    DrawDigits codes;
    for (std::int64_t digit : digits)
        codes.values[static_cast<std::size_t>(codes.count++)] = digit;
    return codes;
}

// A 3D run of four draws, newest first, every window selecting alike, hot codes only:
//   2024004  150  full selection (27 / 64 bets), won with 3 and 4 codes, own prize 1200
//   2024003  333  short selection {1,2}×{5}×{0,9,8}: 6 bets either way, lost, no own prize
//   2024002  487  full selection, won with 4 codes only (4, 8, 7 are the fourth codes), own prize "0"
//   2024001  too few earlier draws: not counted, its prize of 5000 never paid
struct HandRun {
    DrawTable table;
    ValidationRun run;
};

HandRun hand_run() {
    const QString feed = line_with_prize(LotteryKind::D3, 2024001, "5000", {"1", "5", "0"}) + u'\n' +
                         line_with_prize(LotteryKind::D3, 2024002, "0", {"4", "8", "7"}) + u'\n' +
                         line_with_prize(LotteryKind::D3, 2024003, "-", {"3", "3", "3"}) + u'\n' +
                         line_with_prize(LotteryKind::D3, 2024004, "1200", {"1", "5", "0"}) + u'\n';
    ValidationRun run;
    run.kind = LotteryKind::D3;
    run.validation_periods = 4;
    run.results.results = {counted(2024004, full, true, true),
                           counted(2024003, short_selection, false, false),
                           counted(2024002, full, false, true),
                           {2024001, {}, {}}};
    run.results.results[0].codes = digits_of({1, 5, 0});
    run.results.results[1].codes = digits_of({3, 3, 3});
    run.results.results[2].codes = digits_of({4, 8, 7});
    run.results.results[3].codes = digits_of({1, 5, 0});
    return {parse_feed(feed, LotteryKind::D3), std::move(run)};
}

// 3码: 27 + 6 + 27 = 60 bets, 120 yuan; one win at 1200. A random pick of the same bets
// wins on average (27 · 1200 + 6 · 1040 + 27 · 1040) / 1000 = 66.72 yuan, 55.60 % of 120.
// 4码: 64 + 6 + 64 = 134 bets, 268 yuan; wins at 1200 and at the fixed 1040 = 2240 yuan,
// 835.82 %; at random (64 · 1200 + 6 · 1040 + 64 · 1040) / 1000 = 149.6 yuan, 55.82 %.
TEST(BacktestMoney, ASmallRunWorkedByHand) {
    const HandRun hand = hand_run();
    const BacktestMoney money = backtest_money(hand.run, hand.table);
    ASSERT_EQ(money.rows.size(), 6u);
    const QStringList three{"3", "6-27", "60", "120", "1", "1200", "1080", "1000.00%", "55.60%"};
    const QStringList four{"3", "6-64", "134", "268", "2", "2240", "1972", "835.82%", "55.82%"};
    const char* windows[] = {"30期", "100期", "300期"};
    for (std::size_t r = 0; r < money.rows.size(); ++r) {
        SCOPED_TRACE(r);
        const QStringList head{QString::fromUtf8(windows[r / 2]), r % 2 == 0 ? "热码3码" : "热码4码"};
        EXPECT_EQ(money_table_cells(money.rows[r]), head + (r % 2 == 0 ? three : four));
    }
    EXPECT_EQ(money.rows[1].prizes, 2240.0);
    EXPECT_DOUBLE_EQ(money.rows[1].expected_prizes, 149.6);
    EXPECT_EQ(money.rows[1].net(), 1972.0);
    EXPECT_EQ(money_sentence(money),
              QStringLiteral("每投入100元，按历史开奖返还835.8元（30期热码4码）至1000.0元（30期热码3码）；"
                             "随机选号长期平均返还52元。"));
    EXPECT_EQ(money_table_header(), (QStringList{"窗口", "选号", "计入期数", "每期注数", "总注数", "投入(元)",
                                                 "中奖期数", "奖金(元)", "盈亏(元)", "返奖率", "随机期望返奖率"}));
}

// A drawn number with a value no ticket can name wins nothing, even where the selection
// held it; and prizes shorter than the run are refused rather than read past their end.
TEST(BacktestMoney, OnlyATicketThatExistsWins) {
    HandRun hand = hand_run();
    hand.run.results.results[0].codes = digits_of({1, 5, 10});
    const std::vector<double> prizes{1200.0, 1040.0, 1040.0, 5000.0};
    const BacktestMoney money = backtest_money(hand.run, prizes);
    EXPECT_EQ(money.rows[0].winning_draws, 0);
    EXPECT_EQ(money.rows[1].prizes, 1040.0);
    EXPECT_THROW(backtest_money(hand.run, std::vector<double>(3, 1040.0)), std::out_of_range);
}

// Every draw at the fixed prize: a random pick returns exactly the game's 52 % (50 % in
// P5), whatever the selection buys.
TEST(BacktestMoney, AtTheFixedPrizeChanceReturnsTheGamesShare) {
    struct Case {
        LotteryKind kind;
        int positions;
        const char* rate;
        const char* game;
    };
    for (const Case& c : {Case{LotteryKind::D3, 3, "52.00%", "52"}, Case{LotteryKind::P3, 3, "52.00%", "52"},
                          Case{LotteryKind::P5, 5, "50.00%", "50"}}) {
        SCOPED_TRACE(kind_text(c.kind).toStdString());
        ValidationRun run;
        run.kind = c.kind;
        run.results.results.push_back(
            counted(1, std::vector<DigitSelection>(static_cast<std::size_t>(c.positions), selection_of({1, 2, 3})),
                    false, false));
        run.results.results.push_back(counted(
            2, std::vector<DigitSelection>(static_cast<std::size_t>(c.positions), selection_of({4, 5})), false, false));
        const std::vector<double> prizes(2, fixed_prize(c.kind, PrizeClass::Direct));
        const BacktestMoney money = backtest_money(run, prizes);
        for (const MoneyRow& row : money.rows) {
            EXPECT_EQ(money_table_cells(row)[9], QStringLiteral("0.00%"));
            EXPECT_EQ(money_table_cells(row)[10], QString::fromUtf8(c.rate));
        }
        EXPECT_EQ(money_sentence(money),
                  QStringLiteral("每投入100元，按历史开奖共返还0.0元；随机选号长期平均返还%1元。")
                      .arg(QString::fromUtf8(c.game)));
    }
}

// Without counted draws nothing is staked: no rates, and the sentence says so.
TEST(BacktestMoney, WithoutCountedDrawsNothingIsStaked) {
    const DrawTable table = test::table_of(LotteryKind::P5, QStringList(8, QStringLiteral("12345")));
    const BacktestOutcome outcome = run_backtest({LotteryKind::P5, 8, true}, table);
    ASSERT_TRUE(outcome.money);
    ASSERT_EQ(outcome.money->rows.size(), 12u);
    for (const MoneyRow& row : outcome.money->rows)
        EXPECT_EQ(money_table_cells(row).mid(2), (QStringList{"0", "0", "0", "0", "0", "0", "0", "—", "—"}));
    EXPECT_EQ(money_sentence(*outcome.money),
              QStringLiteral("没有计入统计的期数，无从计算资金；随机选号长期平均每投入100元返还50元。"));
}

// The back-test works the money out beside the comparison, each draw at the prize of its
// own row of the table: twelve draws of 111, two of them counted, each window selecting the
// digit 1 alone, so one bet per draw that always wins. The newest draw's own prize is 1300,
// the other's field holds none.
TEST(BacktestMoney, TheBacktestPaysEachDrawFromItsOwnRow) {
    QString feed;
    for (int issue = 1; issue <= 12; ++issue)
        feed += line_with_prize(LotteryKind::D3, 2024000 + issue, issue == 12 ? "1300" : "-", {"1", "1", "1"}) + u'\n';
    const DrawTable table = parse_feed(feed, LotteryKind::D3);
    const BacktestOutcome outcome = run_backtest({LotteryKind::D3, 12, false}, table);
    ASSERT_TRUE(outcome.money);
    ASSERT_EQ(outcome.money->rows.size(), 6u);
    // 2 bets, 4 yuan; 1300 + 1040 = 2340 yuan won; at random (1300 + 1040) / 1000 = 2.34.
    for (const MoneyRow& row : outcome.money->rows)
        EXPECT_EQ(money_table_cells(row).mid(2),
                  (QStringList{"2", "1", "2", "4", "2", "2340", "2336", "58500.00%", "58.50%"}));

    BacktestOptions without;
    without.compare_with_chance = false;
    EXPECT_FALSE(run_backtest({LotteryKind::D3, 12, false}, table, without).money);
}

}  // namespace
}  // namespace dc
