#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "draws/lottery_kind.h"
#include "validation/digit_selection.h"

namespace dc {

// Position → drawn digit, for every position of the kind in position order.
struct DrawDigits {
    std::array<std::int64_t, max_positions> values{};
    int count = 0;

    int size() const { return count; }
    std::int64_t value(int position) const { return values.at(position); }
};

enum class SelectionKind : std::uint8_t { Hot = 0, Cold = 1 };

// Analysis period → code mode → the selections of every position and the verdicts, for
// one draw: either empty (too few earlier draws) or complete. Held compactly, because a whole-history run keeps
// thousands of these: only the four-code selection of each period and position is
// stored (the three-code one is its prefix), digits 0-127 inline and any other value
// in a small side list.
class DrawValidations {
public:
    DrawValidations() = default;
    DrawValidations(int position_count, bool with_cold);

    bool empty() const { return !present_; }
    bool has_cold() const { return with_cold_; }
    int position_count() const { return positions_; }

    // Reads for the report and the workbook; `period_index` indexes analysis_periods.
    DigitSelection selection(SelectionKind kind, int period_index, CodeMode mode, int position) const;
    bool hit(SelectionKind kind, int period_index, CodeMode mode) const;

    // Filled by the engine: the four-code selection and the verdicts of both modes. Inline,
    // because the engine stores tens of thousands of selections per run.
    void set_selection(SelectionKind kind, int period_index, int position, const DigitSelection& four_codes) {
        PackedSelection& packed = selections_[slot_index(kind, period_index, position)];
        packed.size = static_cast<std::uint8_t>(four_codes.size);
        for (int i = 0; i < four_codes.size; ++i)
            packed.packed_digits[i] = pack(four_codes.digits[i]);
    }
    // The same for digits known to lie in 0-127, the ones stored as they are. All four
    // entries are copied, those past `size` too, which costs less than a loop of `size`.
    void set_small_selection(SelectionKind kind, int period_index, int position,
                             const std::array<std::uint32_t, max_selection_size>& digits, int size) {
        PackedSelection& packed = selections_[slot_index(kind, period_index, position)];
        packed.size = static_cast<std::uint8_t>(size);
        for (int i = 0; i < max_selection_size; ++i)
            packed.packed_digits[i] = static_cast<std::int8_t>(digits[i]);
    }
    void set_hit(SelectionKind kind, int period_index, CodeMode mode, bool hit);

private:
    struct PackedSelection {
        std::array<std::int8_t, max_selection_size> packed_digits{};
        std::uint8_t size = 0;
    };
    static constexpr int slot_count = analysis_period_count * 2 * max_positions;

    static int slot_index(SelectionKind kind, int period_index, int position) {
        return (period_index * 2 + static_cast<int>(kind)) * max_positions + position;
    }
    static int bit(SelectionKind kind, int period_index, CodeMode mode);
    std::int8_t pack(std::int64_t digit) {
        return digit >= 0 && digit <= std::numeric_limits<std::int8_t>::max() ? static_cast<std::int8_t>(digit)
                                                                              : pack_outside(digit);
    }
    std::int8_t pack_outside(std::int64_t digit);
    std::int64_t unpack(std::int8_t slot) const;

    std::array<PackedSelection, slot_count> selections_{};
    std::vector<std::int64_t> outside_values_;  // digits that do not fit a slot
    std::uint16_t hits_ = 0;
    std::uint8_t positions_ = 0;
    bool present_ = false;
    bool with_cold_ = false;
};

// One examined draw that has at least one earlier draw.
struct DrawValidation {
    std::int64_t issue = 0;  // the draw's issue number (期号)
    DrawDigits codes;
    DrawValidations validations;
};

}  // namespace dc
