#pragma once

#include "common/clock.h"
#include "export/export_outcome.h"
#include "validation/chance_comparison.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace dc {

// "导出对比CSV": the table of the tab "回测分析" as a file.

// The table as CSV: the header row, then one row per line, UTF-8 without byte-order mark,
// every row ending in CR LF.
QByteArray chance_comparison_csv(const ChanceComparison& comparison);

// "回测对比_{kind}_{N}期_{yyyyMMdd_HHmmss}.csv".
QString chance_export_file_name(const ChanceComparison& comparison, const QDateTime& time);

// Where the save picker starts: the exports directory of `data_dir` (created with any
// missing parent) and the name above. Throws CompassError when the directory cannot be made.
QString suggested_chance_export_path(const ChanceComparison& comparison, const QString& data_dir,
                                     const Clock& clock = system_clock);

// Writes the CSV at the path the user chose, ".csv" added to a name without extension.
// The outcome holds one box: "成功" naming the file, or "错误" with the failure's description.
ExportOutcome export_chance_comparison(const ChanceComparison& comparison, const QString& chosen_path);

}  // namespace dc
