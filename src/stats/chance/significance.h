#pragma once

#include <QString>

namespace dc {

// The words every table that sets a count beside chance shares.

// Below this an adjusted p-value counts as significant.
inline constexpr double significance_level = 0.05;

// Four decimals, correctly rounded, or "<0.0001" below 0.0001.
QString p_value_text(double p);

// The verdict of one row read from its Holm-adjusted p-value: "显著高于随机" or
// "显著低于随机" (by the count against its expectation) when it is below the
// significance level, otherwise "与随机无显著差异".
QString chance_verdict(double adjusted_p, double observed, double expected);

// The verdict of a distribution test: "与随机分布有显著差异" or "与随机分布无显著差异".
QString distribution_verdict(double adjusted_p);

}  // namespace dc
