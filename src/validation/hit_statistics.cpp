#include "validation/hit_statistics.h"

#include "common/decimal_format.h"

namespace dc {

double HitCount::rate() const {
    // Divide first, then scale: the rounding of ties depends on this exact double.
    return total == 0 ? 0.0 : static_cast<double>(hit) / static_cast<double>(total) * 100.0;
}

QString HitCount::rate_text() const {
    return format_fixed(rate(), 2);
}

}  // namespace dc
