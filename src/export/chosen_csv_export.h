#pragma once

#include "export/export_outcome.h"

#include <QByteArray>
#include <QString>

namespace dc {

// Writes CSV bytes at the path the user chose in a save picker, ".csv" added to a name
// without extension. The outcome holds one box: "成功" with `written_text` and the path,
// or "错误" with "导出失败：" and the failure's description.
ExportOutcome export_chosen_csv(const QByteArray& csv, const QString& chosen_path, const QString& written_text);

}  // namespace dc
