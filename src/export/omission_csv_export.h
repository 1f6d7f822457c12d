#pragma once

#include "common/clock.h"
#include "export/export_outcome.h"
#include "stats/omission.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace dc {

// "导出遗漏CSV": the tables of the tab "遗漏走势" as one file.

// Both tables as one CSV: the omission table, one empty line, the trend table. UTF-8
// without byte-order mark, every row ending in CR LF.
QByteArray omission_csv(const OmissionView& view);

// "遗漏走势_{kind}_{n}期_{yyyyMMdd_HHmmss}.csv".
QString omission_export_file_name(const OmissionView& view, const QDateTime& time);
// The exports directory of `data_dir` (created with any missing parent) and the name
// above. Throws CompassError when the directory cannot be made.
QString suggested_omission_export_path(const OmissionView& view, const QString& data_dir,
                                       const Clock& clock = system_clock);
// Writes the CSV at the chosen path, ".csv" added to a name without extension; one box,
// "成功" naming the file or "错误" with the failure's description.
ExportOutcome export_omission(const OmissionView& view, const QString& chosen_path);

}  // namespace dc
