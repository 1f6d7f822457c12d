/*
 * Checks how long each digit has stayed away at each position, from the raw counts to the text of
 * the trend table. Draws are written as feed text and parsed, so blanks and values that are no
 * digit take the parser's path before compute_omission sees them. The resulting view holds counts
 * per position and one trend row per draw of the range, and the table functions turn those rows
 * into cells. Other tests cover the range chosen from a statistics run, the headers and the shape
 * columns.
 */
#include "stats/omission.h"
#include "draws/feed_parser.h"
#include "stats/omission_table.h"
#include "stats/statistics_run.h"
#include "support/draw_fixture.h"
#include "support/sample_feed.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

// A table from its draws' digit fields, oldest first ("-" is no number at all).
DrawTable table_oldest_first(LotteryKind kind, const std::vector<QStringList>& rows) {
    // Row i gets issue 2026001 + i, so the order of the rows is also their order in time and the
    // fourth row is issue 2026004.
    QString feed;
    for (std::size_t i = 0; i < rows.size(); ++i)
        feed += test::feed_line(kind, 2026001 + static_cast<std::int64_t>(i), rows[i]) + u'\n';
    return parse_feed(feed, kind);
}

using Digits = std::array<std::int64_t, digits_per_position>;

// 百位: 1 1 4 1 4; 十位: 9 - 2 5 2 (9 only in the oldest draw); 个位: 3 10 -1 3 3 (10 and -1
// are no digit). Worked by hand for a range of the newest two draws.
TEST(Omission, RunningValuesOfASmallTableWorkedByHand) {
    // An omission is the number of draws since the digit last fell, 0 on the draw that has it. A
    // digit never seen counts every draw of the table, hence the 5s, even though the range is only
    // two draws.
    const DrawTable table = table_oldest_first(
        LotteryKind::D3, {{"1", "9", "3"}, {"1", "-", "10"}, {"4", "2", "-1"}, {"1", "5", "3"}, {"4", "2", "3"}});
    const OmissionView view = compute_omission(table, 2);
    ASSERT_EQ(view.positions.size(), 3u);
    ASSERT_EQ(view.range_rows(), 2u);

    const PositionOmission& hundreds = view.positions[0];
    EXPECT_EQ(hundreds.appearances, (Digits{0, 1, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hundreds.current, (Digits{5, 1, 5, 5, 0, 5, 5, 5, 5, 5}));
    // The highest running value after a draw of the range. 4 stood at 1 after the fourth draw and
    // at 0 after the fifth, so it reads 1 here; its 2 after the second draw shows only in
    // history_max.
    EXPECT_EQ(hundreds.range_max, (Digits{5, 1, 5, 5, 1, 5, 5, 5, 5, 5}));
    EXPECT_EQ(hundreds.history_max, (Digits{5, 1, 5, 5, 2, 5, 5, 5, 5, 5}));

    const PositionOmission& tens = view.positions[1];
    EXPECT_EQ(tens.appearances, (Digits{0, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
    // 9 fell in the oldest draw and has been away for four since. The draw with "-" is one of
    // them: a blank still lengthens the omission of every digit.
    EXPECT_EQ(tens.current, (Digits{5, 5, 0, 5, 5, 1, 5, 5, 5, 4}));
    // Values run on into the range and do not restart there: 9 enters with 3 and reaches 4.
    EXPECT_EQ(tens.range_max, (Digits{5, 5, 1, 5, 5, 1, 5, 5, 5, 4}));
    EXPECT_EQ(tens.history_max, (Digits{5, 5, 2, 5, 5, 3, 5, 5, 5, 4}));

    const PositionOmission& units = view.positions[2];
    EXPECT_EQ(units.appearances[3], 2);
    EXPECT_EQ(units.current[3], 0);
    EXPECT_EQ(units.range_max[3], 0);
    EXPECT_EQ(units.history_max[3], 2) << "10 and -1 are no digit: 3 stays away for two draws";

    // The trend's rows are the range, oldest first.
    EXPECT_EQ(view.trend[0].issue, 2026004);
    EXPECT_EQ(view.trend[1].issue, 2026005);
    EXPECT_EQ(trend_table_cells(view, 0).mid(0, 2), (QStringList{"2026004", "153"}));
    const TrendRow& newest = view.trend[1];
    EXPECT_EQ(trend_cell_text(newest, 0, 4), QStringLiteral("4")) << "the drawn digit shows itself";
    EXPECT_EQ(trend_cell_text(newest, 0, 1), QStringLiteral("1"));
    // This 4 is an omission, the four draws since 9 fell, unlike the 4 above, which is the drawn
    // digit.
    EXPECT_EQ(trend_cell_text(newest, 1, 9), QStringLiteral("4"));
    EXPECT_EQ(trend_cell_text(newest, 0, 0), QStringLiteral("5"));
}

TEST(Omission, MissingDigitsShowAsDashesAndP5TextDigitsCount) {
    const DrawTable table = table_oldest_first(LotteryKind::P5, {{"1", "2", "3", "4", "5"}, {"1", "-", "3", "7", "x"}});
    const OmissionView view = compute_omission(table, 10);
    ASSERT_EQ(view.range_rows(), 2u) << "a range larger than the table is the whole table";
    EXPECT_EQ(view.trend[1].drawn_text(5), QStringLiteral("1-37-"));
    EXPECT_EQ(view.positions[3].current[7], 0) << "the fourth position's text digit fell";
    EXPECT_EQ(view.positions[4].current[5], 1) << "a fifth position that is no number leaves 5 away";
    EXPECT_EQ(view.positions[4].appearances[5], 1);
}

// The custom period is 40 and the result 30, so the 30 comes from the periods ticked by default:
// the smaller one wins.
TEST(Omission, TheRangeOfARunIsItsSmallestPeriod) {
    const DrawTable table = test::random_table(LotteryKind::D3, 50, 3);
    StatisticsRequest request;
    request.custom_period = true;
    request.custom_period_text = QStringLiteral("40");
    const StatisticsRun run = *run_statistics(&table, request).run;
    EXPECT_EQ(omission_range(run), 30u);

    // Without ticks only the custom 80 is left, and the table has just 50 draws to give.
    request.ticked_periods = {};
    request.custom_period_text = QStringLiteral("80");
    EXPECT_EQ(omission_range(*run_statistics(&table, request).run), 50u) << "the draws the period took";
}

TEST(Omission, HeadingAndTrendHeaders) {
    const DrawTable table = table_oldest_first(LotteryKind::D3, {{"1", "2", "3"}});
    const OmissionView view = compute_omission(table, 1);
    EXPECT_EQ(omission_heading(view), QStringLiteral("3D\u3000最近1期"));
    const QStringList trend_header = trend_table_header(LotteryKind::D3);
    // Two leading columns, ten for each position and seven for the shape: 2 + 3 · 10 + 7 = 39.
    // Digit d of position p is column 2 + 10p + d, so 个位9 is 31 and the shape starts at 32, or at
    // 52 with five positions.
    ASSERT_EQ(trend_header.size(), 39);
    EXPECT_EQ(trend_header[2], QStringLiteral("百位0"));
    EXPECT_EQ(trend_header[31], QStringLiteral("个位9"));
    EXPECT_EQ(trend_header.mid(32), (QStringList{"和值", "跨度", "奇偶比", "大小比", "质合比", "012路比", "形态"}));
    EXPECT_EQ(trend_shape_column(3), 32);
    EXPECT_EQ(trend_table_header(LotteryKind::P5).mid(52),
              (QStringList{"和值", "跨度", "奇偶比", "大小比", "质合比", "012路比", "形态"}));
}

// 5 and above count as big, and 1 counts as prime: 1 2 1 gives 质合比 3:0. The 012路比 counts
// remainders 0, 1 and 2 in that order, so 5 0 9 gives 2:0:1. One missing digit turns all seven
// columns into dashes, with no partial sum.
TEST(Omission, TheShapeColumnsFollowTheDigitsOfEachDraw) {
    const struct {
        LotteryKind kind;
        QStringList digits;
        QStringList shape;  // 和值, 跨度, 奇偶比, 大小比, 质合比, 012路比, 形态
    } cases[] = {
        {LotteryKind::D3, {"7", "7", "7"}, {"21", "0", "3:0", "3:0", "3:0", "0:3:0", "豹子"}},
        {LotteryKind::D3, {"1", "2", "1"}, {"4", "1", "2:1", "0:3", "3:0", "0:2:1", "组三"}},
        {LotteryKind::D3, {"5", "0", "9"}, {"14", "9", "2:1", "2:1", "1:2", "2:0:1", "组六"}},
        {LotteryKind::D3, {"-", "8", "5"}, {"-", "-", "-", "-", "-", "-", "-"}},
        {LotteryKind::P3, {"0", "0", "0"}, {"0", "0", "0:3", "0:3", "0:3", "3:0:0", "豹子"}},
        {LotteryKind::P5, {"1", "1", "2", "2", "3"}, {"9", "2", "3:2", "0:5", "5:0", "1:2:2", "组选30"}},
        {LotteryKind::P5, {"8", "8", "1", "8", "8"}, {"33", "7", "1:4", "4:1", "1:4", "0:1:4", "组选5"}},
        {LotteryKind::P5, {"9", "9", "9", "9", "x"}, {"-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const auto& c : cases) {
        // An older draw before it, so the shape is the newest draw's own.
        const QStringList older(c.digits.size(), QStringLiteral("3"));
        const OmissionView view = compute_omission(table_oldest_first(c.kind, {older, c.digits}), 2);
        const int first_shape = trend_shape_column(static_cast<int>(c.digits.size()));
        // Row 1 is the newest draw. The older draw of 3s would give other cells, such as 和值 9 for
        // three digits, so reading the wrong row fails.
        const QStringList cells = trend_table_cells(view, 1);
        ASSERT_EQ(cells.size(), first_shape + 7);
        EXPECT_EQ(cells.mid(first_shape), c.shape) << c.digits.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace dc
