#pragma once

#include "stats/digit_stat.h"

#include <QByteArray>
#include <QString>

namespace dc {

// The digit table of every period (ascending) and position as CSV: a header row, then
// 期数, 位置, 号码, 出现次数, 频率(%) with two decimals, and 类型. UTF-8 without byte-order
// mark, every row ending in CR LF on every platform.
QByteArray statistics_csv(const StatisticsRun& run);

// Writes statistics_csv to `filename`. Throws CompassError when the file cannot be written.
void export_to_csv(const QString& filename, const StatisticsRun& run);

}  // namespace dc
