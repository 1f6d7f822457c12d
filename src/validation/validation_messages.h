#pragma once

#include <QString>
#include <cstdint>

namespace dc {

// The fixed texts around a back-test and its workbook export, kept beside the core so the
// window and the tests use the same characters.

// Status line while the worker runs (blue), after success (green), after failure (red).
inline QString validation_running_status() {
    return QStringLiteral("正在进行历史验证，请稍候...");
}
inline QString validation_done_status(std::int64_t validation_periods) {
    return QStringLiteral("历史验证完成，共验证%1期").arg(validation_periods);
}
inline QString validation_failed_status() {
    return QStringLiteral("历史验证失败");
}
// Text of the error box "错误" after a failed run.
inline QString validation_failure_text(const QString& description) {
    return QStringLiteral("历史验证失败：\n") + description;
}

// The workbook export: warning without a run, picker title and filters, success text.
inline QString no_validation_run_warning() {
    return QStringLiteral("请先进行历史验证！");
}
inline QString validation_export_dialog_title() {
    return QStringLiteral("导出验证结果");
}
inline QString validation_export_filters() {
    return QStringLiteral("Excel文件 (*.xlsx);;所有文件 (*.*)");
}
inline QString validation_exported_text(const QString& filename) {
    return QStringLiteral("验证结果已导出到：\n") + filename;
}

}  // namespace dc
