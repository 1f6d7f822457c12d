/*
 * Checks that the sum rows are picked out of an indicator report and that one such row is worded
 * as a Chinese readout. The rows are built by hand, so no draw table is involved.
 */
#include "stats/indicators/sum_distribution.h"

#include <gtest/gtest.h>

namespace dc {
namespace {

TEST(SumDistributionTest, TakesTheSumRowsInTableOrder) {
    IndicatorReport report;
    // The Span row repeats the value "0" of the first Sum row, so rows must be picked by their
    // indicator and not by their value text.
    report.values = {{Indicator::Sum, QStringLiteral("0"), 1, 1, 0.5},
                     {Indicator::Sum, QStringLiteral("1"), 2, 3, 1.5},
                     {Indicator::Span, QStringLiteral("0"), 3, 10, 5.0},
                     {Indicator::Shape, QStringLiteral("组三"), 4, 270, 135.0}};
    const std::vector<ValueCount> sums = sum_distribution(report);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].value, QStringLiteral("0"));
    EXPECT_EQ(sums[1].value, QStringLiteral("1"));
    EXPECT_EQ(sums[1].observed, 2);
    EXPECT_EQ(sums[1].expected, 1.5);
    EXPECT_TRUE(sum_distribution(IndicatorReport{}).empty());
}

struct ReadoutCase {
    const char* value;
    std::int64_t observed;
    double expected;
    const char16_t* text;
};

TEST(SumDistributionTest, ReadsOutTheCountAndTheExpectationToTwoDecimals) {
    const ReadoutCase cases[] = {
        {"13", 9, 8.25, u"和值13：出现9次，期望8.25次"},
        {"0", 0, 0.0, u"和值0：出现0次，期望0.00次"},
        {"45", 1234, 0.0789, u"和值45：出现1234次，期望0.08次"},
        // An exact tie goes to the even digit, as in every report.
        {"7", 3, 0.125, u"和值7：出现3次，期望0.12次"},
    };
    for (const ReadoutCase& c : cases) {
        // The fourth field stays 1 throughout, as the readout shows just the count and the
        // expectation.
        const ValueCount value{Indicator::Sum, QString::fromLatin1(c.value), c.observed, 1, c.expected};
        EXPECT_EQ(sum_readout(value), QString::fromUtf16(c.text)) << c.value;
    }
}

}  // namespace
}  // namespace dc
