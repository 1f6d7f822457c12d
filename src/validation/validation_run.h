#pragma once

#include <QString>
#include <cstdint>

#include "draws/lottery_kind.h"
#include "validation/validation_report.h"

namespace dc {

// A finished back-test with its settings: what the result area shows and the validation
// workbook writes. Replaced whole by the next successful run, never changed in place.
struct ValidationRun {
    LotteryKind kind = LotteryKind::D3;
    std::int64_t validation_periods = 0;  // as requested, after capping to the table
    bool validate_cold = false;
    ValidationReport results;
    QString timestamp;  // local time the engine finished, "%Y-%m-%d %H:%M:%S"
};

}  // namespace dc
