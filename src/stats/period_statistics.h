#pragma once

#include "draws/draw_table.h"
#include "stats/digit_stat.h"

#include <optional>

namespace dc {

// Hot codes, cold codes and the full digit table of every position over the newest
// `period` draws. Nothing when the table is absent or has no rows.
std::optional<PeriodResult> calculate_for_period(const DrawTable* table, std::int64_t period, LotteryKind kind,
                                                 CodeMode code_mode = CodeMode::Three);

}  // namespace dc
