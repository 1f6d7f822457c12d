#include "common/decimal_format.h"

#include <array>
#include <charconv>

namespace dc {

QString format_fixed(double value, int decimals) {
    // std::to_chars rounds the exact binary value correctly; QString::number and
    // adding 0.5 both round ties away from zero.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

}  // namespace dc
