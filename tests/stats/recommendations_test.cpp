/*
 * Checks the ticket list built from a run's hot codes and the two texts that present it, one cut
 * to fifty tickets and one complete. A helper turns draws and periods into a finished run, which
 * build_recommendation combines position by position. The expected counts are products of the hot
 * list lengths.
 */
#include "stats/recommendations.h"
#include "stats/statistics_run.h"

#include "support/draw_fixture.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

StatisticsRun run_over(LotteryKind kind, const QStringList& draws, bool four_codes,
                       std::initializer_list<int> periods = {30}) {
    const DrawTable table = test::table_of(kind, draws);
    StatisticsRequest request;
    request.kind = kind;
    // Clears the default ticks, so the run holds just the periods the test names.
    request.ticked_periods = {};
    for (int p : periods)
        request.ticked_periods.at(standard_period_index(p)) = true;
    request.code_mode = four_codes ? CodeMode::Four : CodeMode::Three;
    return *run_statistics(&table, request).run;
}

// Hot lists 3 7 0 / 1 2 5 / 8 4 6 come from these draws (each digit's count decides its rank).
const QStringList hot_370_125_846{"318", "318", "318", "318", "724", "724", "724", "056", "056"};

TEST(Recommendations, TicketsInCountingOrder) {
    const StatisticsRun run = run_over(LotteryKind::D3, hot_370_125_846, false);
    // Pins the premise first: if the ranking changed, this would fail rather than leave the ticket
    // order below hard to explain.
    ASSERT_EQ(run.period_results.smallest().combination, "370/125/846");
    const Recommendation rec = build_recommendation(run);
    ASSERT_EQ(rec.tickets.size(), 27);
    // The last position varies fastest. With three codes each, a first digit covers 3 * 3 tickets,
    // so the tenth is the first to start with 7.
    EXPECT_EQ(rec.tickets.mid(0, 10).join(u' '), "318 314 316 328 324 326 358 354 356 718");
    EXPECT_EQ(rec.tickets[26], "056");
    EXPECT_TRUE(rec.text.startsWith("【号码推荐 - 3D数据 30期 - 3码热码】\n" + QString(60, u'=') +
                                    "\n\n策略1：全热码组合（推荐，基于3码热码）\n" + QString(60, u'-') +
                                    "\n共27注\n\n  1. 318\n  2. 314\n"));
    EXPECT_TRUE(rec.text.endsWith(
        " 27. 056\n\n" + QString(60, u'=') +
        "\n说明：\n- 以上组合基于热码统计生成\n- 建议结合其他分析方法综合判断\n- 请理性购彩，量力而行\n"));
    EXPECT_FALSE(rec.text.contains("还有"));
}

TEST(Recommendations, FourCodesShowFiftyAndCountTheRest) {
    const Recommendation rec = build_recommendation(run_over(LotteryKind::D3, hot_370_125_846, true));
    // Each position saw three different digits, but its hot list still has four places, giving 4 *
    // 4 * 4 = 64 tickets. The text shows 50 and counts the other 14.
    EXPECT_EQ(rec.tickets.size(), 64);
    EXPECT_TRUE(rec.text.contains("\n 50. "));
    EXPECT_FALSE(rec.text.contains("\n 51. "));
    EXPECT_TRUE(rec.text.contains("\n\n... 还有 14 注\n\n"));
    const QString file = recommendation_file_text(rec);
    EXPECT_TRUE(file.startsWith(rec.text + "\n完整列表：\n1. "));
    EXPECT_TRUE(file.endsWith("\n64. " + rec.tickets.back() + "\n"));
}

TEST(Recommendations, FiveDigitFourCodeMode) {
    const Recommendation rec =
        build_recommendation(run_over(LotteryKind::P5, {"12345", "67890", "13579", "24680"}, true));
    // Four codes at five positions give 4^5 = 1024 tickets, and 1024 - 50 = 974 are left over.
    EXPECT_EQ(rec.tickets.size(), 1024);
    EXPECT_TRUE(rec.text.contains("共1024注"));
    EXPECT_TRUE(rec.text.contains("... 还有 974 注"));
    EXPECT_EQ(rec.tickets.front().size(), 5);
}

TEST(Recommendations, CopiesInAHotListRepeatTickets) {
    // 百位 sees 5, 5, 2: its hot list is 5 2 5.
    const Recommendation rec = build_recommendation(run_over(LotteryKind::D3, {"511", "511", "211"}, false));
    EXPECT_EQ(rec.tickets.size(), 27);
    // The other two positions hold three copies of 1, so each 5 in the first list yields 3 * 3
    // equal tickets. Duplicates are kept, not merged.
    EXPECT_EQ(rec.tickets.count("511"), 2 * 9);
}

TEST(Recommendations, PositionWithoutHotCodesGivesNoTicket) {
    // The middle position has no number in either draw. One empty list makes the whole product
    // empty, whatever the others hold.
    const Recommendation rec = build_recommendation(run_over(LotteryKind::D3, {"3-0", "7-1"}, false));
    EXPECT_TRUE(rec.tickets.isEmpty());
    EXPECT_TRUE(rec.text.contains("共0注\n\n\n" + QString(60, u'=')));
    EXPECT_TRUE(recommendation_file_text(rec).endsWith("完整列表：\n"));
}

TEST(Recommendations, UsesTheSmallestPeriod) {
    QStringList draws;
    // The newest 30 draws come first. Over 100 draws 9 would lead with 70 against 30, so a first
    // ticket of 111 proves which period was used.
    for (int i = 0; i < 120; ++i)
        draws.push_back(i < 30 ? "111" : "999");
    const Recommendation rec = build_recommendation(run_over(LotteryKind::D3, draws, false, {100, 30}));
    EXPECT_TRUE(rec.text.startsWith("【号码推荐 - 3D数据 30期 - 3码热码】"));
    EXPECT_EQ(rec.tickets.front(), "111");
}

}  // namespace
}  // namespace dc
