#pragma once

#include "draws/draw_table.h"
#include "stats/digit_stat.h"
#include "support/text_line_ends.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace dc::test {

// A statistics run over `table` for the given periods: the standard ones (30, 100, 300,
// 1000) are ticked, any other number is the custom period. Stamped with a fixed time.
StatisticsRun run_over(const DrawTable& table, LotteryKind kind, const std::vector<int>& periods,
                       bool four_codes = false);

inline const QString fixed_timestamp = QStringLiteral("2024-03-05 09:07:03");
// 2024-03-05 09:07:03 local time, the clock of the naming tests.
QDateTime fixed_time();

QByteArray file_bytes(const QString& path);
// Makes a regular file at `path` (so nothing can be created below it).
void make_regular_file(const QString& path);

}  // namespace dc::test
