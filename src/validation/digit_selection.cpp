#include "validation/digit_selection.h"

#include <algorithm>

namespace dc {

bool DigitSelection::contains(std::int64_t digit) const {
    return std::find(digits.begin(), digits.begin() + size, digit) != digits.begin() + size;
}

DigitSelection DigitSelection::prefix(int count) const {
    DigitSelection shorter = *this;
    shorter.size = std::min(size, count);
    return shorter;
}

QString DigitSelection::text() const {
    QString out;
    for (int i = 0; i < size; ++i)
        append_digit(out, digits[i]);
    return out;
}

QStringList DigitSelection::texts() const {
    QStringList out;
    for (int i = 0; i < size; ++i)
        out.append(QString::number(digits[i]));
    return out;
}

bool operator==(const DigitSelection& a, const DigitSelection& b) {
    return a.size == b.size && std::equal(a.digits.begin(), a.digits.begin() + a.size, b.digits.begin());
}

void append_digit(QString& out, std::int64_t digit) {
    // Nearly every drawn value is a single digit; avoid building a temporary string for it.
    if (digit >= 0 && digit <= 9)
        out.append(QChar(u'0' + static_cast<char16_t>(digit)));
    else
        out.append(QString::number(digit));
}

}  // namespace dc
