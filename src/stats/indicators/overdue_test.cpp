#include "stats/indicators/overdue_test.h"

namespace dc {

// Placeholder until the overdue test is counted: every bucket empty.
double OverdueBucket::hit_rate() const {
    return chances == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(chances) * 100.0;
}

int overdue_bucket(std::int64_t) {
    return 0;
}

OverdueTest test_overdue(const DrawTable&) {
    OverdueTest test;
    for (const auto* label : overdue_bucket_labels)
        test.buckets.push_back({QString::fromUtf16(label)});
    return test;
}

}  // namespace dc
