#pragma once

#include "stats/digit_stat.h"

#include <QString>

namespace dc {

// The statistics of the named position in a period, or nothing when the period has none.
const PositionStats* find_position(const PeriodResult& result, const QString& position);

}  // namespace dc
