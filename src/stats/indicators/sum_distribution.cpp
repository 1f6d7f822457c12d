/*
 * Picks the sum rows out of an indicator report and words the readout for one of them; nothing is
 * sorted here, so the rows keep the order the report has.
 */
#include "stats/indicators/sum_distribution.h"

#include "common/decimal_format.h"

#include <algorithm>
#include <iterator>

namespace dc {

std::vector<ValueCount> sum_distribution(const IndicatorReport& report) {
    std::vector<ValueCount> sums;
    std::copy_if(report.values.begin(), report.values.end(), std::back_inserter(sums),
                 [](const ValueCount& value) { return value.indicator == Indicator::Sum; });
    return sums;
}

QString sum_readout(const ValueCount& value) {
    // Each later arg fills the lowest marker still open, so the calls must follow the order %3,
    // %4.
    return QStringLiteral("%1%2：出现%3次，期望%4次")
        .arg(indicator_name(value.indicator), value.value)
        .arg(value.observed)
        .arg(format_fixed(value.expected, 2));
}

}  // namespace dc
