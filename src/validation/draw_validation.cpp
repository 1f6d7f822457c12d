/*
 * Packs the selections and verdicts of one draw into small slots and bits, and reads them back.
 * The inline setters in the header fill the slots and call pack_outside for values that do not
 * fit; selection undoes this through unpack.
 */
#include "validation/draw_validation.h"

#include <algorithm>

namespace dc {

DrawValidations::DrawValidations(int position_count, bool with_cold)
    : positions_(static_cast<std::uint8_t>(position_count)), present_(true), with_cold_(with_cold) {}

// Each kind, period and mode has its own bit. Cold, period index 2 and mode index 1 give (1 × 3 +
// 2) × 2 + 1 = 11, the highest, which fits the 16 bits of hits_.
int DrawValidations::bit(SelectionKind kind, int period_index, CodeMode mode) {
    const int modes = static_cast<int>(all_code_modes.size());
    return (static_cast<int>(kind) * analysis_period_count + period_index) * modes +
           static_cast<int>(code_mode_index(mode));
}

std::int8_t DrawValidations::pack_outside(std::int64_t digit) {
    // Negative entries index the side list: -1 is its first entry. A draw stores at most
    // 3 periods × 2 kinds × 5 positions × 4 digits = 120 values, so 128 entries suffice.
    auto found = std::find(outside_values_.begin(), outside_values_.end(), digit);
    if (found == outside_values_.end())
        found = outside_values_.insert(outside_values_.end(), digit);
    return static_cast<std::int8_t>(-1 - (found - outside_values_.begin()));
}

// Reverses pack_outside: slot -3 reads entry 2 of the side list.
std::int64_t DrawValidations::unpack(std::int8_t slot) const {
    return slot >= 0 ? slot : outside_values_[static_cast<std::size_t>(-1 - slot)];
}

void DrawValidations::set_hit(SelectionKind kind, int period_index, CodeMode mode, bool hit) {
    const auto mask = static_cast<std::uint16_t>(1u << bit(kind, period_index, mode));
    hits_ = hit ? (hits_ | mask) : (hits_ & ~mask);
}

DigitSelection DrawValidations::selection(SelectionKind kind, int period_index, CodeMode mode, int position) const {
    const PackedSelection& packed = selections_[slot_index(kind, period_index, position)];
    DigitSelection out;
    // Digits are stored in rank order, so cutting the length yields the three-code selection; a
    // window that gave only two digits returns two in both modes.
    out.size = std::min<int>(packed.size, code_count(mode));
    for (int i = 0; i < out.size; ++i)
        out.digits[i] = unpack(packed.packed_digits[i]);
    return out;
}

bool DrawValidations::hit(SelectionKind kind, int period_index, CodeMode mode) const {
    return (hits_ >> bit(kind, period_index, mode)) & 1u;
}

}  // namespace dc
