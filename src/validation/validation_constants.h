#pragma once

#include <array>

#include "common/code_mode.h"
#include "stats/standard_periods.h"

namespace dc {

// Window sizes of the back-test: the draws just before the draw under test.
inline constexpr std::array<int, 3> analysis_periods{standard_periods[0], standard_periods[1], standard_periods[2]};
inline constexpr int analysis_period_count = static_cast<int>(analysis_periods.size());

// The largest selection, that of the four-code mode; the three-code one is its prefix.
inline constexpr int max_selection_size = code_count(CodeMode::Four);

// A draw with fewer earlier draws than this is listed but not counted.
inline constexpr int minimum_window = 10;

// The positions the report and the workbook show, for P5 too: the first three.
inline constexpr int shown_positions = 3;

}  // namespace dc
