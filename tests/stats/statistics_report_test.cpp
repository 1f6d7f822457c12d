/*
 * Compares the statistics report with expected text: the default layout in full, the optional
 * sections by the parts that matter. The fixture builds a table, calculates each requested period
 * and passes the run, the options and a fixed time to the formatter. Tests switch sections on or
 * off through the options, so a fragment can be tied to one section. A separate test settles which
 * class a digit gets when it is in both the hot and the cold list.
 */
#include "stats/statistics_report.h"
#include "stats/digit_class.h"
#include "stats/period_statistics.h"
#include "stats/statistics_run.h"

#include "support/draw_fixture.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// The formatter takes the time as an argument, so the text can be compared exactly.
const QString now = "2026-12-15 10:00:00";
const QString equals70(70, u'=');
const QString dashes70(70, u'-');

// 百位 holds the worked ranking example 3 7 3 1 7 3 0 9 7 5; 十位 is always 5; 个位 runs 0 to 9.
const QStringList ten_draws{"350", "751", "352", "153", "754", "355", "056", "957", "758", "559"};

class StatisticsReport : public ::testing::Test {
protected:
    QString report(std::initializer_list<int> periods, ReportOptions options, bool four_codes = false,
                   const QStringList& draws = ten_draws) {
        // Held by the fixture, so the pointer passed to the calculation stays valid until the next
        // call of report() replaces the table.
        table = std::make_unique<DrawTable>(test::table_of(LotteryKind::D3, draws));
        const CodeMode mode = four_codes ? CodeMode::Four : CodeMode::Three;
        StatisticsRun run{LotteryKind::D3, {}, {}};
        // Periods go in as the test lists them, which lets a test pass them out of order. Each
        // result is dereferenced unchecked, so a test must pass periods that yield one.
        for (int p : periods)
            run.period_results.insert_or_replace(*calculate_for_period(table.get(), p, LotteryKind::D3, mode));
        return format_statistics_output(run, options, now);
    }
    std::unique_ptr<DrawTable> table;
};

TEST_F(StatisticsReport, DefaultSectionsExactText) {
    // The tens digit is always 5, so copies of it fill all three places. Each units digit fell
    // once, and ties go to the smaller values, 0 1 2. The empty item at the end stands for the
    // final line break.
    const QString expected = QStringList{"【3D数据统计结果】- 3码热码模式",
                                         "统计时间：2026-12-15 10:00:00",
                                         equals70,
                                         "",
                                         "",
                                         "【10期内统计 - 3码热码】",
                                         dashes70,
                                         "复试组合：370/555/012",
                                         "",
                                         "百位热码：3(3次,30.0%) 7(3次,30.0%) 0(1次,10.0%)",
                                         "十位热码：5(10次,100.0%) 5(10次,100.0%) 5(10次,100.0%)",
                                         "个位热码：0(1次,10.0%) 1(1次,10.0%) 2(1次,10.0%)",
                                         "",
                                         "",
                                         equals70,
                                         "说明：格式为 百位热码/十位热码/个位热码",
                                         "每个位置显示出现次数最多的3个码",
                                         ""}
                                 .join(u'\n');
    EXPECT_EQ(report({10}, {}), expected);
}

TEST_F(StatisticsReport, TableRowsAlignByCodePointsAndMarkHotBeforeCold) {
    ReportOptions options;
    options.show_details = false;
    options.show_table = true;
    const QStringList lines = report({10}, options).split(u'\n');
    const auto start = lines.indexOf("百位统计（共10期）：");
    ASSERT_GE(start, 0);
    // Builds a row from its field widths: the count is left-aligned in ten places, then comes a
    // space, then the frequency right-aligned in six. For "3" and "30.0" the gap is 10 - 1 + 1 + 6
    // - 4 = 12 spaces.
    auto row = [](const char* code, const char* count, const char* freq, const char* mark) {
        return QString(code) + QString(6, u' ') + count + QString(10 - qstrlen(count) + 1 + 6 - qstrlen(freq), u' ') +
               freq + "%    " + mark;
    };
    // Rows run by falling count, then by rising digit. Only three digits are marked on each side:
    // 1 ties with 0 but comes fourth among the hot, and 8 comes fourth among those that never
    // fell.
    const QStringList expected{"号码     出现次数       频率         标记        ",
                               QString(40, u'-'),
                               row("3", "3", "30.0", "← 热码      "),
                               row("7", "3", "30.0", "← 热码      "),
                               row("0", "1", "10.0", "← 热码      "),
                               row("1", "1", "10.0", "          "),
                               row("5", "1", "10.0", "          "),
                               row("9", "1", "10.0", "          "),
                               row("2", "0", "0.0", "← 冷码      "),
                               row("4", "0", "0.0", "← 冷码      "),
                               row("6", "0", "0.0", "← 冷码      "),
                               row("8", "0", "0.0", "          "),
                               ""};
    EXPECT_EQ(lines.mid(start + 1, expected.size()), expected);
    // Spelled out in full, so a mistake in the row helper cannot hide the same mistake in the
    // report. The heading and the dashes follow the title, so the first row is at start + 3.
    EXPECT_EQ(lines[start + 2 + 1], "3      3            30.0%    ← 热码      ");
    EXPECT_EQ(lines[start + 2 + 10], "8      0             0.0%              ");
    // 100 percent fills the six-wide field but one place.
    EXPECT_TRUE(lines.contains("5      10          100.0%    ← 热码      "));
}

TEST_F(StatisticsReport, ColdSectionListsDigitsThatAreAlsoHot) {
    ReportOptions options;
    options.show_details = false;
    options.show_cold = true;
    const QString text = report({10}, options);
    EXPECT_TRUE(text.contains("\n冷码分析：\n百位冷码：2(0次,0.0%) 4(0次,0.0%) 6(0次,0.0%)\n"));
    // All ten units digits fell once, so 0, 1 and 2 lead both lists. The cold section does not
    // filter out hot codes.
    EXPECT_TRUE(text.contains("\n个位冷码：0(1次,10.0%) 1(1次,10.0%) 2(1次,10.0%)\n\n"));
}

TEST_F(StatisticsReport, TrendSectionWithStableCodes) {
    ReportOptions options;
    options.show_details = false;
    options.show_trend = true;
    // The first five draws give 3 7 3 1 7 in the hundreds, so 3 and 7 have 40% each and 1 has 20%.
    // Over ten draws 0 takes the third place, which leaves 3 and 7 as the codes common to both
    // periods.
    const QString text = report({10, 5}, options);
    EXPECT_TRUE(
        text.contains(QStringList{"", "", equals70, "【趋势对比分析】", equals70, "", "百位热码趋势：", dashes70,
                                  "稳定热码（在所有期数中都出现）：3, 7", "  5期：3(40.0%) 7(40.0%) 1(20.0%)",
                                  "  10期：3(30.0%) 7(30.0%) 0(10.0%)", "", "十位热码趋势："}
                          .join(u'\n')));
    // Periods show smallest first whatever the insertion order.
    EXPECT_LT(text.indexOf("【5期内统计"), text.indexOf("【10期内统计"));
}

TEST_F(StatisticsReport, NoTrendForASinglePeriod) {
    ReportOptions options;
    options.show_trend = true;
    // The option alone is not enough: a trend needs at least two periods to compare.
    EXPECT_FALSE(report({10}, options).contains("趋势"));
}

TEST_F(StatisticsReport, FourCodeModeAndShortTable) {
    ReportOptions options;
    options.show_details = false;
    // Only ten draws exist for a period of 30, so the heading names both numbers. The fourth place
    // in the hundreds goes to 1, which ties with 0, 5 and 9 at one draw.
    const QString text = report({30}, options, true);
    EXPECT_TRUE(text.startsWith("【3D数据统计结果】- 4码热码模式\n"));
    EXPECT_TRUE(text.contains(
        "\n【30期内统计（实际10期） - 4码热码】\n" + dashes70 +
        "\n复试组合：3701/5555/0123\n说明：每个位置显示出现次数最多的4个码，覆盖范围更广，便于后期筛选\n\n\n"));
    EXPECT_TRUE(text.endsWith("每个位置显示出现次数最多的4个码（4码模式，覆盖范围更广）\n"));
}

TEST_F(StatisticsReport, PositionWithoutValues) {
    ReportOptions options;
    options.show_table = true;
    options.show_trend = true;
    // The middle position never has a number. Its titles and table header still appear, with zero
    // draws counted and no rows, and its trend has no line of stable codes.
    const QString text = report({1, 2}, options, false, {"3-0", "7-1"});
    EXPECT_TRUE(text.contains("\n十位热码：\n"));
    EXPECT_TRUE(text.contains("\n十位统计（共0期）：\n号码     出现次数       频率         标记        \n" +
                              QString(40, u'-') + "\n\n"));
    EXPECT_TRUE(text.contains("\n十位热码趋势：\n" + dashes70 + "\n  1期：\n  2期：\n\n"));
}

TEST(DigitClass, HotWinsOverCold) {
    PositionStats stats;
    stats.hot_codes = {{"1", 1, 12.5}};
    // Code 1 is in both lists on purpose, while 5, checked last, is in neither and gets the middle
    // class.
    stats.cold_codes = {{"0", 0, 0}, {"1", 1, 12.5}};
    EXPECT_EQ(digit_class_text(digit_class(stats, "1")), "热码");
    EXPECT_EQ(digit_class_text(digit_class(stats, "0")), "冷码");
    EXPECT_EQ(digit_class_text(digit_class(stats, "5")), "温码");
}

}  // namespace
}  // namespace dc
