#include "validation/digit_selection.h"

namespace dc {

void append_digit(QString& out, std::int64_t digit) {
    // Nearly every drawn value is a single digit; avoid building a temporary string for it.
    if (digit >= 0 && digit <= 9)
        out.append(QChar(u'0' + static_cast<char16_t>(digit)));
    else
        out.append(QString::number(digit));
}

}  // namespace dc
