/*
 * Expands one analysis period and code mode of the compact results into per-position lists that
 * tests can compare and print. mode_validation collects the selections and verdicts, the equality
 * operator lets those lists be compared, and the text helpers spell a selection out in its stored
 * order.
 */
#include "mode_validation.h"

#include <algorithm>

namespace dc {

// Sizes are compared first, so std::equal stays within the used digits; whatever sits in slots
// past size does not count, and two empty selections are equal.
bool operator==(const DigitSelection& a, const DigitSelection& b) {
    return a.size == b.size && std::equal(a.digits.begin(), a.digits.begin() + a.size, b.digits.begin());
}

namespace test {

ModeValidation mode_validation(const DrawValidations& validations, int period_index, CodeMode mode) {
    auto selections = [&](SelectionKind kind) {
        std::vector<DigitSelection> out;
        out.reserve(static_cast<std::size_t>(validations.position_count()));
        for (int position = 0; position < validations.position_count(); ++position)
            out.push_back(validations.selection(kind, period_index, mode, position));
        return out;
    };
    ModeValidation validation;
    validation.hot_codes = selections(SelectionKind::Hot);
    validation.hit = validations.hit(SelectionKind::Hot, period_index, mode);
    // Without cold parts both cold members stay unset, which compares unequal to cold parts whose
    // selections are empty.
    if (validations.has_cold()) {
        validation.cold_codes = selections(SelectionKind::Cold);
        validation.cold_hit = validations.hit(SelectionKind::Cold, period_index, mode);
    }
    return validation;
}

QString selection_text(const DigitSelection& selection) {
    QString out;
    for (int i = 0; i < selection.size; ++i)
        append_digit(out, selection.digits[i]);
    return out;
}

QStringList selection_texts(const DigitSelection& selection) {
    QStringList out;
    for (int i = 0; i < selection.size; ++i)
        out.append(QString::number(selection.digits[i]));
    return out;
}

}  // namespace test
}  // namespace dc
