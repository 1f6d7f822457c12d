#pragma once

#include "common/limited_read.h"
#include "draws/import/xlsx_sheet.h"

#include <QByteArray>

namespace dc {

// Whether the bytes are a zip archive, as every XLSX workbook is.
bool is_zip_archive(const QByteArray& bytes);

// The rows of the workbook's first sheet as text (xlsx_sheet.h). Throws CompassError with
// unreadable_workbook_reason() when the bytes are no workbook or one of its parts
// inflates past `limit`.
SheetSource read_first_sheet(const QByteArray& bytes, qint64 limit = max_input_bytes);

}  // namespace dc
