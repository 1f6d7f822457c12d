#pragma once

#include "export/workbook_save_error.h"
#include "stats/digit_stat.h"

#include <QString>

namespace dc {

// Writes `run` as an XLSX workbook of two sheets, "汇总表" (one row per period: the
// combination and each position's hot codes) and "详细统计" (one row per period, position
// and digit), periods smallest first. Creates or replaces `filename`.
//
// Throws WorkbookSaveError when the finished workbook cannot be saved (the target is
// then untouched), and CompassError for a failure while it is built; both carry
// libxlsxwriter's or the system's own description.
void export_to_excel(const QString& filename, const StatisticsRun& run);

}  // namespace dc
