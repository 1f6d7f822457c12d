#pragma once

#include "stats/indicators/indicator_report.h"

#include <QString>
#include <vector>

namespace dc {

// The chart of the tab "指标检验": the 和值 rows of the range's distribution, smallest
// sum first, each with how often it came and how often chance would bring it.
std::vector<ValueCount> sum_distribution(const IndicatorReport& report);

// What the chart reads out under the pointer: "和值13：出现9次，期望8.25次".
QString sum_readout(const ValueCount& value);

}  // namespace dc
