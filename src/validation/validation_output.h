#pragma once

#include <QString>
#include <cstdint>

#include "draws/lottery_kind.h"
#include "validation/validation_report.h"

namespace dc {

// The back-test report shown in the result area: heading, one block per listed draw,
// the hit summary and the closing notes; every line ends with "\n". Stamped with the
// current local time.
QString format_validation_output(const ValidationReport& report, LotteryKind data_type,
                                 std::int64_t validation_periods, bool validate_cold = false);

// The same report stamped with `time_text` ("%Y-%m-%d %H:%M:%S").
QString format_validation_output_at(const ValidationReport& report, LotteryKind data_type,
                                    std::int64_t validation_periods, bool validate_cold,
                                    const QString& time_text);

// Local time as reports and records write it: "2024-03-05 14:07:09".
QString current_timestamp_text();

}  // namespace dc
