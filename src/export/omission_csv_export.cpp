/*
 * Puts the omission table and the trend table of one view into a single CSV, and names and saves
 * the file. The cell functions take the whole view and an index, so the loops here decide the row
 * order.
 */
#include "export/omission_csv_export.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/view_export_name.h"
#include "stats/omission_table.h"

namespace dc {

QByteArray omission_csv(const OmissionView& view) {
    QByteArray bytes = csv_line(omission_table_header()).toUtf8();
    // Rows are grouped by position: all digits of position 0, then those of position 1, and so on,
    // which gives positions × digits_per_position rows.
    for (int p = 0; p < static_cast<int>(view.positions.size()); ++p)
        for (int d = 0; d < digits_per_position; ++d)
            bytes += csv_line(omission_table_cells(view, p, d)).toUtf8();
    bytes += "\r\n";
    // The trend header depends on the kind, unlike the omission header, which takes no argument.
    bytes += csv_line(trend_table_header(view.kind)).toUtf8();
    for (std::size_t r = 0; r < view.trend.size(); ++r)
        bytes += csv_line(trend_table_cells(view, r)).toUtf8();
    return bytes;
}

namespace {

ViewExportName omission_export_name(const OmissionView& view) {
    // The count is range_rows(), not the size of trend. The cast is explicit because brace
    // initialisation refuses an implicit narrowing conversion.
    return {QStringLiteral("遗漏走势"), view.kind, static_cast<std::int64_t>(view.range_rows()), ExportFormat::Csv};
}

}  // namespace

QString omission_export_file_name(const OmissionView& view, const QDateTime& time) {
    return view_export_file_name(omission_export_name(view), time);
}

QString suggested_omission_export_path(const OmissionView& view, const QString& data_dir, const Clock& clock) {
    return suggested_view_export_path(omission_export_name(view), data_dir, clock);
}

ExportOutcome export_omission(const OmissionView& view, const QString& chosen_path) {
    return export_chosen_csv(omission_csv(view), chosen_path, QStringLiteral("遗漏走势已导出到：\n"));
}

}  // namespace dc
