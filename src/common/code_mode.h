#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace dc {

// How many codes each position selects: the three most (or least) frequent digits, or four.
enum class CodeMode { Three, Four };
inline constexpr std::array<CodeMode, 2> all_code_modes{CodeMode::Three, CodeMode::Four};

// 3 or 4.
constexpr int code_count(CodeMode mode) {
    return mode == CodeMode::Four ? 4 : 3;
}

// The mode's place in all_code_modes, for tables kept per mode.
constexpr std::size_t code_mode_index(CodeMode mode) {
    return mode == CodeMode::Four ? 1 : 0;
}

// "3码" or "4码", as reports, workbooks and file names write the mode.
QString code_mode_text(CodeMode mode);

}  // namespace dc
