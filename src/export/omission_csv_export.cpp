/*
 * Writes the omission table and the trend table of one view into a single CSV file. Rows of the
 * first are grouped by position, with each position's digits in ascending order.
 * suggested_omission_export_path proposes where to save; export_omission builds the bytes and
 * leaves the writing and the message box to export_chosen_csv.
 */
#include "export/omission_csv_export.h"

#include "export/chosen_csv_export.h"
#include "export/csv_line.h"
#include "export/exports_directory.h"
#include "stats/omission_table.h"

#include <QDir>

namespace dc {

QByteArray omission_csv(const OmissionView& view) {
    QByteArray bytes = csv_line(omission_table_header()).toUtf8();
    for (int p = 0; p < static_cast<int>(view.positions.size()); ++p)
        for (int d = 0; d < digits_per_position; ++d)
            bytes += csv_line(omission_table_cells(view, p, d)).toUtf8();
    // Appended directly as bytes: this empty line separates the two tables, which have different
    // headers.
    bytes += "\r\n";
    bytes += csv_line(trend_table_header(view.kind)).toUtf8();
    for (std::size_t r = 0; r < view.trend.size(); ++r)
        bytes += csv_line(trend_table_cells(view, r)).toUtf8();
    return bytes;
}

QString omission_export_file_name(const OmissionView& view, const QDateTime& time) {
    return QStringLiteral("遗漏走势_%1_%2期_%3.csv")
        .arg(kind_text(view.kind))
        .arg(view.range_rows())
        .arg(time.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString suggested_omission_export_path(const OmissionView& view, const QString& data_dir, const Clock& clock) {
    const QDateTime time = clock();
    return QDir(ensure_exports_directory(data_dir)).filePath(omission_export_file_name(view, time));
}

ExportOutcome export_omission(const OmissionView& view, const QString& chosen_path) {
    return export_chosen_csv(omission_csv(view), chosen_path, QStringLiteral("遗漏走势已导出到：\n"));
}

}  // namespace dc
