#pragma once

// The compact back-test results read back whole, for comparing and printing.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "validation/draw_validation.h"

namespace dc {

// Selections are equal when they hold the same digits in the same order.
bool operator==(const DigitSelection& a, const DigitSelection& b);

namespace test {

// One draw, one analysis period, one code mode, in the shape the reports describe:
// per position the selected digits (an empty selection when the window had no usable
// value), the verdict, and the cold counterparts when cold digits were checked.
struct ModeValidation {
    std::vector<DigitSelection> hot_codes;
    bool hit = false;
    std::optional<std::vector<DigitSelection>> cold_codes;
    std::optional<bool> cold_hit;

    friend bool operator==(const ModeValidation&, const ModeValidation&) = default;
};

// The ModeValidation of one period (an index into analysis_periods) and mode.
ModeValidation mode_validation(const DrawValidations& validations, int period_index, CodeMode mode);

// The digits written one after another ("531"), or each on its own.
QString selection_text(const DigitSelection& selection);
QStringList selection_texts(const DigitSelection& selection);

}  // namespace test
}  // namespace dc
