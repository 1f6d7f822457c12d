#pragma once

#include <QString>
#include <cstdint>

#include "common/clock.h"
#include "draws/draw_table.h"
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

// The worker's work: the run and its report text.
struct ValidationOutcome {
    ValidationRun run;
    QString report_text;
};

// Runs the engine on `table`; the run is stamped with the clock's time when the engine
// finished. Pure apart from reading the clock. Throws CompassError when the engine fails.
ValidationRun run_validation_engine(const DrawTable& table, LotteryKind kind, std::int64_t validation_periods,
                                    bool validate_cold, const Clock& clock = system_clock);

// Runs the engine on `table` and composes the report, both stamped with the clock's time
// when the engine finished. Pure apart from reading the clock; safe on a worker thread.
// Throws CompassError when the engine fails.
ValidationOutcome run_historical_validation(const DrawTable& table, LotteryKind kind, std::int64_t validation_periods,
                                            bool validate_cold, const Clock& clock = system_clock);

}  // namespace dc
