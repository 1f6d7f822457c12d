#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "validation/validation_constants.h"

namespace dc {

// The digits a window selects for one position, in rank order: one to four of them,
// or none when the window holds no usable value there.
struct DigitSelection {
    std::array<std::int64_t, max_selection_size> digits{};
    int size = 0;
};

// A whole number written in decimal, the way digits appear in reports and workbooks.
void append_digit(QString& out, std::int64_t digit);

}  // namespace dc
