/*
 * Supplies the exports directory and a workbook file name; the click time is cut to whole seconds,
 * so two exports of one run within a second share a name.
 */
#include "validation/validation_export_paths.h"

#include "export/exports_directory.h"

namespace dc {

QString validation_export_directory(const QString& data_dir) {
    return ensure_exports_directory(data_dir);
}

QString validation_export_file_name(const ValidationRun& run, const QDateTime& click_time) {
    return QStringLiteral("历史验证结果_%1_%2期_%3.xlsx")
        .arg(kind_text(run.data_type))
        .arg(run.validation_periods)
        .arg(click_time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

}  // namespace dc
