#include "app/main_window.h"

#include "app/dialogs.h"
#include "app/export_format_dialog.h"
#include "app/show_message.h"
#include "common/compass_error.h"
#include "export/exports_directory.h"

#include <QPlainTextEdit>
#include <cstdio>

// The statistics export commands: the quick export, one format from the export menu,
// and the multi-format export with its format dialog.

namespace dc {

namespace {

void report_directory_failure(Dialogs& dialogs, QWidget* parent, const CompassError& error) {
    // Without a box the user would see nothing at all happen.
    std::fprintf(stderr, "%s\n", qUtf8Printable(error.description()));
    dialogs.error(parent, QStringLiteral("错误"), QStringLiteral("导出失败：\n") + error.description());
}

}  // namespace

void MainWindow::run_export_command(const std::function<ExportOutcome()>& command) {
    try {
        show_messages(dialogs, this, command().messages);
    } catch (const CompassError& error) {
        report_directory_failure(dialogs, this, error);
    }
}

void MainWindow::quick_export() {
    const ExportSource source{current_stats_data.get(), result_text->toPlainText()};
    run_export_command([&] { return dc::quick_export(source, data_directory); });
}

void MainWindow::export_with_format(const QString& format) {
    const ExportSource source{current_stats_data.get(), result_text->toPlainText()};
    run_export_command([&] { return dc::export_with_format(source, format, data_directory); });
}

void MainWindow::export_results() {
    if (auto refusal = export_refusal(ExportSource{current_stats_data.get(), {}})) {
        show_message(dialogs, this, *refusal);
        return;
    }
    auto* dialog = new ExportFormatDialog(
        dialogs, [this](const QStringList& formats) { do_export(formats); }, this);
    dialog->show();
}

void MainWindow::do_export(const QStringList& formats) {
    QString exports_directory;
    try {
        exports_directory = ensure_exports_directory(data_directory);
    } catch (const CompassError& error) {
        report_directory_failure(dialogs, this, error);
        return;
    }
    const QString directory =
        dialogs.choose_directory(this, QStringLiteral("选择保存位置"), exports_directory);
    if (directory.isEmpty()) {
        return;
    }
    // Read after the picker: the result area is what the user sees when the files are written.
    const ExportSource source{current_stats_data.get(), result_text->toPlainText()};
    run_export_command([&] { return dc::export_results(source, formats, directory); });
}

}  // namespace dc
