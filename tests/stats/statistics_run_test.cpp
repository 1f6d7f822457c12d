/*
 * Checks how digit counts become hot and cold codes for one period, and how a run gathers several
 * such periods from a request. The first tests call calculate_for_period on tables that are mostly
 * small enough to count by hand; the later ones mainly call run_statistics on a shared
 * pseudo-random table and compare the order of the periods, the message boxes and the time stamp.
 * Refused input comes back as messages in the outcome, so the tests look at messages and run
 * together.
 */
#include "stats/statistics_run.h"
#include "stats/period_statistics.h"

#include "support/draw_fixture.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

using test::table_of;

// Keeps insertion order, so the run tests fail on a misplaced period as well as on a missing one.
std::vector<std::int64_t> periods_of(const StatisticsRun& run) {
    std::vector<std::int64_t> periods;
    for (const PeriodResult& r : run.period_results.in_insertion_order())
        periods.push_back(r.period);
    return periods;
}

// A default request has the standard periods ticked, so the ticks are cleared before the named
// ones are set.
StatisticsRequest only(std::initializer_list<int> periods) {
    StatisticsRequest request;
    request.ticked_periods = {};
    for (int p : periods)
        request.ticked_periods.at(standard_period_index(p)) = true;
    return request;
}

// Only 856 draws exist for a period of 1000, so the result carries both numbers: 1000 as asked and
// 856 as counted.
TEST(CalculateForPeriod, TakesTheNewestDrawsAndKeepsThePeriodAsked) {
    const DrawTable table = test::random_table(LotteryKind::D3, 856, 7);
    const auto result = calculate_for_period(&table, 1000, LotteryKind::D3, CodeMode::Three);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->period, 1000);
    EXPECT_EQ(result->actual_period, 856);
    EXPECT_EQ(result->positions.size(), 3u);
    EXPECT_EQ(result->positions[0].total_count, 856);
}

TEST(CalculateForPeriod, CountsTheWindowPerPosition) {
    // Newest first: the window of 3 is 370, 371, 525.
    const DrawTable table = table_of(LotteryKind::D3, {"370", "371", "525", "999"});
    // Hundreds 3, 3, 5 give 3 then 5, and the missing third code repeats the leading one: 353.
    // Units 0, 1, 5 tie at one each and come in ascending order. Counting 999 as well would turn
    // the hundreds into 359.
    const auto result = calculate_for_period(&table, 3, LotteryKind::D3, CodeMode::Three);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->combination, "353/727/015");
    EXPECT_EQ(digit_positions(result->kind)[0], "百位");
    EXPECT_EQ(digit_positions(result->kind)[2], "个位");
    EXPECT_EQ(result->positions[0].hot_str, "353");
}

TEST(CalculateForPeriod, PositionWithoutValuesLeavesAnEmptyPart) {
    const DrawTable table = table_of(LotteryKind::D3, {"3-0", "7-1"});
    const auto result = calculate_for_period(&table, 30, LotteryKind::D3, CodeMode::Three);
    ASSERT_TRUE(result);
    // Both tens fields are "-", so nothing is counted there, yet the position keeps its place and
    // the combination shows two slashes in a row.
    const PositionStats& tens = result->positions[1];
    EXPECT_EQ(tens.total_count, 0);
    EXPECT_TRUE(tens.hot_codes.empty());
    EXPECT_TRUE(tens.cold_codes.empty());
    EXPECT_TRUE(tens.all_stats.empty());
    EXPECT_EQ(result->combination, "373//010");
}

TEST(CalculateForPeriod, FiveDigitKindWithUnreadableTextDigit) {
    // A P5 fourth digit that is no whole number is left out like a missing value.
    const DrawTable table = table_of(LotteryKind::P5, {"12345", "123x5", "12305"});
    // Fourth digits 4, x and 0 leave 4 and 0 with one count each. The smaller comes first although
    // the 4 is newer, and filling up to four codes repeats the 0: 0400.
    const auto result = calculate_for_period(&table, 30, LotteryKind::P5, CodeMode::Four);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->positions.size(), 5u);
    EXPECT_EQ(digit_positions(result->kind)[3], "第四位");
    EXPECT_EQ(result->positions[3].total_count, 2);
    EXPECT_EQ(result->combination, "1111/2222/3333/0400/5555");
    // Three cold codes even in four-code mode, and even though 1 is the only digit drawn at this
    // position.
    EXPECT_EQ(result->positions[0].cold_codes.size(), 3u);
}

TEST(CalculateForPeriod, NoTableNoResult) {
    EXPECT_FALSE(calculate_for_period(nullptr, 30, LotteryKind::D3, CodeMode::Three));
}

class StatisticsRunTest : public ::testing::Test {
protected:
    // 500 draws cover 30, 100 and 300 but not 1000, which a run must still list under the period
    // asked.
    DrawTable table = test::random_table(LotteryKind::D3, 500, 3);
};

// The full-width digits read as 120, and that period goes behind the ticked ones instead of being
// sorted in between 100 and 300.
TEST_F(StatisticsRunTest, StandardPeriodsInOrderThenCustom) {
    StatisticsRequest request;
    request.custom_period = true;
    request.custom_period_text = "１２０";
    const StatisticsOutcome outcome = run_statistics(&table, request);
    ASSERT_TRUE(outcome.run);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(periods_of(*outcome.run), (std::vector<std::int64_t>{30, 100, 300, 1000, 120}));
    EXPECT_EQ(outcome.run->timestamp.size(), 19);
}

TEST_F(StatisticsRunTest, StampedWithTheClocksTime) {
    const Clock clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); };
    EXPECT_EQ(run_statistics(&table, only({30}), clock).run->timestamp, "2024-03-05 09:07:03");
}

// "030" reads as 30, which is already ticked: the list keeps one 30, in its first place.
TEST_F(StatisticsRunTest, CustomEqualToTickedPeriodReplacesItInPlace) {
    StatisticsRequest request = only({30, 100});
    request.custom_period = true;
    request.custom_period_text = "030";
    EXPECT_EQ(periods_of(*run_statistics(&table, request).run), (std::vector<std::int64_t>{30, 100}));
}

// 30 is a standard period but not ticked here, so it counts as a new entry and is appended.
TEST_F(StatisticsRunTest, CustomEqualToUntickedPeriodComesLast) {
    StatisticsRequest request = only({100, 300});
    request.custom_period = true;
    request.custom_period_text = "30";
    EXPECT_EQ(periods_of(*run_statistics(&table, request).run), (std::vector<std::int64_t>{100, 300, 30}));
}

TEST_F(StatisticsRunTest, RefusedCustomEntriesShowTheirBoxAndTheRestGoesOn) {
    struct Case {
        const char* text;
        UserMessage expected;
    };
    // Text that is no whole number gets the error box, a whole number not above 0 the warning.
    // Twenty nines exceed the 64-bit range and count as invalid.
    const Case cases[] = {
        {"abc", error_message("错误", "请输入有效的期数！")},
        {"", error_message("错误", "请输入有效的期数！")},
        {"30.0", error_message("错误", "请输入有效的期数！")},
        {"99999999999999999999", error_message("错误", "请输入有效的期数！")},
        {"0", warning_message("警告", "自定义期数必须大于0！")},
        {"-5", warning_message("警告", "自定义期数必须大于0！")},
        // Below the 64-bit range is still a whole number, and not above 0.
        {"-99999999999999999999", warning_message("警告", "自定义期数必须大于0！")},
    };
    for (const Case& c : cases) {
        StatisticsRequest request = only({30});
        request.custom_period = true;
        request.custom_period_text = c.text;
        const StatisticsOutcome outcome = run_statistics(&table, request);
        EXPECT_EQ(outcome.messages, UserMessages{c.expected}) << c.text;
        ASSERT_TRUE(outcome.run) << c.text;
        EXPECT_EQ(periods_of(*outcome.run), std::vector<std::int64_t>{30}) << c.text;
    }
}

// The refused entry leaves no period at all, so both boxes appear, in this order. missing_data
// stays false because the table itself is there.
TEST_F(StatisticsRunTest, NoPeriodAtAllWarnsAfterTheCustomBox) {
    StatisticsRequest request = only({});
    request.custom_period = true;
    request.custom_period_text = "abc";
    const StatisticsOutcome outcome = run_statistics(&table, request);
    EXPECT_FALSE(outcome.run);
    EXPECT_FALSE(outcome.missing_data);
    EXPECT_EQ(outcome.messages, (UserMessages{error_message("错误", "请输入有效的期数！"),
                                              warning_message("警告", "请至少选择一种统计期数！")}));
}

TEST_F(StatisticsRunTest, CustomOffIgnoresTheEntry) {
    StatisticsRequest request = only({30});
    request.custom_period_text = "abc";
    EXPECT_TRUE(run_statistics(&table, request).messages.empty());
}

TEST_F(StatisticsRunTest, FourCodeMode) {
    StatisticsRequest request = only({30});
    request.code_mode = CodeMode::Four;
    // The outcome is kept: a reference into the temporary would dangle.
    const StatisticsOutcome outcome = run_statistics(&table, request);
    ASSERT_TRUE(outcome.run);
    // Only 30 was ticked, so the smallest period is the whole run.
    const PeriodResult& r = outcome.run->period_results.smallest();
    EXPECT_EQ(code_count(r.code_mode), 4);
    for (const PositionStats& stats : r.positions) {
        EXPECT_EQ(stats.hot_str.size(), 4);
        EXPECT_EQ(stats.cold_codes.size(), 3u);
    }
}

// The default ticks would allow a run, but a null table ends it with a single message naming the
// kind.
TEST(StatisticsRun, MissingDataStopsBeforeAnything) {
    StatisticsRequest request;
    request.kind = LotteryKind::P5;
    const StatisticsOutcome outcome = run_statistics(nullptr, request);
    EXPECT_TRUE(outcome.missing_data);
    EXPECT_EQ(outcome.messages, UserMessages{error_message("错误", "请先更新P5数据！")});
}

}  // namespace
}  // namespace dc
