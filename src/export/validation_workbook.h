#pragma once

#include <QString>

#include "validation/validation_run.h"

namespace dc {

// Writes `run` as the validation workbook at `path`, replacing any file there: the sheet
// "逐期验证结果" with a row per draw, analysis period and code mode, and the sheet
// "统计汇总" with the hit counts and rates. Throws CompassError naming the path and the
// reason when the file cannot be written; the target is then left as it was.
void write_validation_workbook(const ValidationRun& run, const QString& path);

}  // namespace dc
