#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "validation/validation_constants.h"

namespace dc {

// The digits a window selects for one position, in rank order: one to four of them,
// or none when the window holds no usable value there.
struct DigitSelection {
    std::array<std::int64_t, max_selection_size> digits{};
    int size = 0;

    bool empty() const { return size == 0; }
    bool contains(std::int64_t digit) const;
    // The first `count` digits: the three-code selection is the prefix of the four-code one.
    DigitSelection prefix(int count) const;
    // The digits written one after another ("531"); empty when nothing was selected.
    QString text() const;
    QStringList texts() const;

    friend bool operator==(const DigitSelection& a, const DigitSelection& b);
};

// A whole number written in decimal, the way digits appear in reports and workbooks.
void append_digit(QString& out, std::int64_t digit);

}  // namespace dc
