/*
 * Turns a chance comparison into CSV bytes and saves them. Suggesting a path and saving are
 * separate steps: the first creates the exports directory and proposes a name, the second takes
 * whatever path was chosen and hands the finished bytes to export_chosen_csv, which writes them
 * and builds the message box.
 */
#include "export/chance_csv_export.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/exports_directory.h"
#include "validation/chance_table.h"

#include <QDir>

namespace dc {

QByteArray chance_comparison_csv(const ChanceComparison& comparison) {
    QByteArray bytes = csv_line(chance_table_header()).toUtf8();
    for (const ChanceRow& row : comparison.rows)
        bytes += csv_line(chance_table_cells(row)).toUtf8();
    return bytes;
}

QString chance_export_file_name(const ChanceComparison& comparison, const QDateTime& time) {
    // Each arg call fills the lowest marker left, so the calls must keep the order kind, periods,
    // time.
    return QStringLiteral("回测对比_%1_%2期_%3.csv")
        .arg(kind_text(comparison.kind))
        .arg(comparison.validation_periods)
        .arg(time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString suggested_chance_export_path(const ChanceComparison& comparison, const QString& data_dir, const Clock& clock) {
    const QDateTime time = clock();
    return QDir(ensure_exports_directory(data_dir)).filePath(chance_export_file_name(comparison, time));
}

ExportOutcome export_chance_comparison(const ChanceComparison& comparison, const QString& chosen_path) {
    return export_chosen_csv(chance_comparison_csv(comparison), chosen_path, QStringLiteral("对比结果已导出到：\n"));
}

}  // namespace dc
