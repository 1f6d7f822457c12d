#pragma once

#include <cstddef>

#include "draws/draw_table.h"

namespace dc {

// Fails the back-test before any counting when a digit it needs cannot be used: an
// examined draw's digit that is missing or not a whole number, or a window value that
// is not a whole number (missing window values are merely skipped). Checks in the order
// the back-test reads the digits, so the description names the first such draw and
// position. `examined` is the number of newest draws the back-test examines.
// Throws CompassError.
void check_digits_usable(const DrawTable& table, LotteryKind kind, std::size_t examined);

}  // namespace dc
