/*
 * Builds the shared failure wording, as bare text for summaries and as a finished error box.
 */
#include "export/export_failure.h"

namespace dc {

QString export_failure_text(const QString& description) {
    return QStringLiteral("导出失败：\n") + description;
}

UserMessage export_failure_message(const QString& description) {
    return error_message(QStringLiteral("错误"), export_failure_text(description));
}

}  // namespace dc
