#pragma once

#include <QString>
#include <array>

namespace dc {

// Window sizes of the back-test: the draws just before the draw under test.
inline constexpr std::array<int, 3> analysis_periods{30, 100, 300};
inline constexpr int analysis_period_count = static_cast<int>(analysis_periods.size());

// Digits selected per position: three-code and four-code mode.
inline constexpr std::array<int, 2> code_modes{3, 4};
inline constexpr int code_mode_count = static_cast<int>(code_modes.size());
// The largest selection; every smaller one is a prefix of it.
inline constexpr int max_selection_size = 4;

// A draw with fewer earlier draws than this is listed but not counted.
inline constexpr int minimum_window = 10;

// The positions the report and the workbook show, for P5 too: 百位, 十位, 个位.
inline constexpr int shown_positions = 3;

// "3码" or "4码".
QString mode_key(int mode_index);

}  // namespace dc
