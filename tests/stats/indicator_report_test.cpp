#include "stats/indicators/indicator_report.h"
#include "stats/chance/holm.h"
#include "stats/indicators/indicator_tables.h"
#include "support/draw_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

using test::table_of;

const ValueCount& value_of(const std::vector<ValueCount>& values, Indicator indicator, const QString& text) {
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const ValueCount& v) { return v.indicator == indicator && v.value == text; });
    EXPECT_NE(found, values.end()) << text.toStdString();
    return *found;
}

const DistributionTest& test_of(const IndicatorReport& report, Indicator indicator) {
    return report.tests.at(static_cast<std::size_t>(indicator));
}

// Newest first: the range of three takes 123, 1-3 and 555; 1-3 has no 十位 and is left out
// of n, 990 (a 组三 of 和值 18, 跨度 9) is older than the range.
class SmallTable : public ::testing::Test {
protected:
    const IndicatorReport report = compute_indicator_report(table_of(LotteryKind::D3, {"123", "1-3", "555", "990"}), 3);
};

TEST_F(SmallTable, CountsTheRangesDrawsThatHaveEveryDigit) {
    EXPECT_EQ(report.kind, LotteryKind::D3);
    EXPECT_EQ(report.draws, 2);
    EXPECT_EQ(indicator_heading(report), QStringLiteral("3D\u3000最近2期"));
    ASSERT_EQ(report.values.size(), 28u + 10 + 4 + 4 + 4 + 10 + 3);
    for (const Indicator indicator : all_indicators) {
        std::int64_t observed = 0;
        for (const ValueCount& value : report.values)
            observed += value.indicator == indicator ? value.observed : 0;
        EXPECT_EQ(observed, 2) << indicator_name(indicator).toStdString();
    }
    EXPECT_EQ(value_of(report.values, Indicator::Sum, "6").observed, 1);
    EXPECT_EQ(value_of(report.values, Indicator::Sum, "15").observed, 1);
    EXPECT_EQ(value_of(report.values, Indicator::Sum, "18").observed, 0);
    EXPECT_EQ(value_of(report.values, Indicator::Span, "9").observed, 0);
    EXPECT_EQ(value_of(report.values, Indicator::Shape, "组三").observed, 0);
    EXPECT_EQ(value_of(report.values, Indicator::Shape, "豹子").observed, 1);
}

struct ValueRow {
    Indicator indicator;
    const char* value;
    QStringList cells;
};

// 和值 6 has C(8,2) = 28 tuples: E = 2 × 28 / 1000 = 0.056, o / E = 1000 / 56 = 17.857.
// 012路比 1:1:1 (the draw 123) has 3! × 4 × 3 × 3 = 216: E = 0.432, o / E = 2.3148.
TEST_F(SmallTable, ValueRowsAsWorkedByHand) {
    for (const ValueRow& row :
         {ValueRow{Indicator::Sum, "6", {"和值", "6", "1", "50.00%", "2.80%", "0.06", "17.86"}},
          ValueRow{Indicator::Sum, "13", {"和值", "13", "0", "0.00%", "7.50%", "0.15", "0.00"}},
          ValueRow{Indicator::Shape, "豹子", {"形态", "豹子", "1", "50.00%", "1.00%", "0.02", "50.00"}},
          ValueRow{Indicator::Remainder, "1:1:1", {"012路比", "1:1:1", "1", "50.00%", "21.60%", "0.43", "2.31"}}}) {
        const ValueCount& value = value_of(report.values, row.indicator, QString::fromUtf8(row.value));
        EXPECT_EQ(value_table_cells(value, report.draws, 3), row.cells);
    }
}

// Rows whose figures lie next to a rounding tie: each column is worked in doubles in the
// order it is defined (o / n × 100, c / 10^k × 100, o / E), so 495 / 100000 × 100 shows
// 0.50 where 49500 / 100000 would show 0.49.
TEST(IndicatorValueCells, FiguresNearATieRoundAsTheirColumnsAreDefined) {
    struct Case {
        ValueCount value;
        std::int64_t draws;
        int digit_count;
        QStringList cells;
    };
    for (const Case& c : {
             // P5 和值 8: no digit can pass 9, so c = C(12, 4) = 495.
             Case{{Indicator::Sum, "8", 0, 495, 0.0}, 0, 5, {"和值", "8", "0", "0.00%", "0.50%", "0.00", "0.00"}},
             // P5 012路比 0:4:1: 5 · 3^4 · 3 = 1215.
             Case{{Indicator::Remainder, "0:4:1", 0, 1215, 0.0},
                  0,
                  5,
                  {"012路比", "0:4:1", "0", "0.00%", "1.21%", "0.00", "0.00"}},
             // 115 / 800 = 0.14375; E = 800 × 75 / 1000 = 60.
             Case{{Indicator::Sum, "13", 115, 75, 60.0},
                  800,
                  3,
                  {"和值", "13", "115", "14.37%", "7.50%", "60.00", "1.92"}},
             // 9 / 576 = 1.5625 % exactly, a tie going to the even digit; E = 0.576, o / E = 15.625.
             Case{{Indicator::Sum, "0", 9, 1, 0.576}, 576, 3, {"和值", "0", "9", "1.56%", "0.10%", "0.58", "15.63"}},
         })
        EXPECT_EQ(value_table_cells(c.value, c.draws, c.digit_count), c.cells) << c.value.value.toStdString();
}

TEST_F(SmallTable, TwoDrawsAreTooFewToTest) {
    ASSERT_EQ(report.tests.size(), all_indicators.size());
    for (const DistributionTest& test : report.tests) {
        EXPECT_EQ(test.groups, 1);
        EXPECT_EQ(test.holm_p, 1.0);
    }
    EXPECT_EQ(distribution_test_cells(test_of(report, Indicator::Span)),
              (QStringList{"跨度", "2", "1", "—", "—", "—", "—", "期数太少，无法检验"}));
}

TEST(IndicatorReport, NoDrawWithEveryDigitDividesByNothing) {
    const IndicatorReport report = compute_indicator_report(table_of(LotteryKind::P5, {"1234-"}), 10);
    EXPECT_EQ(report.draws, 0);
    EXPECT_EQ(indicator_heading(report), QStringLiteral("P5\u3000最近0期"));
    // 和值 4 of five digits: C(8,4) = 70 tuples of 100000.
    EXPECT_EQ(value_table_cells(value_of(report.values, Indicator::Sum, "4"), report.draws, 5),
              (QStringList{"和值", "4", "0", "0.00%", "0.07%", "0.00", "0.00"}));
    EXPECT_FALSE(test_of(report, Indicator::Sum).testable());
}

// Twelve draws: every indicator closes two groups or more except 形态 (组六 E 8.64, then
// 组三 3.24 and 豹子 0.12 join it), so Holm corrects over six rows, not seven.
TEST(IndicatorReport, HolmCorrectsOverTheTestableRowsOnly) {
    const IndicatorReport report = compute_indicator_report(test::random_table(LotteryKind::D3, 40, 1), 12);
    ASSERT_EQ(report.draws, 12);
    std::vector<double> raw;
    for (const DistributionTest& test : report.tests) {
        EXPECT_EQ(test.testable(), test.indicator != Indicator::Shape) << indicator_name(test.indicator).toStdString();
        if (test.testable())
            raw.push_back(test.p_value);
    }
    ASSERT_LT(*std::min_element(raw.begin(), raw.end()), 1.0 / 7) << "the family's size shows in the corrected values";
    const std::vector<double> adjusted = holm_adjusted(raw);
    std::size_t next = 0;
    for (const DistributionTest& test : report.tests) {
        if (!test.testable())
            continue;
        EXPECT_DOUBLE_EQ(test.holm_p, adjusted.at(next)) << indicator_name(test.indicator).toStdString();
        ++next;
    }
    EXPECT_EQ(distribution_test_cells(test_of(report, Indicator::Shape)).last(), QStringLiteral("期数太少，无法检验"));
    // 大小比's raw p, 0.083265, is the smallest of six: 6 × 0.083265 = 0.4996. The next,
    // 012路比's 0.3913, times five passes 1, so every other row reads 1.
    EXPECT_EQ(distribution_test_cells(test_of(report, Indicator::BigSmall)).mid(5),
              (QStringList{"0.0833", "0.4996", "与随机分布无显著差异"}));
    EXPECT_EQ(distribution_test_cells(test_of(report, Indicator::Remainder)).mid(5),
              (QStringList{"0.3913", "1.0000", "与随机分布无显著差异"}));
}

struct TestRow {
    DistributionTest test;
    QStringList cells;
};

TEST(IndicatorTables, DistributionRowsReadTheHolmValue) {
    const auto tested = [](double p, double holm) {
        DistributionTest test{Indicator::BigSmall, 30, 3, 12.345, 2, p, holm};
        return test;
    };
    for (const TestRow& row :
         {TestRow{tested(0.0021, 0.0147),
                  {"大小比", "30", "3", "12.35", "2", "0.0021", "0.0147", "与随机分布有显著差异"}},
          TestRow{tested(0.00004, 0.06),
                  {"大小比", "30", "3", "12.35", "2", "<0.0001", "0.0600", "与随机分布无显著差异"}},
          // Significant below 0.05 only: exactly 0.05 is no difference.
          TestRow{tested(0.01, 0.05), {"大小比", "30", "3", "12.35", "2", "0.0100", "0.0500", "与随机分布无显著差异"}},
          TestRow{tested(0.01, 0.049999),
                  {"大小比", "30", "3", "12.35", "2", "0.0100", "0.0500", "与随机分布有显著差异"}}})
        EXPECT_EQ(distribution_test_cells(row.test), row.cells);
    EXPECT_EQ(value_table_header(),
              (QStringList{"指标", "取值", "出现次数", "出现率", "理论概率", "期望次数", "实际/期望"}));
    EXPECT_EQ(distribution_test_header(),
              (QStringList{"指标", "有效期数", "合并后组数", "卡方值", "自由度", "p值", "Holm校正p值", "结论"}));
}

}  // namespace
}  // namespace dc
