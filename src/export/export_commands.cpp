/*
 * Runs the statistics exports, either one format into the exports directory or several into a
 * directory the user picked. Both ways check for a run first, then make a file name, then write
 * through try_write_export, which turns exceptions into a WriteResult. The single export maps that
 * result to one box, while the multi-format export gathers results and goes on after a failure. A
 * workbook that cannot be saved is kept apart from other failures because it has its own message.
 */
#include "export/export_commands.h"

#include "common/compass_error.h"
#include "common/data_folders.h"
#include "export/csv_export.h"
#include "export/export_failure.h"
#include "export/exports_directory.h"
#include "export/statistics_workbook.h"
#include "export/txt_export.h"

#include <QDir>
#include <exception>

namespace dc {
namespace {

// How one file's writing ended.
struct WriteResult {
    enum class Status { Written, Failed, WorkbookNotSaved };
    Status status = Status::Written;
    QString error;  // the failure's own description
};

// The CSV and XLSX cases dereference source.run, so it must be set; TXT needs result_text alone. A
// format without a case here would write nothing and still be reported as Written.
void write_export(ExportFormat format, const QString& path, const ExportSource& source) {
    switch (format) {
    case ExportFormat::Txt: export_to_txt(path, source.result_text); return;
    case ExportFormat::Csv: export_to_csv(path, *source.run); return;
    case ExportFormat::Xlsx: export_to_excel(path, *source.run); return;
    }
}

WriteResult try_write_export(ExportFormat format, const QString& path, const ExportSource& source) {
    try {
        write_export(format, path, source);
        // The empty braces keep the default status, Written, with no error text.
        return {};
    } catch (const WorkbookSaveError& error) {
        // Handlers are tried in order, so this one stands before the general one, which would
        // otherwise take any error derived from std::exception and lose the separate status.
        return {WriteResult::Status::WorkbookNotSaved, error.description()};
    } catch (const std::exception&) {
        return {WriteResult::Status::Failed, current_failure_description()};
    }
}

UserMessage workbook_not_saved(const QString& error) {
    return error_message(QStringLiteral("错误"), QStringLiteral("保存Excel文件失败：") + error);
}

QString exported_into_exports_directory_text(const QString& path) {
    // Both values go through a single arg call, so a percent sign and digit inside the path are
    // not taken for a place marker.
    return QStringLiteral("统计结果已导出到：\n%1\n\n文件已自动命名并保存到%2目录").arg(path, exports_folder_name());
}

ExportOutcome export_into_exports_directory(const ExportSource& source, ExportFormat format, const QString& data_dir,
                                            const Clock& clock) {
    // The check comes before the path is made: without a run no directory is created, and the file
    // name below is sure to hold a value when it is dereferenced.
    if (auto refusal = export_refusal(source))
        return {{*refusal}, {}};
    const QString path = path_in_exports_directory(data_dir, *generate_export_filename(source.run, format, clock));
    if (auto failure = write_export_file(source, format, path))
        return {{*failure}, {}};
    return {{info_message(QStringLiteral("成功"), exported_into_exports_directory_text(path))}, {path}};
}

QString summary_text(const QStringList& names, const QString& directory, const QStringList& errors) {
    // arg applies to the first literal alone; names and directory are appended afterwards, so
    // percent signs in them stay as they are.
    QString text = QStringLiteral("成功导出 %1 个文件：\n\n").arg(names.size()) + names.join(u'\n') +
                   QStringLiteral("\n\n保存位置：") + directory;
    if (!errors.isEmpty())
        text += QStringLiteral("\n\n部分格式导出失败：\n") + errors.join(u'\n');
    return text;
}

}  // namespace

std::optional<UserMessage> export_refusal(const ExportSource& source) {
    if (source.run == nullptr)
        return warning_message(QStringLiteral("警告"), QStringLiteral("请先进行统计！"));
    return std::nullopt;
}

std::optional<UserMessage> write_export_file(const ExportSource& source, ExportFormat format, const QString& path) {
    const WriteResult result = try_write_export(format, path, source);
    switch (result.status) {
    case WriteResult::Status::Written: return std::nullopt;
    case WriteResult::Status::Failed: return export_failure_message(result.error);
    // Leaves the switch for the workbook box below, which is also the function's closing return.
    case WriteResult::Status::WorkbookNotSaved: break;
    }
    return workbook_not_saved(result.error);
}

ExportFormats chosen_export_formats(bool txt, bool csv, bool xlsx) {
    ExportFormats formats;
    if (txt)
        formats.push_back(ExportFormat::Txt);
    if (csv)
        formats.push_back(ExportFormat::Csv);
    if (xlsx)
        formats.push_back(ExportFormat::Xlsx);
    return formats;
}

UserMessage no_export_format_warning() {
    return warning_message(QStringLiteral("警告"), QStringLiteral("请至少选择一种导出格式！"));
}

ExportOutcome quick_export(const ExportSource& source, const QString& data_dir, const Clock& clock) {
    return export_into_exports_directory(source, ExportFormat::Txt, data_dir, clock);
}

ExportOutcome export_with_format(const ExportSource& source, ExportFormat format, const QString& data_dir,
                                 const Clock& clock) {
    return export_into_exports_directory(source, format, data_dir, clock);
}

// With TXT written, CSV failed and the workbook not saved, the boxes are the workbook's own, then
// a summary that lists one file and the CSV error. If the workbook is the one format tried and is
// not saved, its box stands alone, since names and errors are both empty.
ExportOutcome export_results(const ExportSource& source, const ExportFormats& formats, const QString& directory,
                             const Clock& clock) {
    if (auto refusal = export_refusal(source))
        return {{*refusal}, {}};
    if (formats.empty())
        return {{no_export_format_warning()}, {}};
    ExportOutcome outcome;
    QStringList names;
    QStringList errors;
    for (const ExportFormat format : formats) {
        // The run was checked above, so the name is present.
        const QString name = *generate_export_filename(source.run, format, clock);
        const QString path = QDir(directory).filePath(name);
        const WriteResult result = try_write_export(format, path, source);
        if (result.status == WriteResult::Status::Written) {
            names.push_back(name);
            outcome.written_paths.push_back(path);
        } else if (result.status == WriteResult::Status::Failed) {
            // The extension in capitals labels the error line, for example "CSV格式：" before the
            // description.
            const QString format_name = export_format_extension(format).toUpper();
            errors.push_back(QStringLiteral("%1格式：%2").arg(format_name, result.error));
        } else {
            // The workbook's own box stands for it: neither listed as written nor as an error.
            outcome.messages.push_back(workbook_not_saved(result.error));
        }
    }
    // One written file is enough for the success box, which then carries the errors too; the
    // failure box needs errors and no written file.
    if (!names.isEmpty())
        outcome.messages.push_back(info_message(QStringLiteral("导出成功"), summary_text(names, directory, errors)));
    else if (!errors.isEmpty())
        outcome.messages.push_back(error_message(QStringLiteral("导出失败"), export_failure_text(errors.join(u'\n'))));
    return outcome;
}

}  // namespace dc
