#pragma once

#include <QDateTime>
#include <QString>

#include "validation/validation_run.h"

namespace dc {

// The exports directory inside `data_dir`, created with any missing parent. Throws
// CompassError when it cannot be created.
QString validation_export_directory(const QString& data_dir);

// "历史验证结果_{data_type}_{validation_periods}期_{yyyyMMdd_HHmmss}.xlsx", stamped with
// the local time of the click.
QString validation_export_file_name(const ValidationRun& run, const QDateTime& click_time);

}  // namespace dc
