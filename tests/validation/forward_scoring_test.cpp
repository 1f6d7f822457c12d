// A frozen rule scored on the draws after its freeze: which draws count, their selections
// as the back-test reports them, and the evidence that follows.

#include <gtest/gtest.h>

#include <QHash>
#include <random>

#include "common/compass_error.h"
#include "support/report_fixture.h"
#include "validation/forward_scoring.h"
#include "validation/validation_output.h"

namespace dc {
namespace {

struct ExpectedDraw {
    std::int64_t issue;
    const char* selection;
    bool hit;
    double p0;
    std::int64_t stake_yuan;
    double prize_yuan;
    double evidence;
};

void expect_draws(const ForwardScore& score, const std::vector<ExpectedDraw>& expected) {
    ASSERT_EQ(score.draws.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].issue);
        const ForwardDraw& draw = score.draws[i];
        EXPECT_EQ(draw.issue, expected[i].issue);
        EXPECT_EQ(draw.selection.toStdString(), expected[i].selection);
        EXPECT_EQ(draw.hit, expected[i].hit);
        EXPECT_DOUBLE_EQ(draw.p0, expected[i].p0);
        EXPECT_EQ(draw.stake_yuan, expected[i].stake_yuan);
        EXPECT_DOUBLE_EQ(draw.prize_yuan, expected[i].prize_yuan);
        EXPECT_NEAR(draw.evidence, expected[i].evidence, 1e-12);
    }
}

FrozenRule selection_rule(LotteryKind kind, SelectionRule rule, std::int64_t frozen_issue) {
    return {1, kind, rule, frozen_issue, QStringLiteral("2024-05-06 07:08:09")};
}

struct SelectionCase {
    const char* name;
    LotteryKind kind;
    SelectionRule rule;
    std::vector<ExpectedDraw> draws;
};

// The hand-worked history (support/report_fixture.h): only 2024011 and 2024012 have ten
// earlier draws, so a rule frozen at 2024009 or 2024010 scores those two, oldest first.
// Each E is the mean of the four stakes worked out by hand: a 2024011 miss at p0 = 0.027
// leaves (0.96625 + 0.9595 + 0.946 + 0.919) / 4 / 0.973 = 0.9739850976, the 2024012 hit
// multiplies them by 1.25, 1.5, 2 and 3: 7.2960625 / 3.892 = 1.8746306526.
const SelectionCase selection_cases[] = {
    {"3D hot, three codes",
     LotteryKind::D3,
     {30, CodeMode::Three, false},
     {{2024011, "315/024/689", false, 0.027, 54, 0, 0.973985097636177},
      {2024012, "531/204/683", true, 0.027, 54, 1040, 1.87463065262076}}},
    // A hit of 0.064 first: (1.25 + 1.5 + 2 + 3) / 4 = 1.9375; then a miss at 0.064:
    // (1.25 · 0.92 + 1.5 · 0.904 + 2 · 0.872 + 3 · 0.808) / 4 / 0.936 = 1.7825854701.
    {"3D cold, four codes",
     LotteryKind::D3,
     {100, CodeMode::Four, true},
     {{2024011, "5809/1024/3986", true, 0.064, 128, 1040, 1.9375},
      {2024012, "8092/1042/3986", false, 0.064, 128, 0, 1.78258547008547}}},
    // Every position counts for P5, the fourth and fifth too, each of a single digit as
    // the earlier draws hold only one there: 2024012 draws 2 where 1 was selected. The
    // miss at 0.00064: (1.25 · 0.9992 + 1.5 · 0.99904 + 2 · 0.99872 + 3 · 0.99808) / 4 /
    // 0.99936 = 7.73924 / 3.99744 = 1.9360490714.
    {"P5 hot, four codes",
     LotteryKind::P5,
     {300, CodeMode::Four, false},
     {{2024011, "3158/0241/6893/1/0", true, 0.00064, 128, 100000, 1.9375},
      {2024012, "5318/2041/6839/1/0", false, 0.00064, 128, 0, 1.93604907140569}}},
};

TEST(ForwardScoring, ScoresOnlyTheDrawsAfterTheFreezeWhicheverFormNamesIt) {
    for (const SelectionCase& c : selection_cases) {
        const DrawTable table = test::hand_worked_table(c.kind);
        // 2024010 and its short form 24010; 2024009 is older still, but the draw after it
        // has too few earlier draws to be counted.
        for (const std::int64_t frozen : {2024010, 24010, 2024009}) {
            SCOPED_TRACE(std::string(c.name) + " frozen at " + std::to_string(frozen));
            expect_draws(score_rule_forward(selection_rule(c.kind, c.rule, frozen), table), c.draws);
        }
        const ForwardScore newest_only = score_rule_forward(selection_rule(c.kind, c.rule, 24011), table);
        ASSERT_EQ(newest_only.draws.size(), 1u) << c.name;
        EXPECT_EQ(newest_only.draws[0].issue, 2024012) << c.name;
    }
}

TEST(ForwardScoring, P5SelectionCountsAllFivePositions) {
    // 2024012's 5318/2041/6839 holds 5, 2 and 3, but its fourth position missed: 1 of 10.
    const ForwardScore score = score_selection_forward(LotteryKind::P5, {30, CodeMode::Three, false}, 2024010,
                                                       test::hand_worked_table(LotteryKind::P5));
    ASSERT_EQ(score.draws.size(), 2u);
    EXPECT_EQ(score.draws[1].selection, QStringLiteral("531/204/683/1/0"));
    EXPECT_FALSE(score.draws[1].hit);
    EXPECT_DOUBLE_EQ(score.draws[1].p0, 27 / 100000.0);
}

TEST(ForwardScoring, TotalsAndLinesOfAScore) {
    const ForwardScore score = score_selection_forward(LotteryKind::D3, {30, CodeMode::Three, false}, 2024010,
                                                       test::hand_worked_table(LotteryKind::D3));
    EXPECT_EQ(score.hits, 1);
    EXPECT_DOUBLE_EQ(score.expected_hits, 0.054);
    EXPECT_EQ(score.stake_yuan, 108);
    EXPECT_DOUBLE_EQ(score.prizes_yuan, 1040);
    EXPECT_NEAR(score.evidence, 1.87463065262076, 1e-12);
    EXPECT_NEAR(score.largest_evidence, 1.87463065262076, 1e-12);
    EXPECT_NEAR(score.p_value, 0.533438412842543, 1e-12);
    EXPECT_FALSE(score.reached);
    EXPECT_EQ(forward_score_lines(score), (QStringList{QStringLiteral("已评分2期，命中1期，随机期望0.05期"),
                                                       QStringLiteral("E = 1.87（最高1.87），始终有效的p值 0.5334"),
                                                       QStringLiteral("尚无证据表明优于随机")}));
    // Chance pays 27 bets 27 / 1000 of 1040 a draw: 28.08 of the 54 staked, 52 %.
    EXPECT_EQ(forward_money_line(score),
              QStringLiteral("每期买下选号：投入108元，奖金1040.00元，净932.00元，返奖率962.96%（随机约52.00%）"));
}

TEST(ForwardScoring, NothingAfterTheNewestIssue) {
    const DrawTable table = test::hand_worked_table(LotteryKind::D3);
    for (const std::int64_t frozen : {2024012, 24012, 2025001}) {
        const ForwardScore score =
            score_selection_forward(LotteryKind::D3, {30, CodeMode::Three, false}, frozen, table);
        EXPECT_TRUE(score.draws.empty()) << frozen;
        EXPECT_EQ(forward_score_lines(score), (QStringList{QStringLiteral("已评分0期，命中0期，随机期望0.00期"),
                                                           QStringLiteral("E = 1.00（最高1.00），始终有效的p值 1.0000"),
                                                           QStringLiteral("尚无证据表明优于随机")}));
    }
}

TEST(ForwardScoring, RefusesALaterDrawWithoutItsDigitsAsTheBackTestDoes) {
    std::vector<test::DigitFields> rows = test::digits_rows({{5, 2, 3},
                                                             {5, 2, 3},
                                                             {3, 0, 9},
                                                             {5, 2, 8},
                                                             {1, 4, 6},
                                                             {3, 2, 8},
                                                             {8, 0, 6},
                                                             {1, 4, 9},
                                                             {0, 2, 6},
                                                             {9, 0, 8},
                                                             {2, 4, 6},
                                                             {7, 1, 3}});
    rows[0][1] = QStringLiteral("-");
    const DrawTable table = test::table_from_digits(LotteryKind::D3, rows, 2024012);
    try {
        score_selection_forward(LotteryKind::D3, {30, CodeMode::Three, false}, 2024010, table);
        FAIL() << "no error";
    } catch (const CompassError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("第2024012期十位的开奖号码缺失"));
    }
    // Frozen after that draw, nothing of it is read.
    EXPECT_TRUE(score_selection_forward(LotteryKind::D3, {30, CodeMode::Three, false}, 2024012, table).draws.empty());
}

TEST(ForwardScoring, RefusesAPeriodThatIsNoWindowOfTheBackTest) {
    // A rule read from a file by hand-edited text could name one; it is named, not guessed at.
    try {
        score_selection_forward(LotteryKind::D3, {50, CodeMode::Three, false}, 2024010,
                                test::hand_worked_table(LotteryKind::D3));
        FAIL() << "no error";
    } catch (const CompassError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("选号规则的期数50不是30、100或300"));
    }
}

// Each "    3码热码：531/204/683  ✓ 命中" line of a back-test report, keyed by draw, window
// and the mode's words.
QHash<QString, QString> report_lines(const QString& report) {
    QHash<QString, QString> lines;
    QString issue, period;
    for (const QString& line : report.split(u'\n')) {
        if (line.startsWith(QStringLiteral("期号：")))
            issue = line.mid(3, line.indexOf(u' ') - 3);
        else if (line.startsWith(QStringLiteral("  基于")))
            period = line.mid(4, line.indexOf(u'期') - 4);
        else if (line.startsWith(QStringLiteral("    ")) && line.contains(u'：')) {
            const qsizetype colon = line.indexOf(u'：');
            lines.insert(issue + u'|' + period + u'|' + line.mid(4, colon - 4), line.mid(colon + 1));
        }
    }
    return lines;
}

TEST(ForwardScoring, EveryScoredDrawReadsAsTheBackTestReportsIt) {
    std::mt19937 random(11);
    const DrawTable table = test::random_validation_table({LotteryKind::D3, 420, 10}, random);
    // The report of the whole table: a draw's selection does not depend on how many draws
    // the run examines.
    const auto rows = static_cast<std::int64_t>(table.row_count());
    const QHash<QString, QString> report =
        report_lines(format_validation_output(perform_historical_validation(table, LotteryKind::D3, rows, true),
                                              LotteryKind::D3, rows, true, QStringLiteral("2024-05-06 07:08:09")));
    const std::int64_t frozen = table.row(150).issue();
    for (const int period : selection_rule_periods)
        for (const CodeMode codes : all_code_modes)
            for (const bool cold : {false, true}) {
                const SelectionRule rule{period, codes, cold};
                SCOPED_TRACE(selection_rule_text(rule).toStdString());
                const ForwardScore score = score_selection_forward(LotteryKind::D3, rule, frozen, table);
                ASSERT_EQ(score.draws.size(), 150u);
                std::int64_t hits = 0;
                for (const ForwardDraw& draw : score.draws) {
                    const QString key = QString::number(draw.issue) + u'|' + QString::number(period) + u'|' +
                                        code_mode_text(codes) +
                                        (cold ? QStringLiteral("冷码") : QStringLiteral("热码"));
                    EXPECT_EQ(report.value(key).toStdString(),
                              (draw.selection + (draw.hit ? QStringLiteral("  ✓ 命中") : QStringLiteral("  ✗ 未命中")))
                                  .toStdString())
                        << draw.issue;
                    hits += draw.hit ? 1 : 0;
                }
                EXPECT_EQ(score.hits, hits);
                EXPECT_EQ(score.draws.front().issue, table.row(149).issue());
                EXPECT_EQ(score.draws.back().issue, table.row(0).issue());
            }
}

// A P3 history of its own prizes, newest first from 24007: the digits, then the 组三 and
// 组六 prize of the draw ("-" for none).
DrawTable p3_with_prizes() {
    const std::vector<std::array<const char*, 5>> draws{
        {"5", "-", "2", "-", "-"}, {"5", "3", "2", "-", "180"}, {"5", "5", "3", "-", "-"}, {"5", "5", "5", "-", "-"},
        {"1", "2", "3", "-", "-"}, {"2", "3", "5", "-", "-"},   {"0", "0", "0", "-", "-"},
    };
    std::vector<test::DigitFields> rows;
    for (const auto& d : draws)
        rows.push_back({d[0], d[1], d[2], "1000", "1", "1040", "1", d[3], "1", d[4]});
    return test::table_from_digits(LotteryKind::P3, rows, 24007);
}

TEST(ForwardScoring, AFilterRuleScoresItsTicketsAsTheTicketBackTestDoes) {
    // 组选 of the digits 2, 3 and 5 alone: 组六 235 and 组三 223 225 233 255 335 355, seven
    // bets at 2 each, twice: 28 yuan; chance 6 / 1000 + 6 · 3 / 1000 = 0.024.
    FilterRule filter{QStringLiteral("二三五组选"), {}};
    filter.conditions.kind = LotteryKind::P3;
    filter.conditions.play = TicketPlay::Group;
    filter.conditions.kill = static_cast<DigitMask>(all_digits & ~((1U << 2) | (1U << 3) | (1U << 5)));
    filter.conditions.multiple = 2;
    const FrozenRule rule{2, LotteryKind::P3, filter, 2024002, QStringLiteral("2024-05-06 07:08:09")};
    // After 24002: 123 misses, 555 (豹子) pays no group ticket, 553 wins 组三 at the fixed
    // 346, 532 组六 at its own 180, each twice; 5-2 has no 十位 and is left out. The stakes
    // after two misses at 0.024 are (0.97², 0.964², 0.952², 0.928²) / 0.976², E 0.9546965282;
    // two hits multiply them by r², E 3.9201450199.
    const ForwardScore score = score_rule_forward(rule, p3_with_prizes());
    expect_draws(score, {{24003, "7注", false, 0.024, 28, 0, 0.976946721311475},
                         {24004, "7注", false, 0.024, 28, 0, 0.954696528151035},
                         {24005, "7注", true, 0.024, 28, 692, 1.82826068471177},
                         {24006, "7注", true, 0.024, 28, 360, 3.92014501992492}});
    EXPECT_EQ(score.hits, 2);
    EXPECT_EQ(score.stake_yuan, 112);
    EXPECT_DOUBLE_EQ(score.prizes_yuan, 1052);
    EXPECT_EQ(forward_score_lines(score), (QStringList{QStringLiteral("已评分4期，命中2期，随机期望0.10期"),
                                                       QStringLiteral("E = 3.92（最高3.92），始终有效的p值 0.2551"),
                                                       QStringLiteral("尚无证据表明优于随机")}));
    // Chance pays (6 · 173 + 6 · 3 · 346) / 1000 · 2 = 14.532 of the 28 staked a draw.
    EXPECT_EQ(forward_money_line(score),
              QStringLiteral("每期买下选号：投入112元，奖金1052.00元，净940.00元，返奖率939.29%（随机约51.90%）"));
    EXPECT_EQ(forward_money_line(ForwardScore{}), QStringLiteral("每期买下选号：还没有已评分的开奖"));
}

TEST(ForwardScoring, AFilterThatCannotMissOrCannotHitProvesNothing) {
    struct Case {
        const char* name;
        DigitMask kill;
        const char* selection;
        std::int64_t hits;
    };
    // Every 直选 ticket wins every draw (p0 = 1); with every digit killed none is left (p0 = 0).
    const Case cases[] = {{"every ticket", 0, "1000注", 4}, {"no ticket", all_digits, "0注", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterRule filter{QStringLiteral("全部"), {}};
        filter.conditions.kind = LotteryKind::P3;
        filter.conditions.kill = c.kill;
        const ForwardScore score = score_rule_forward(
            {3, LotteryKind::P3, filter, 24002, QStringLiteral("2024-05-06 07:08:09")}, p3_with_prizes());
        ASSERT_EQ(score.draws.size(), 4u);
        EXPECT_EQ(score.draws[0].selection.toStdString(), c.selection);
        EXPECT_EQ(score.hits, c.hits);
        EXPECT_EQ(score.evidence, 1);
        EXPECT_EQ(score.p_value, 1);
    }
}

}  // namespace
}  // namespace dc
