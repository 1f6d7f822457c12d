/*
 * Runs the validation export around the file picker: one function proposes a path, another writes
 * the workbook and turns success or failure into a message box.
 */
#include "export/validation_export.h"

#include <QDir>
#include <exception>

#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "export/exports_directory.h"
#include "export/validation_workbook.h"
#include "validation/validation_messages.h"

namespace dc {

QString validation_export_file_name(const ValidationRun& run, const QDateTime& click_time) {
    return QStringLiteral("历史验证结果_%1_%2期_%3.xlsx")
        .arg(kind_text(run.kind))
        .arg(run.validation_periods)
        .arg(click_time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString suggested_validation_export_path(const ValidationRun& run, const QString& data_dir, const Clock& clock) {
    // The clock is read once, before the directory is made, so the stamp stays that of the click.
    const QDateTime click_time = clock();
    return QDir(ensure_exports_directory(data_dir)).filePath(validation_export_file_name(run, click_time));
}

ExportOutcome export_validation_workbook(const ValidationRun& run, const QString& chosen_path) {
    // The completed path is used for writing, for the message and in the outcome alike.
    const QString path = with_default_suffix(chosen_path, QStringLiteral(".xlsx"));
    try {
        write_validation_workbook(run, path);
    } catch (const std::exception&) {
        // A failure returns an empty second member instead of a path.
        return {{validation_export_failure(current_failure_description())}, {}};
    }
    return {{info_message(QStringLiteral("成功"), validation_exported_text(path))}, {path}};
}

UserMessage validation_export_failure(const QString& description) {
    return error_message(QStringLiteral("错误"), QStringLiteral("导出失败：\n") + description);
}

}  // namespace dc
