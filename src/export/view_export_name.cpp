#include "export/view_export_name.h"

#include "export/exports_directory.h"

namespace dc {

QString export_time_stamp(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString view_export_file_name(const ViewExportName& name, const QDateTime& time) {
    return QStringLiteral("%1_%2_%3期_%4.%5")
        .arg(name.prefix, kind_text(name.kind))
        .arg(name.periods)
        .arg(export_time_stamp(time), export_format_extension(name.format));
}

QString suggested_view_export_path(const ViewExportName& name, const QString& data_dir, const Clock& clock) {
    // The time of the click, read before the directory is made, however long that takes.
    const QDateTime time = clock();
    return path_in_exports_directory(data_dir, view_export_file_name(name, time));
}

}  // namespace dc
