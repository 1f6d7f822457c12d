#pragma once

#include <QString>
#include <cstdint>

#include "common/text_sink.h"
#include "draws/lottery_kind.h"
#include "validation/validation_report.h"

namespace dc {

// The back-test report shown in the result area: heading, one block per listed draw,
// the hit summary and the closing notes; every line ends with "\n". Stamped with
// `time_text` ("%Y-%m-%d %H:%M:%S").
QString format_validation_output(const ValidationReport& report, LotteryKind kind, std::int64_t validation_periods,
                                 bool validate_cold, const QString& time_text);

// The same text handed to `sink` in pieces of some 32,000 characters, for a writer that
// need not hold a whole history's report at once.
void write_validation_output(const ValidationReport& report, LotteryKind kind, std::int64_t validation_periods,
                             bool validate_cold, const QString& time_text, const TextSink& sink);

}  // namespace dc
