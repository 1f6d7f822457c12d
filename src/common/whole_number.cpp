/*
 * Turns text into a signed 64-bit value. Both parsers take the sign first, gather the digits into
 * an unsigned magnitude through push_digit and leave the range check to signed_result. Overflow is
 * only noted during the scan, so a bad character further on still makes the text malformed rather
 * than out of range.
 */
#include "common/whole_number.h"

#include "common/trim_space.h"

#include <QList>
#include <QString>

#include <limits>

namespace dc {
namespace {

// Accumulates one digit into a magnitude kept as unsigned; returns false on overflow.
bool push_digit(std::uint64_t& magnitude, int digit) {
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    // Tested before multiplying, because unsigned arithmetic would wrap silently. With magnitude
    // 1844674407370955161 a digit 5 still fits, giving exactly the limit, while a 6 is refused.
    if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / 10)
        return false;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit);
    return true;
}

// Superscripts answer digitValue() too, but only isDigit() marks a decimal digit.
int decimal_digit(char32_t c) {
    return QChar::isDigit(c) ? QChar::digitValue(c) : -1;
}

WholeNumber signed_result(bool negative, std::uint64_t magnitude, bool overflow) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // The negative side reaches one further: 9223372036854775808 is valid only with a minus sign.
    const std::uint64_t max_negative = static_cast<std::uint64_t>(max) + 1;
    if (overflow || (!negative && magnitude > static_cast<std::uint64_t>(max)) ||
        (negative && magnitude > max_negative))
        return {WholeNumber::Status::OutOfRange, negative ? min : max};
    // Negating while still unsigned lets the minimum through, whose magnitude has no positive
    // int64_t.
    const auto value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return {WholeNumber::Status::Valid, value};
}

}  // namespace

WholeNumber parse_whole_number(QStringView text) {
    // Work on code points: decimal digits of some scripts lie outside the BMP.
    const QList<uint> body = trim_space(text).toUcs4();
    qsizetype i = 0;
    const bool negative = !body.isEmpty() && body[0] == U'-';
    if (!body.isEmpty() && (body[0] == U'+' || body[0] == U'-'))
        ++i;

    std::uint64_t magnitude = 0;
    bool overflow = false;
    int digit_count = 0;
    for (; i < body.size(); ++i) {
        if (body[i] == U'_') {
            // A single underscore may stand between two digits, nowhere else.
            const bool between_digits =
                i > 0 && decimal_digit(body[i - 1]) >= 0 && i + 1 < body.size() && decimal_digit(body[i + 1]) >= 0;
            if (!between_digits)
                return {};
            continue;
        }
        const int digit = decimal_digit(body[i]);
        if (digit < 0)
            return {};
        overflow = overflow || !push_digit(magnitude, digit);
        ++digit_count;
    }
    // An empty text or a lone sign gets here without a digit.
    if (digit_count == 0)
        return {};
    return signed_result(negative, magnitude, overflow);
}

bool parse_plain_integer(QStringView text, std::int64_t& value) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        ++i;
    if (i == text.size())
        return false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        // Looks at single UTF-16 units, so a digit outside the BMP arrives as two surrogates and
        // is refused, unlike in parse_whole_number.
        const int digit = decimal_digit(text[i].unicode());
        if (digit < 0)
            return false;
        overflow = overflow || !push_digit(magnitude, digit);
    }
    const WholeNumber result = signed_result(negative, magnitude, overflow);
    // On overflow this stores the nearest limit although the call returns false; malformed text
    // returns earlier and leaves value untouched.
    value = result.value;
    return result.is_valid();
}

}  // namespace dc
