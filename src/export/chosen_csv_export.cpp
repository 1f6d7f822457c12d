#include "export/chosen_csv_export.h"

#include "common/compass_error.h"
#include "common/text_file.h"

#include <QFileInfo>

namespace dc {

ExportOutcome export_chosen_csv(const QByteArray& csv, const QString& chosen_path, const QString& written_text) {
    const QString path = QFileInfo(chosen_path).suffix().isEmpty() ? chosen_path + QStringLiteral(".csv") : chosen_path;
    try {
        write_binary_file(path, csv);
    } catch (const std::exception&) {
        return {{error_message(QStringLiteral("错误"), QStringLiteral("导出失败：\n") + current_failure_description())},
                {}};
    }
    return {{info_message(QStringLiteral("成功"), written_text + path)}, {path}};
}

}  // namespace dc
