#include "validation/hit_statistics.h"

#include "common/decimal_format.h"

namespace dc {

double HitCount::rate() const {
    // Divide first, then scale: the rounding of ties depends on this exact double.
    return total == 0 ? 0.0 : static_cast<double>(hit) / static_cast<double>(total) * 100.0;
}

void HitStatistics::add(const HitStatistics& other) {
    for (std::size_t mode = 0; mode < counts.size(); ++mode)
        for (int period = 0; period < analysis_period_count; ++period) {
            counts[mode][period].total += other.counts[mode][period].total;
            counts[mode][period].hit += other.counts[mode][period].hit;
        }
}

QString HitCount::rate_text() const {
    return format_fixed(rate(), 2);
}

}  // namespace dc
