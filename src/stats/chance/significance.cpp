/*
 * Turns p-values and counts into short display texts; both verdicts require a p-value strictly
 * below the shared significance_level.
 */
#include "stats/chance/significance.h"

#include "common/decimal_format.h"

namespace dc {

namespace {

constexpr double smallest_shown_p = 0.0001;

}  // namespace

QString p_value_text(double p) {
    // The unrounded value is compared: 0.00009 gives "<0.0001", although four decimals would round
    // it to 0.0001.
    return p < smallest_shown_p ? QStringLiteral("<0.0001") : format_fixed(p, 4);
}

QString chance_verdict(double adjusted_p, double observed, double expected) {
    if (adjusted_p < significance_level && observed > expected)
        return QStringLiteral("显著高于随机");
    if (adjusted_p < significance_level && observed < expected)
        return QStringLiteral("显著低于随机");
    // Equal counts end here too, however small the p-value.
    return QStringLiteral("与随机无显著差异");
}

QString distribution_verdict(double adjusted_p) {
    return adjusted_p < significance_level ? QStringLiteral("与随机分布有显著差异")
                                           : QStringLiteral("与随机分布无显著差异");
}

}  // namespace dc
