#pragma once

#include "draws/draw_table.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dc {

// A draw as far as repeats are told apart: its issue and its digits.
struct DrawKey {
    std::int64_t issue = 0;
    std::array<DigitCell, max_positions> digits;
};

// The indices of the draws to keep, in their order: of draws repeated with the same issue
// and the same digits only the first. Throws CompassError("期号{issue}出现两次且号码不同")
// when one issue comes with different digits.
std::vector<std::size_t> distinct_draws(const std::vector<DrawKey>& draws);

// The table without repeated draws: the same table when it has none, else one whose rows
// point into the same source text. `source` is the text the table's rows point into.
DrawTable without_repeats(DrawTable table, const QString& source);

}  // namespace dc
