/*
 * Puts the three tables of an indicator report into one CSV and saves it where the user chose.
 * Each table is a header followed by its rows, all converted to UTF-8 as they are appended. The
 * name and suggested path share one record, and export_chosen_csv handles writing and messages.
 */
#include "export/indicator_csv_export.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/view_export_name.h"
#include "stats/indicators/indicator_tables.h"

namespace dc {

QByteArray indicator_csv(const IndicatorReport& report) {
    // The number of positions follows from the kind; each value row needs it together with the
    // draw count.
    const int digit_count = position_count(report.kind);
    QByteArray bytes = csv_line(value_table_header()).toUtf8();
    for (const ValueCount& value : report.values)
        bytes += csv_line(value_table_cells(value, report.draws, digit_count)).toUtf8();
    // The previous row has already ended in CR LF, so this second one makes the empty line that
    // separates the tables.
    bytes += "\r\n";
    bytes += csv_line(distribution_test_header()).toUtf8();
    for (const DistributionTest& test : report.tests)
        bytes += csv_line(distribution_test_cells(test)).toUtf8();
    bytes += "\r\n";
    bytes += csv_line(overdue_table_header()).toUtf8();
    for (const OverdueBucket& bucket : report.overdue.buckets)
        bytes += csv_line(overdue_table_cells(bucket)).toUtf8();
    return bytes;
}

namespace {

// The count in the file name is the report's number of draws.
ViewExportName indicator_export_name(const IndicatorReport& report) {
    return {QStringLiteral("指标检验"), report.kind, report.draws, ExportFormat::Csv};
}

}  // namespace

QString indicator_export_file_name(const IndicatorReport& report, const QDateTime& time) {
    return view_export_file_name(indicator_export_name(report), time);
}

QString suggested_indicator_export_path(const IndicatorReport& report, const QString& data_dir, const Clock& clock) {
    return suggested_view_export_path(indicator_export_name(report), data_dir, clock);
}

ExportOutcome export_indicators(const IndicatorReport& report, const QString& chosen_path) {
    return export_chosen_csv(indicator_csv(report), chosen_path, QStringLiteral("指标检验已导出到：\n"));
}

}  // namespace dc
