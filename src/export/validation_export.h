#pragma once

#include <QDateTime>
#include <QString>

#include "common/clock.h"
#include "common/user_message.h"
#include "export/export_outcome.h"
#include "validation/validation_run.h"

namespace dc {

// "导出验证结果": the back-test's workbook export, as the window runs it around its file
// picker.

// "历史验证结果_{kind}_{validation_periods}期_{yyyyMMdd_HHmmss}.xlsx", stamped with the
// local time of the click.
QString validation_export_file_name(const ValidationRun& run, const QDateTime& click_time);

// Where the picker starts: the exports directory of `data_dir`, created with any missing
// parent, and the name above stamped with the clock's time. Throws CompassError when the
// directory cannot be created; the picker then does not open.
QString suggested_validation_export_path(const ValidationRun& run, const QString& data_dir,
                                         const Clock& clock = system_clock);

// Writes `run`'s workbook at the path the user chose, ".xlsx" added when the chosen name
// has no extension, replacing any file there. The outcome holds one box: "成功" naming the
// file written, or "错误" with the failure's description.
ExportOutcome export_validation_workbook(const ValidationRun& run, const QString& chosen_path);

// The box of a failed workbook export, also shown when the exports directory cannot be
// made: every export's failure box (export_failure_message).
UserMessage validation_export_failure(const QString& description);

}  // namespace dc
