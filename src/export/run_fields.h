#pragma once

#include "stats/digit_stat.h"

#include <QString>

namespace dc {

// The number of hot codes a whole export describes: the first period's, in the order
// the periods were asked for. Every period of one run shares it.
int export_top_n(const StatisticsRun& run);

// The statistics of the named position in a period, or nothing when the period has none.
const PositionStats* find_position(const PeriodResult& result, const QString& position);

}  // namespace dc
