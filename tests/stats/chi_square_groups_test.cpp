/*
 * Checks the chi-square test of an indicator's counts against figures worked by hand, in two
 * layers. Grouping is tested on its own first: neighbouring values are pooled in list order until
 * a group expects at least 5 draws. The whole test then runs on lists built by the same helper,
 * and its groups, degrees of freedom, statistic and p-value are compared with the worked sums.
 */
#include "stats/indicators/indicator_report.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dc {
namespace {

struct Cell {
    std::int64_t observed;
    double expected;
};

// The text of each value is its position, "0", "1" and so on, because size() is read before the
// push. Cells keep their order, which matters since only neighbours are merged.
std::vector<ValueCount> values_of(Indicator indicator, const std::vector<Cell>& cells) {
    std::vector<ValueCount> values;
    values.reserve(cells.size());
    for (const Cell& cell : cells)
        values.push_back({indicator, QString::number(values.size()), cell.observed, 0, cell.expected});
    return values;
}

// In the thin last group case, 2 + 3 closes at 5 with 3 observed and 1 + 4 closes at 5 with 7. The
// leftover 2 is below 5, so it joins the second group, giving 12 against 7.
struct GroupCase {
    const char* name;
    std::vector<Cell> values;
    std::vector<Cell> groups;
};

class MergeGroupsTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(MergeGroupsTest, MergesNeighboursUntilTheirExpectationReachesFive) {
    const std::vector<ChiSquareGroup> groups = merge_groups(values_of(Indicator::Sum, GetParam().values));
    // Stops on a wrong number of groups, before the loop could index past the shorter list.
    ASSERT_EQ(groups.size(), GetParam().groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].observed, GetParam().groups[i].observed) << "group " << i;
        EXPECT_DOUBLE_EQ(groups[i].expected, GetParam().groups[i].expected) << "group " << i;
    }
}

// Expectations chosen exact in binary, so that "reaches 5" is not left to rounding.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, MergeGroupsTest,
    ::testing::Values(
        GroupCase{"nothing", {}, {}},
        GroupCase{"each value of five closes its own group", {{1, 5}, {2, 5}, {3, 5}}, {{1, 5}, {2, 5}, {3, 5}}},
        GroupCase{
            "a group closes as soon as it reaches five", {{1, 2.5}, {2, 2.5}, {3, 0.5}, {4, 6}}, {{3, 5}, {7, 6.5}}},
        GroupCase{
            "a thin last group joins the one before", {{1, 2}, {2, 3}, {3, 1}, {4, 4}, {5, 2}}, {{3, 5}, {12, 7}}},
        GroupCase{"a thin last group joining the only one leaves one", {{6, 6}, {1, 0.5}, {0, 0.5}}, {{7, 7}}},
        GroupCase{"too few draws for any group to close", {{1, 1}, {0, 2}, {2, 1.5}}, {{3, 4.5}}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, and the
        // names must still differ after the replacement.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// E 2, 3 | 5 | 6, 4 with O 4, 4 | 2 | 10, 0: groups O = 8, 2, 10 against E = 5, 5, 10.
// χ² = 3²/5 + 3²/5 + 0²/10 = 3.6 with 2 degrees of freedom, whose upper tail is
// e^(−χ²/2) = e^(−1.8) = 0.165298888…
TEST(DistributionTest, ChiSquareAndUpperTailWorkedByHand) {
    std::vector<ValueCount> values = values_of(Indicator::Span, {{4, 2}, {4, 3}, {2, 5}, {10, 6}, {0, 4}});
    // Another indicator's values beside them take no part.
    const std::vector<ValueCount> others = values_of(Indicator::Sum, {{20, 5}, {0, 15}});
    // The Sum values go in front; counted in, they would form two more groups and add 15²/5 +
    // 15²/15 = 60 to χ².
    values.insert(values.begin(), others.begin(), others.end());
    const DistributionTest test = test_distribution(Indicator::Span, values, 20);
    EXPECT_EQ(test.indicator, Indicator::Span);
    EXPECT_EQ(test.draws, 20);
    EXPECT_EQ(test.groups, 3);
    EXPECT_EQ(test.degrees_of_freedom, 2);
    EXPECT_NEAR(test.chi_square, 3.6, 1e-12);
    EXPECT_NEAR(test.p_value, std::exp(-1.8), 1e-12);
    EXPECT_NEAR(test.p_value, 0.1652988882, 1e-10);
}

// One degree of freedom: 3.841459 is the 5% point of the chi-square distribution.
// O 14, 6 against E 10, 10 gives 1.6 + 1.6 = 3.2, p = erfc(√1.6) = 0.07363827…
TEST(DistributionTest, OneDegreeOfFreedom) {
    const DistributionTest test =
        test_distribution(Indicator::OddEven, values_of(Indicator::OddEven, {{14, 10}, {6, 10}}), 20);
    EXPECT_EQ(test.degrees_of_freedom, 1);
    EXPECT_NEAR(test.chi_square, 3.2, 1e-12);
    EXPECT_NEAR(test.p_value, 0.0736382701, 1e-9);
}

// An expectation of 3 + 1 = 4 never closes a group, so one is left and no degree of freedom
// remains. The result then reads p = 1 and χ² = 0.
TEST(DistributionTest, FewerThanTwoGroupsIsNotTested) {
    const DistributionTest test = test_distribution(Indicator::Shape, values_of(Indicator::Shape, {{3, 3}, {1, 1}}), 4);
    EXPECT_EQ(test.groups, 1);
    EXPECT_FALSE(test.testable());
    EXPECT_EQ(test.p_value, 1.0);
    EXPECT_EQ(test.chi_square, 0.0);
}

}  // namespace
}  // namespace dc
