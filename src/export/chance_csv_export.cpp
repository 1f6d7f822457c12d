#include "export/chance_csv_export.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/view_export_name.h"
#include "validation/chance_table.h"

namespace dc {

QByteArray chance_comparison_csv(const ChanceComparison& comparison) {
    QByteArray bytes = csv_line(chance_table_header()).toUtf8();
    for (const ChanceRow& row : comparison.rows)
        bytes += csv_line(chance_table_cells(row)).toUtf8();
    return bytes;
}

namespace {

ViewExportName chance_export_name(const ChanceComparison& comparison) {
    return {QStringLiteral("回测对比"), comparison.kind, comparison.validation_periods, ExportFormat::Csv};
}

}  // namespace

QString chance_export_file_name(const ChanceComparison& comparison, const QDateTime& time) {
    return view_export_file_name(chance_export_name(comparison), time);
}

QString suggested_chance_export_path(const ChanceComparison& comparison, const QString& data_dir, const Clock& clock) {
    return suggested_view_export_path(chance_export_name(comparison), data_dir, clock);
}

ExportOutcome export_chance_comparison(const ChanceComparison& comparison, const QString& chosen_path) {
    return export_chosen_csv(chance_comparison_csv(comparison), chosen_path, QStringLiteral("对比结果已导出到：\n"));
}

}  // namespace dc
