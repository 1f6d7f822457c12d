/*
 * Runs a chi-square test on one indicator's value counts. test_distribution picks that indicator's
 * run out of the values, merge_groups pools thin neighbours, and the groups then give the
 * statistic and its p-value. Both steps rely on the values arriving in table order.
 */
#include "stats/indicators/indicator_report.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>

namespace dc {

namespace {

// Below this expectation a group is too thin for the chi-square approximation.
constexpr double smallest_group_expectation = 5.0;

// The run of `indicator`'s values: `values` may be that run alone or the whole table.
std::span<const ValueCount> values_of(Indicator indicator, std::span<const ValueCount> values) {
    const auto same = [&](const ValueCount& v) { return v.indicator == indicator; };
    const auto first = std::find_if(values.begin(), values.end(), same);
    // The run ends at the first other indicator, so an indicator's values must be contiguous; an
    // absent indicator gives an empty span and hence no groups.
    const auto last = std::find_if_not(first, values.end(), same);
    return {first, last};
}

}  // namespace

std::vector<ChiSquareGroup> merge_groups(std::span<const ValueCount> values) {
    std::vector<ChiSquareGroup> groups;
    ChiSquareGroup open;
    bool any_open = false;
    for (const ValueCount& value : values) {
        open.observed += value.observed;
        open.expected += value.expected;
        any_open = true;
        if (open.expected >= smallest_group_expectation) {
            groups.push_back(open);
            open = {};
            any_open = false;
        }
    }
    // Expectations 3, 4, 6, 2 close groups at 7 and 6, and the leftover 2 makes the last one 8.
    if (any_open && !groups.empty()) {
        groups.back().observed += open.observed;
        groups.back().expected += open.expected;
    } else if (any_open) {
        groups.push_back(open);
    }
    return groups;
}

DistributionTest test_distribution(Indicator indicator, std::span<const ValueCount> values, std::int64_t draws) {
    DistributionTest test;
    test.indicator = indicator;
    test.draws = draws;
    const std::vector<ChiSquareGroup> groups = merge_groups(values_of(indicator, values));
    test.groups = static_cast<int>(groups.size());
    // Two or more groups means each reached the smallest expectation, so the division below never
    // meets a zero.
    if (!test.testable())
        return test;
    for (const ChiSquareGroup& group : groups) {
        const double difference = static_cast<double>(group.observed) - group.expected;
        test.chi_square += difference * difference / group.expected;
    }
    test.degrees_of_freedom = test.groups - 1;
    const boost::math::chi_squared_distribution<double> chance(test.degrees_of_freedom);
    // The complement gives the upper tail directly; 1 - cdf would lose tiny p-values to rounding.
    test.p_value = cdf(complement(chance, test.chi_square));
    return test;
}

}  // namespace dc
