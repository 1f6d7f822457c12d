/*
 * Hands out dense ids for digit values: the constructor seeds 0 to 9, and id_of appends each new
 * other value, the first getting id 10.
 */
#include "validation/digit_alphabet.h"

namespace dc {

DigitAlphabet::DigitAlphabet() {
    for (int digit = 0; digit < common_digits; ++digit)
        values_.push_back(digit);
}

std::uint32_t DigitAlphabet::id_of(std::int64_t value) {
    if (value >= 0 && value < common_digits)
        return static_cast<std::uint32_t>(value);
    const auto [it, inserted] = others_.try_emplace(value, static_cast<std::uint32_t>(values_.size()));
    if (inserted)
        values_.push_back(value);
    return it->second;
}

}  // namespace dc
