#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dc {

// The periods of "统计期数", smallest first, each a check box of its own. The back-test's
// windows are the first three of them (validation/validation_constants.h).
inline constexpr std::array<int, 4> standard_periods{30, 100, 300, 1000};

// Which of the standard periods are ticked, in the order above.
using TickedPeriods = std::array<bool, standard_periods.size()>;

// The place of `period` among the standard periods; standard_periods.size() when it is
// none of them.
constexpr std::size_t standard_period_index(std::int64_t period) {
    std::size_t index = 0;
    while (index < standard_periods.size() && standard_periods[index] != period)
        ++index;
    return index;
}

}  // namespace dc
