#pragma once

#include <optional>
#include <vector>

#include "validation/draw_validation.h"
#include "validation/hit_statistics.h"

namespace dc {

// The back-test's result: one DrawValidation per examined draw that has an earlier draw,
// newest first; the hot hit counts; the cold ones only when cold digits were checked.
struct ValidationReport {
    std::vector<DrawValidation> results;
    HitStatistics statistics;
    std::optional<HitStatistics> cold_statistics;
};

}  // namespace dc
