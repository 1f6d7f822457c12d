#pragma once

#include <cstdint>

#include "draws/draw_table.h"
#include "validation/validation_report.h"

namespace dc {

// Back-tests the hot-code method on the newest `validation_periods` draws of `table`:
// for each, the 30, 100 and 300 draws before it are the windows, each position selects
// its most (and, with `validate_cold`, least) frequent digits, and the draw hits when
// every position's drawn digit is in its selection. Reads nothing but its arguments, so
// it may run on any thread; a long run shares its draws with a second thread of its own.
// Throws CompassError, naming the draw and position, when a digit it needs is unusable.
ValidationReport perform_historical_validation(const DrawTable& table, LotteryKind kind,
                                               std::int64_t validation_periods, bool validate_cold = false);

}  // namespace dc
