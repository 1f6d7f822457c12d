#pragma once

#include "common/clock.h"
#include "export/export_outcome.h"
#include "stats/indicators/indicator_report.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace dc {

// "导出指标CSV": the three tables of the tab "指标检验" as one file.

// "指标分布", one empty line, "分布检验", one empty line, "遗漏回补检验", each with its
// header row. UTF-8 without byte-order mark, every row ending in CR LF.
QByteArray indicator_csv(const IndicatorReport& report);

// "指标检验_{kind}_{n}期_{yyyyMMdd_HHmmss}.csv".
QString indicator_export_file_name(const IndicatorReport& report, const QDateTime& time);
// The exports directory of `data_dir` (created with any missing parent) and the name
// above. Throws CompassError when the directory cannot be made.
QString suggested_indicator_export_path(const IndicatorReport& report, const QString& data_dir,
                                        const Clock& clock = system_clock);
// Writes the CSV at the chosen path, ".csv" added to a name without extension; one box,
// "成功" naming the file or "错误" with the failure's description.
ExportOutcome export_indicators(const IndicatorReport& report, const QString& chosen_path);

}  // namespace dc
