/*
 * Names and writes the workbook of one back-test run, and turns the result into the box the window
 * shows. The file name and the suggested path are built from the same description of the run, so
 * they agree. A failed write comes back in the outcome and not as an exception.
 */
#include "export/validation_export.h"

#include <exception>

#include "common/compass_error.h"
#include "common/default_suffix.h"
#include "export/export_failure.h"
#include "export/validation_workbook.h"
#include "export/view_export_name.h"
#include "validation/validation_messages.h"

namespace dc {

namespace {

ViewExportName validation_export_name(const ValidationRun& run) {
    return {QStringLiteral("历史验证结果"), run.kind, run.validation_periods, ExportFormat::Xlsx};
}

}  // namespace

QString validation_export_file_name(const ValidationRun& run, const QDateTime& click_time) {
    return view_export_file_name(validation_export_name(run), click_time);
}

QString suggested_validation_export_path(const ValidationRun& run, const QString& data_dir, const Clock& clock) {
    return suggested_view_export_path(validation_export_name(run), data_dir, clock);
}

ExportOutcome export_validation_workbook(const ValidationRun& run, const QString& chosen_path) {
    // Settled before writing, so the success box names the file that was really written.
    const QString path = with_default_suffix(chosen_path, QStringLiteral(".xlsx"));
    try {
        write_validation_workbook(run, path);
    } catch (const std::exception&) {
        // Nothing was written, so the outcome carries no path.
        return {{validation_export_failure(current_failure_description())}, {}};
    }
    return {{info_message(QStringLiteral("成功"), validation_exported_text(path))}, {path}};
}

UserMessage validation_export_failure(const QString& description) {
    return export_failure_message(description);
}

}  // namespace dc
